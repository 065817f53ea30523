#pragma once

#include <functional>

#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// Frames until `done` holds or `maxSeconds` of game time have passed; whether it holds.
inline bool RunUntil(LevelHarness& harness, const std::function<bool()>& done, double maxSeconds = 10.0) {
    constexpr double FRAME = 1.0 / 60.0;
    for (double t = 0.0; t < maxSeconds && !done(); t += FRAME) {
        harness.Frames(1);
    }
    return done();
}

}  // namespace Plumwick::Testing
