/*
 * Starts sounds by group name, with or without keeping a handle to stop them by.
 */
#include "game/levels/kit/LevelSound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundHandle.h"

namespace Plumwick::Levels::Kit {

void PlaySoundInPlaceOf(Engine::SoundHandle& current, const std::string& group) {
    // Stopping comes before the name check, so an empty group still silences the current sound.
    current.Stop();
    if (!group.empty()) {
        current = Engine::Audio::PlaySound(group, 1.0f);
    }
}

void PlaySoundOnce(const std::string& group) {
    if (!group.empty()) {
        Engine::Audio::PlaySound(group, 1.0f);
    }
}

}  // namespace Plumwick::Levels::Kit
