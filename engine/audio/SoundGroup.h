#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// A named sound: one of its variations, picked at random, plays each time the group is played.
struct SoundGroup {
    std::string name;
    std::vector<std::shared_ptr<const AudioClip>> variations;
    // Every sound effect rides the "SFX" bus, so one mute silences UI and level sounds alike.
    std::string bus = "SFX";
    // Looped groups play until stopped (holds and hums).
    bool loop = false;
    // Voices of this group at once; more plays are refused, so a play per frame cannot use up
    // every channel.
    int maxVoices = 4;
    // Group volume, multiplied with each play's fraction and the bus volume.
    float volume = 1.0f;
};

// Clips played in order, starting over after the last.
struct Playlist {
    std::string name;
    std::vector<std::shared_ptr<const AudioClip>> clips;
};

}  // namespace Engine
