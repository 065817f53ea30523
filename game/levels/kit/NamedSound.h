#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace Plumwick::Levels::Kit {

// Plays a level's sound group, leaving an unnamed one silent.
inline void PlayNamedSound(const std::string& group) {
    if (!group.empty()) {
        Engine::Audio::PlaySound(group);
    }
}

}  // namespace Plumwick::Levels::Kit
