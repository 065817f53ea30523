#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/device/DeviceState.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// The accelerometer's reading, in g, of a phone held upright in portrait and of one lying face up.
inline const glm::vec3 UPRIGHT{0.0f, -1.0f, 0.0f};
inline const glm::vec3 FLAT{0.0f, 0.0f, -1.0f};

// The level, with the phone held at `pose` from the boot on, so the level's first reading is the pose.
inline LevelHarness::Options HeldAt(const glm::vec3& pose, int32_t levelId, std::string locale = "en") {
    LevelHarness::Options options = LevelHarness::Level(levelId, std::move(locale));
    options.deviceAtBoot = [pose](Engine::DeviceState& device) { device.acceleration = pose; };
    return options;
}

// A sideways jolt of `g` over the reading at `rest` for `frames` frames, then a frame back at rest.
inline void Shake(LevelHarness& harness, const glm::vec3& rest, float g = 3.0f, int frames = 2) {
    harness.Device().acceleration = rest + glm::vec3(g, 0.0f, 0.0f);
    harness.Frames(frames);
    harness.Device().acceleration = rest;
    harness.Frames(1);
}

}  // namespace Plumwick::Testing
