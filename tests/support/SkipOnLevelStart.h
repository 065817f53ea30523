#pragma once

#include "engine/scene/Event.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// Makes a harness's level be skipped through the level flow the moment the flow has opened it, so
// a test can see what the level leaves behind when it is closed early. Lives as long as the test.
class SkipOnLevelStart final {
public:
    explicit SkipOnLevelStart(LevelHarness::Options& options);
    ~SkipOnLevelStart();
    SkipOnLevelStart(const SkipOnLevelStart&) = delete;
    SkipOnLevelStart& operator=(const SkipOnLevelStart&) = delete;

private:
    Engine::EventToken _token;
};

}  // namespace Plumwick::Testing
