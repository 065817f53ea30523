/*
 * Plays a clip through Audio::PlayClip on the source's own bus, multiplying the two volumes.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/Audio.h"

namespace Engine {

SoundHandle AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) const {
    return Audio::PlayClip(std::move(clip), volume * volumeScale, bus);
}

}  // namespace Engine
