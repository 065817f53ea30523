#pragma once

#include <string>

#include "engine/audio/SoundHandle.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels::Kit {

// A level's one voice: each new sound cuts off the one it started before.
class CachedSound final {
public:
    // An empty group name plays nothing and leaves the sound before it going.
    void Play(const std::string& group) {
        if (!group.empty()) {
            PlaySoundInPlaceOf(_last, group);
        }
    }

private:
    Engine::SoundHandle _last;
};

}  // namespace Plumwick::Levels::Kit
