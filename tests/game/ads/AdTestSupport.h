#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// Steps frames until `done` answers true or `seconds` of virtual time have passed; true when done.
inline bool StepUntil(HeadlessEngine& engine, const std::function<bool()>& done, double seconds) {
    const double end = Engine::Time::RealtimeSinceStartupAsDouble() + seconds;
    while (!done()) {
        if (Engine::Time::RealtimeSinceStartupAsDouble() > end) {
            return false;
        }
        engine.Frame();
    }
    return true;
}

// The virtual times at which `count` went up, stepping frame by frame for `seconds`.
inline std::vector<double> TimesOfIncrease(HeadlessEngine& engine, const std::function<int()>& count,
                                           double seconds) {
    std::vector<double> times;
    int last = count();
    const double end = Engine::Time::RealtimeSinceStartupAsDouble() + seconds;
    while (Engine::Time::RealtimeSinceStartupAsDouble() < end) {
        engine.Frame();
        for (int now = count(); last < now; ++last) {
            times.push_back(Engine::Time::RealtimeSinceStartupAsDouble());
        }
    }
    return times;
}

// The gaps between consecutive times.
inline std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) {
        gaps.push_back(times[i] - times[i - 1]);
    }
    return gaps;
}

}  // namespace Plumwick::Testing
