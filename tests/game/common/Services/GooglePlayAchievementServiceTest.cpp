/*
 * Runs the achievement service over a LocalGamesService and checks both the lines it logs and the
 * state or calls that reach the games service. Three of the tests add the component by hand and
 * await InitializeAsync themselves; the last lets the whole start-up do it and finds the service
 * through GameServices. Whether sign-in succeeds is decided by overriding FAIL_SETTING, which has
 * to happen before InitializeAsync, because that is when the service signs in. The captured log is
 * shared by all steps of a test, so it is cleared before a step whose lines are counted.
 */
#include "game/common/Services/GooglePlayAchievementService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/Services/GPGSIds.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/LocalGamesService.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameServices;
using Plumwick::GooglePlayAchievementService;
using Plumwick::GPGSIds;
using Plumwick::LocalGamesService;

class GooglePlayAchievementServiceTest : public ::testing::Test {
protected:
    // Known before the first local service exists, so a test can override it first.
    GooglePlayAchievementServiceTest() { LocalGamesService::RegisterSettings(); }
    // Overrides are set through static calls and would outlast the fixture: a forced sign-in
    // failure would carry over into the next test.
    void TearDown() override { Engine::Settings::ClearOverrides(); }

    // Started as the service locator starts it; the task must complete either way.
    void Initialize() {
        const Engine::Task<> init = service.InitializeAsync();
        // Completion is asserted before Result() is read. A failed ASSERT returns from this helper
        // only, so the calling test would still go on to its next line.
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_NO_THROW(init.Result());
    }

    // The cast is unchecked: it is valid only while the service under test runs over a
    // LocalGamesService.
    LocalGamesService& Games() { return static_cast<LocalGamesService&>(service.GamesService()); }

    // Declared first, so the engine exists before `service` creates its scene object, and is
    // destroyed last.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
    // Only a reference is held here; the component belongs to its scene object.
    GooglePlayAchievementService& service =
        Engine::SceneObject::Create("Achievements").AddComponent<GooglePlayAchievementService>();
};

TEST_F(GooglePlayAchievementServiceTest, SignInSuccessAndFailureBothCompleteTheStartUp) {
    Initialize();
    EXPECT_TRUE(log.Contains("[AchievementService] Initializing Google Play Games Platform..."));
    EXPECT_TRUE(log.Contains("[AchievementService] Google Play Games Authentication Success."));

    // Drops the lines of the successful sign-in, so that the warnings counted below come from the
    // refused one alone.
    log.Clear();
    Engine::Settings::Override(LocalGamesService::FAIL_SETTING, "1");
    // A second component is needed because `service` has already signed in, and the override must
    // be in place before InitializeAsync.
    GooglePlayAchievementService& refused =
        Engine::SceneObject::Create("Refused").AddComponent<GooglePlayAchievementService>();
    const Engine::Task<> init = refused.InitializeAsync();
    ASSERT_TRUE(init.IsCompleted());
    // A refused sign-in is no exception for the caller: the task completes normally and the single
    // warning is the only sign of it. Otherwise a player who is not signed in could not get
    // through the start-up.
    EXPECT_NO_THROW(init.Result());
    const std::vector<std::string> warnings = log.Lines(Engine::LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[AchievementService] Google Play Games Authentication Failed: InternalError"),
              std::string::npos);
}

TEST_F(GooglePlayAchievementServiceTest, SignedOutCallsAreDroppedWithTheirLine) {
    // Set before Initialize, although the component already exists; the setting takes effect at
    // sign-in.
    Engine::Settings::Override(LocalGamesService::FAIL_SETTING, "1");
    Initialize();
    const std::string id = GPGSIds::achievement_hint_master;
    struct DroppedCase {
        const char* line;
        std::function<void()> call;
    };
    // The lambdas capture the fixture and `id` by reference, which is fine because they run inside
    // this test body.
    const DroppedCase cases[] = {
        {"[AchievementService] Not authenticated. Cannot unlock: CgkIplumwick000011",
         [&] { service.Unlock(id); }},
        {"[AchievementService] Not authenticated. Cannot increment: CgkIplumwick000011",
         [&] { service.Increment(id, 3); }},
        {"[AchievementService] Not authenticated. Cannot report progress: CgkIplumwick000011",
         [&] { service.ReportProgress(id, 50.0); }},
        {"[AchievementService] Not authenticated. Cannot show Achievements UI.",
         [&] { service.ShowAchievementsUI(); }},
    };
    for (const DroppedCase& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        c.call();
        EXPECT_EQ(log.Count(c.line), 1u);
        // Together with the count above, this means the expected line is logged once and nothing
        // else is: no success or failure line follows a dropped call.
        EXPECT_EQ(log.Texts().size(), 1u);
    }
    EXPECT_EQ(Games().ProgressOf(id).steps, 0);
    // The two records are the activate and authenticate calls made by Initialize. Four dropped
    // calls add none, so the sign-in check stands in front of the games service and does not rely
    // on its refusal.
    EXPECT_EQ(Games().CallLog().Records().size(), 2u)
        << "only activation and the sign-in reached the service";
}

TEST_F(GooglePlayAchievementServiceTest, SignedInCallsReachTheServiceAndLogTheirResult) {
    Initialize();
    struct ResultCase {
        const char* line;
        std::function<void()> call;
    };
    // The first three calls succeed and the last three are refused by the games service. A refusal
    // has to come out as a "Failed to" line and not as an exception. All six share one signed-in
    // service, so the progress they leave can be checked after the loop.
    const ResultCase cases[] = {
        {"[AchievementService] Successfully unlocked: CgkIplumwick000001",
         [&] { service.Unlock(GPGSIds::achievement_first_step); }},
        {"[AchievementService] Successfully incremented: CgkIplumwick000021 by 1500",
         [&] { service.Increment(GPGSIds::achievement_treasure_hunter, 1500); }},
        {"[AchievementService] Successfully reported progress: CgkIplumwick000022 - 40",
         [&] { service.ReportProgress(GPGSIds::achievement_coin_saver, 40.0); }},
        {"[AchievementService] Failed to increment: CgkIplumwick000002",
         [&] { service.Increment(GPGSIds::achievement_perfect_start, 1); }},
        {"[AchievementService] Failed to unlock: CgkInotanachievmnt",
         [&] { service.Unlock("CgkInotanachievmnt"); }},
        {"[AchievementService] Failed to report progress: CgkInotanachievmnt",
         [&] { service.ReportProgress("CgkInotanachievmnt", 10.0); }},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        c.call();
        EXPECT_EQ(log.Count(c.line), 1u);
    }
    EXPECT_TRUE(Games().ProgressOf(GPGSIds::achievement_first_step).unlocked);
    EXPECT_EQ(Games().ProgressOf(GPGSIds::achievement_treasure_hunter).steps, 1500);
    // ReportProgress takes a percentage, while the service stores steps: 40 percent of a 7500-step
    // target is 3000.
    EXPECT_EQ(Games().ProgressOf(GPGSIds::achievement_coin_saver).steps, 3000);

    service.ShowAchievementsUI();
    // Showing the UI leaves no progress to look at, so the last record of the call log is the
    // proof that it arrived.
    EXPECT_EQ(Games().CallLog().Records().back()["call"], "showAchievementsUI");
}

// The home scene places the service and the controller under the service locator.
class AchievementsAtStartUpTest : public Plumwick::Testing::StartUp::StartUpFixture {};

TEST_F(AchievementsAtStartUpTest, TheStartUpFindsBothSignsInAndCountsTheFirstPlayDay) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // Each component that GameServices cannot find is reported with this text, so zero matches
    // means that both were found.
    EXPECT_EQ(log.Count("is missing on GameServices object or children!"), 0u);
    EXPECT_EQ(log.Count("[AchievementService] Google Play Games Authentication Success."), 1u);
    GameServices* services = GameServices::Instance();
    ASSERT_NE(services, nullptr);
    // GameServices hands out the service by its general type; the cast checks that the Google Play
    // one is in place, and it gives null for another.
    auto* service = dynamic_cast<GooglePlayAchievementService*>(services->AchievementService());
    ASSERT_NE(service, nullptr);
    ASSERT_NE(services->AchievementProgressController(), nullptr);
    const auto& record = services->SaveManagerService()->GetAchievementSaveData()->DataContainer();
    // The day is counted some time after the start-up is done, so the test steps on until the save
    // data shows it.
    ASSERT_TRUE(StepUntilDone([&] { return record.DifferentLoginDayCount == 1; }));
    auto& games = static_cast<LocalGamesService&>(service->GamesService());
    // The save data and the games service are two separate stores. This second wait checks that
    // the counted day is also passed on, as one step of the loyal-player achievement.
    ASSERT_TRUE(
        StepUntilDone([&] { return games.ProgressOf(GPGSIds::achievement_loyal_player).steps == 1; }));
    EXPECT_EQ(record.LastLoginDate, "2027-01-15");
}

}  // namespace
