#pragma once

#include <string>

namespace Engine {
class SoundHandle;
}

namespace Plumwick::Levels::Kit {

// Stops the play `current` holds and plays `group` at volume 1 in its place (nothing for an
// empty group name).
void PlaySoundInPlaceOf(Engine::SoundHandle& current, const std::string& group);
// Plays `group` at volume 1 without keeping a handle (nothing for an empty group name).
void PlaySoundOnce(const std::string& group);

}  // namespace Plumwick::Levels::Kit
