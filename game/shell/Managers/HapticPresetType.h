#pragma once

#include <cstdint>

// The preset patterns the game asks for; the same values as the haptics package's own kinds.
enum class HapticPresetType : int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
