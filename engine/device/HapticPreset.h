/*
 * Gives the haptic presets fixed numbers and a readable name for each.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The haptics package's preset patterns; the values are fixed (the game stores and passes them).
enum class HapticPreset : int32_t {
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

// The views point at string literals, so they stay valid for the whole program.
constexpr std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::None:
            return "None";
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached by a number without a preset, such as 9, which the fixed int32_t type lets a cast
    // produce. The switch has no default, so compilers can warn when a new preset lacks a case.
    return "Unknown";
}

}  // namespace Engine
