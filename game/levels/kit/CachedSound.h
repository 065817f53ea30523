#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundHandle.h"

namespace Plumwick::Levels::Kit {

// A level's one voice: each new sound cuts off the one it started before.
class CachedSound final {
public:
    // An empty group name plays nothing and leaves the sound before it going.
    void Play(const std::string& group) {
        if (group.empty()) {
            return;
        }
        _last.Stop();
        _last = Engine::Audio::PlaySound(group, 1.0f);
    }

private:
    Engine::SoundHandle _last;
};

}  // namespace Plumwick::Levels::Kit
