#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels::Level103Sound {

// Every sound of the level starts over: the plays of its group still sounding stop first.
inline void Restart(const std::string& group) {
    if (!group.empty()) {
        Engine::Audio::StopAllOfSound(group);
    }
    Kit::PlaySoundOnce(group);
}

}  // namespace Plumwick::Levels::Level103Sound
