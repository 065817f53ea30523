#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Component.h"

namespace Engine {

// A scene object's own speaker for clips outside the sound bank.
class AudioSource final : public Component {
public:
    // Multiplies every clip this source plays, 0..1.
    float volume = 1.0f;
    std::string bus = "SFX";

    // Plays the clip once at volume * volumeScale; nothing for a missing clip.
    SoundHandle PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) const;
};

}  // namespace Engine
