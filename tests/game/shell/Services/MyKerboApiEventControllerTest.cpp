/*
 * Checks that the controller passes completed levels and rewarded-ad counts on to the backend
 * while it is enabled. No test logs in, so the backend refuses each call with a warning, and
 * counting those warnings shows how often something was forwarded without a server.
 */
#include "game/shell/Services/MyKerboApiEventController.h"

#include <gtest/gtest.h>

#include "backend/api/KerboApi.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/MyAdManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameEvents::Gameplay::LevelCompletedEvent;

// A level flow whose current level is fixed.
class AtLevel final : public Plumwick::Levels::LevelManager {
public:
    // Writes the inherited field directly, so no level has to be loaded.
    void SetCurrent(int32_t level) { _currentLevelId = level; }
};

// Both texts must match the backend's warnings word for word, since the counts are based on them.
constexpr const char* LEVEL_REFUSED =
    "Cannot run SendLevelCompleteEventAsync. Authentication is not completed.";
constexpr const char* COUNT_REFUSED =
    "Cannot run SendRewardedWatchedInfoEventAsync. Authentication is not completed.";

class MyKerboApiEventControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        Plumwick::GameServices& services = object.AddComponent<Plumwick::GameServices>();
        AtLevel& levels = object.AddComponent<AtLevel>();
        levels.SetCurrent(12);
        // The level manager is linked before the controller is added, so the controller never sees
        // the services without it.
        services._levelManager = &levels;
        controller = &object.AddComponent<MyKerboApiEventController>();
    }
    // The backend facade is static and would carry its services into the next test.
    void TearDown() override { Kerbo::Api::KerboApi::ResetForTests(); }

    static void Complete(int32_t eventLevel) {
        LevelCompletedEvent completed;
        completed.LevelNo = eventLevel;
        Plumwick::GameEvents::GameplayEvents::Raise(completed);
    }

    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
    MyKerboApiEventController* controller = nullptr;
};

TEST_F(MyKerboApiEventControllerTest, ForwardsWhileEnabledAndTheBackendRefusesBeforeAuthentication) {
    Complete(99);
    Plumwick::Ads::MyAdManager::OnWatchedRewardedCountChanged().Invoke(3);
    EXPECT_EQ(log.Count(LEVEL_REFUSED), 1u);
    EXPECT_EQ(log.Count(COUNT_REFUSED), 1u);
    EXPECT_EQ(Kerbo::Api::KerboApi::ProgressService().ReportsStarted(), 0u) << "nothing is sent or queued";

    // Unchanged counts after this mean that both listeners are off, not just one.
    controller->SetEnabled(false);
    Complete(99);
    Plumwick::Ads::MyAdManager::OnWatchedRewardedCountChanged().Invoke(4);
    EXPECT_EQ(log.Count(LEVEL_REFUSED), 1u) << "disabled: no more forwarding";
    EXPECT_EQ(log.Count(COUNT_REFUSED), 1u);

    controller->SetEnabled(true);
    Complete(99);
    // Exactly one more than before. A listener added twice on re-enabling would give three.
    EXPECT_EQ(log.Count(LEVEL_REFUSED), 2u);
}

}  // namespace
