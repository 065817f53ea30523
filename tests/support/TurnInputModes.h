#pragma once

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/device/DeviceState.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// A device and a requested sensor for a level that reads the phone's turn about the screen axis:
// which sensor the level should end up reading.
struct TurnInputCase {
    const char* name;
    bool hasGyroscope;
    bool gyroscopeEnableFails;
    bool accelerometerRequested;
    bool readsGyroscope;
};

inline constexpr TurnInputCase GYROSCOPE_PRESENT{"Gyroscope", true, false, false, true};
inline constexpr TurnInputCase NO_GYROSCOPE{"NoGyroscope", false, false, false, false};
inline constexpr std::array<TurnInputCase, 4> TURN_INPUT_CASES = {{
    GYROSCOPE_PRESENT,
    NO_GYROSCOPE,
    {"AccelerometerRequested", true, false, true, false},
    {"GyroscopeRefuses", true, true, false, false},
}};

inline std::string TurnInputCaseName(const ::testing::TestParamInfo<TurnInputCase>& info) {
    return info.param.name;
}

// The level's scene as built, on the case's device held upright, the accelerometer asked for when
// the case says so, and a test's change to the level before it starts.
template <class Level>
LevelHarness::Options OpenedWithTurnInput(int32_t levelId, void (*build)(Engine::Scene&),
                                          const TurnInputCase& setup,
                                          std::function<void(Level&)> change = {}) {
    LevelHarness::Options options = LevelHarness::Level(levelId);
    options.beforeBoot = [levelId, build, setup, change] {
        Levels::LevelScenes::RegisterOrReplaceForTests(levelId, [build, setup, change](Engine::Scene& scene) {
            build(scene);
            Level& level = *Engine::FindObjectOfType<Level>();
            if (setup.accelerometerRequested) {
                level._inputMode = Level::RotationInputMode::Accelerometer;
            }
            if (change) {
                change(level);
            }
        });
    };
    options.deviceAtBoot = [setup](Engine::DeviceState& device) {
        device.hasGyroscope = setup.hasGyroscope;
        device.gyroscopeEnableFails = setup.gyroscopeEnableFails;
        device.acceleration = glm::vec3(0.0f, -1.0f, 0.0f);
    };
    return options;
}

}  // namespace Plumwick::Testing
