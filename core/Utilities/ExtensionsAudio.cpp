/*
 * Plays one randomly picked clip on the given source.
 */
#include "core/Utilities/Extensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

void Extensions::PlayOneShotRandom(const Engine::AudioSource& source,
                                   std::span<const std::shared_ptr<const Engine::AudioClip>> clips,
                                   float volumeScale) {
    // PickFrom needs at least one clip, so an empty list plays nothing.
    if (clips.empty()) {
        return;
    }
    source.PlayOneShot(Engine::Random::PickFrom(clips), volumeScale);
}
