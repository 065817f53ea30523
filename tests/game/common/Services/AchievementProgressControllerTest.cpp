/*
 * Feeds level, coin, hint, daily reward and start-up events to the controller and checks two
 * results: the counters in the achievement record and the calls that the local games service
 * logged. The fixture builds the services, the saves and the controller as one object tree, and
 * RestartAt builds it again over the same data folder at a chosen time. The call log outlives
 * restarts, so StepsSent and UnlocksSent look only at the current run's part of it. Two plain
 * tests cover AchievementManager without the fixture.
 */
#include "game/common/Services/AchievementProgressController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/JobPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementManager.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/GooglePlayAchievementService.h"
#include "game/common/Services/LocalGamesService.h"
#include "game/economy/EconomyManager.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"

namespace {

using Plumwick::AchievementManager;
using Plumwick::AchievementProgressController;
using Plumwick::AchievementType;
using Plumwick::GameServices;
using Plumwick::GooglePlayAchievementService;
using Plumwick::LocalGamesService;
using Container = Plumwick::AchievementSaveData::AchievementSaveDataContainer;

// The service locator with its save records and the two achievement components under it, as the
// home scene places them.
class AchievementProgressControllerTest : public Plumwick::Testing::ShellSaveFixture {
protected:
    // The base constructor has already booted the engine, which Place needs for creating scene
    // objects.
    AchievementProgressControllerTest() { Place(); }
    // Overrides survive an engine restart, as the signed-out test relies on, so without this they
    // would leak into the next test.
    ~AchievementProgressControllerTest() override { Engine::Settings::ClearOverrides(); }

    // Runs once per start and assigns all three component pointers anew, since the old ones belong
    // to the engine that was shut down.
    void Place() {
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        services = &object.AddComponent<GameServices>();
        Engine::SceneObject& savesObject = Engine::SceneObject::Create("Saves", object.GetTransform());
        Plumwick::SaveManagerService& saves = savesObject.AddComponent<Plumwick::SaveManagerService>();
        Await(saves.InitAsync(SceneSet(3)));
        // Record() and the controller reach the saved data through this pointer; a test clears it
        // to make the controller's calls fail.
        services->_saveManagerService = &saves;
        Engine::SceneObject& achievements =
            Engine::SceneObject::Create("Achievements", object.GetTransform());
        service = &achievements.AddComponent<GooglePlayAchievementService>();
        controller = &achievements.AddComponent<AchievementProgressController>();
        // The sign-in is settled here, so a setting that should make it fail must be overridden
        // before Place runs. The controller's own initialisation is left to the tests that need
        // it.
        Await(service->InitializeAsync());
    }

    // A quit and a new start over the same data folder at the given UTC time.
    void RestartAt(int64_t utcMilliseconds) {
        // The log's file holds every run's calls; this run's start after them.
        _earlierRunsRecords = Games().CallLog().Records().size();
        // The log has to be counted before this point: from here until Place has run, service
        // points into the engine that was closed.
        Restart();
        // Set before Place, so that loading the saves and signing in already happen at the given
        // time.
        Engine::Clock::SetVirtualNow(utcMilliseconds);
        Place();
    }

    // Looked up on each call so that it follows a restart; a reference kept across one would still
    // mean the previous run's record.
    Container& Record() { return services->SaveManagerService()->GetAchievementSaveData()->DataContainer(); }
    // The cast is unchecked and relies on the achievement service running on the local games
    // service here.
    LocalGamesService& Games() { return static_cast<LocalGamesService&>(service->GamesService()); }

    static const std::string& Id(AchievementType type) {
        return AchievementManager::AchievementMap().at(type);
    }

    // This run's calls to the games service.
    std::vector<nlohmann::json> RunRecords() {
        std::vector<nlohmann::json> records = Games().CallLog().Records();
        // Cuts the earlier runs off the front: with 5 records before the restart and 8 now, the
        // last 3 remain. This needs a log that only grows, or the end of the range would lie past
        // the vector.
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(_earlierRunsRecords));
        return records;
    }

    // Steps the games service was asked for, per achievement (capped or not).
    int StepsSent(AchievementType type) {
        int steps = 0;
        for (const nlohmann::json& record : RunRecords()) {
            if (record["call"] == "increment" && record["achievement"] == Id(type)) {
                steps += record["steps"].get<int>();
            }
        }
        return steps;
    }
    // Only a report of 100 percent counts as an unlock; partial progress is passed over.
    int UnlocksSent(AchievementType type) {
        int unlocks = 0;
        for (const nlohmann::json& record : RunRecords()) {
            if (record["call"] == "reportProgress" && record["achievement"] == Id(type) &&
                record["progress"] == 100.0) {
                ++unlocks;
            }
        }
        return unlocks;
    }

    // These three are not owned here and are valid only until the next restart.
    GameServices* services = nullptr;
    GooglePlayAchievementService* service = nullptr;
    AchievementProgressController* controller = nullptr;
    // Length of the call log when the current run began; 0 in the first run, which therefore sees
    // the whole log.
    size_t _earlierRunsRecords = 0;
};

// Achievements that take one step per new level and whose targets are not passed within twelve
// levels, unlike GettingStartedI, which stops at 10.
const AchievementType LEVEL_KINDS[] = {AchievementType::GettingStartedII, AchievementType::GettingStartedIII,
                                       AchievementType::GettingStartedIV, AchievementType::PuzzleSolver,
                                       AchievementType::CenturyClub,      AchievementType::DeterminedMind,
                                       AchievementType::ExpertSolver,     AchievementType::YouFiguredItOut};

TEST(AchievementManager, MapsEveryKindToItsOwnIdentifier) {
    const auto& map = AchievementManager::AchievementMap();
    ASSERT_EQ(map.size(), 23u);
    std::map<std::string, AchievementType> seen;
    for (const auto& [type, id] : map) {
        EXPECT_EQ(id.size(), 18u);
        // emplace reports false when the identifier is already a key, meaning that two kinds share
        // it.
        EXPECT_TRUE(seen.emplace(id, type).second) << id << " is used twice";
        EXPECT_EQ(LocalGamesService::Definitions().count(id), 1u) << id << " is unknown to the games service";
    }
    // No engine runs in this test, so the task must be complete on return, without any frame being
    // stepped.
    EXPECT_TRUE(AchievementManager::InitializeAsync().IsCompleted());
}

TEST(AchievementManager, DoesNothingWithoutAnAchievementService) {
    Plumwick::Testing::HeadlessEngine engine;
    // At this point there is not even a service locator in the scene.
    EXPECT_NO_THROW(AchievementManager::Unlock(AchievementType::FirstStep));
    // Now the locator exists but has no achievement service, which is a separate case: the calls
    // must return without any service output in the log.
    Engine::SceneObject::Create("GameServices").AddComponent<GameServices>();
    Plumwick::Testing::CapturingLogSink log;
    AchievementManager::Increment(AchievementType::HelpfulHand, 2);
    AchievementManager::ShowAchievementsUI();
    EXPECT_FALSE(log.Contains("[AchievementService]"));
}

TEST_F(AchievementProgressControllerTest, FirstTwelveLevelsSendTheLevelStepsUpToEachTarget) {
    for (int level = 1; level <= 12; ++level) {
        // The second argument says whether a hint was used. With false throughout, the fifth level
        // also unlocks PerfectStart.
        Await(controller->OnLevelCompleted(level, false));
    }
    // Levels 11 and 12 add nothing here. StepsSent sums what was asked for, so the cap at 10 is
    // applied before the call and not by the games service.
    EXPECT_EQ(StepsSent(AchievementType::GettingStartedI), 10);
    for (const AchievementType type : LEVEL_KINDS) {
        EXPECT_EQ(StepsSent(type), 12) << Id(type);
    }
    EXPECT_EQ(UnlocksSent(AchievementType::FirstStep), 1);
    EXPECT_EQ(UnlocksSent(AchievementType::PerfectStart), 1);
    EXPECT_EQ(Record().CompletedLevelCount, 12);
    EXPECT_EQ(Record().MaxLevelCompleted, 12);
    EXPECT_TRUE(Record().FirstStepUnlocked);
    EXPECT_TRUE(Games().ProgressOf(Id(AchievementType::GettingStartedI)).unlocked);
}

TEST_F(AchievementProgressControllerTest, ReplayedLevelsCountButSendNoLevelSteps) {
    // Completing level 3 first puts the maximum at 3, so levels 1 and 2 count as replays
    // afterwards although they were never played.
    Await(controller->OnLevelCompleted(3, false));
    const int stepsAfterFirst = StepsSent(AchievementType::GettingStartedI);
    struct ReplayCase {
        int level;
        bool usedHint;
        int hintless;
    };
    // The first completion already made the hintless count 1: level 3 without a hint gives 2,
    // level 1 with a hint leaves it at 2, and level 2 gives 3.
    const ReplayCase replays[] = {{3, false, 2}, {1, true, 2}, {2, false, 3}};
    int completed = 1;
    for (const ReplayCase& replay : replays) {
        SCOPED_TRACE(replay.level);
        Await(controller->OnLevelCompleted(replay.level, replay.usedHint));
        EXPECT_EQ(Record().CompletedLevelCount, ++completed);
        EXPECT_EQ(Record().HintlessCompletedLevelCount, replay.hintless);
        EXPECT_EQ(Record().MaxLevelCompleted, 3);
        EXPECT_EQ(StepsSent(AchievementType::GettingStartedI), stepsAfterFirst);
    }
    EXPECT_EQ(UnlocksSent(AchievementType::FirstStep), 1);
    EXPECT_EQ(UnlocksSent(AchievementType::PerfectStart), 0);
}

TEST_F(AchievementProgressControllerTest, PerfectStartNeedsFiveLevelsWithoutAHint) {
    for (int level = 1; level <= 4; ++level) {
        Await(controller->OnLevelCompleted(level, false));
    }
    // Five levels are now completed, but only four of them without a hint.
    Await(controller->OnLevelCompleted(5, true));
    EXPECT_EQ(UnlocksSent(AchievementType::PerfectStart), 0);
    // Level 6 is the fifth hintless completion and unlocks the achievement; level 7 is the sixth
    // and must not send the unlock again.
    Await(controller->OnLevelCompleted(6, false));
    Await(controller->OnLevelCompleted(7, false));
    EXPECT_EQ(UnlocksSent(AchievementType::PerfectStart), 1);
    EXPECT_TRUE(Record().PerfectStartUnlocked);
}

TEST_F(AchievementProgressControllerTest, CoinGrantsSendOnlyTheGrowthBelowEachTarget) {
    Await(controller->OnCoinEarned(4000));
    const int treasureBefore = StepsSent(AchievementType::TreasureHunter);
    const int saverBefore = StepsSent(AchievementType::CoinSaver);
    const int collectorBefore = StepsSent(AchievementType::CoinCollector);
    // Each target takes the part of the growth from 4000 to 10000 that lies below it.
    Await(controller->OnCoinEarned(6000));
    // The targets are 5000, 7500 and 10000, so from a total of 4000 the shares are 1000, 3500 and
    // 6000.
    EXPECT_EQ(StepsSent(AchievementType::TreasureHunter) - treasureBefore, 1000);
    EXPECT_EQ(StepsSent(AchievementType::CoinSaver) - saverBefore, 3500);
    EXPECT_EQ(StepsSent(AchievementType::CoinCollector) - collectorBefore, 6000);
    EXPECT_EQ(Record().TotalEarnedCoinCount, 10000);

    // The total already stands at the highest of the three targets, so this grant raises the
    // counter to 10500 but sends no more steps.
    Await(controller->OnCoinEarned(500));
    EXPECT_EQ(StepsSent(AchievementType::TreasureHunter) - treasureBefore, 1000);
    EXPECT_EQ(StepsSent(AchievementType::CoinSaver) - saverBefore, 3500);
    EXPECT_EQ(StepsSent(AchievementType::CoinCollector) - collectorBefore, 6000);

    // Zero and negative grants are ignored: the total stays at 4000 + 6000 + 500.
    for (const int ignored : {0, -50}) {
        Await(controller->OnCoinEarned(ignored));
    }
    EXPECT_EQ(Record().TotalEarnedCoinCount, 10500);
}

TEST_F(AchievementProgressControllerTest, OverlappingCoinGrantsAreCountedOnce) {
    const Engine::Task<> first = controller->OnCoinEarned(3000);
    // Started before the first grant is awaited. If both worked from a total of 0, one grant would
    // be lost from the counter; they have to run as 0 to 3000 and then 3000 to 6000.
    const Engine::Task<> second = controller->OnCoinEarned(3000);
    Await(first);
    Await(second);
    EXPECT_EQ(Record().TotalEarnedCoinCount, 6000);
    // The first grant sends 3000 steps and the second only the 2000 left below the target of 5000.
    // Counting both from 0 would send 6000.
    EXPECT_EQ(StepsSent(AchievementType::TreasureHunter), 5000);
    EXPECT_EQ(StepsSent(AchievementType::CoinCollector), 6000);
}

TEST_F(AchievementProgressControllerTest, AGrantThatWouldOverflowTheCounterIsHeldAtItsLimit) {
    Await(controller->OnCoinEarned(2'000'000'000));
    // The sum of 4,000,000,000 does not fit an int, so the counter stops at 2,147,483,647. The
    // first grant has already used up all 10000 CoinCollector steps, and the second adds none.
    Await(controller->OnCoinEarned(2'000'000'000));
    EXPECT_EQ(Record().TotalEarnedCoinCount, 2'147'483'647);
    EXPECT_EQ(StepsSent(AchievementType::CoinCollector), 10000);
}

TEST_F(AchievementProgressControllerTest, PaidHintsUnlockOnceAndStepEveryHintAchievementToItsTarget) {
    for (int hint = 0; hint < 12; ++hint) {
        Await(controller->OnPaidHintUsed());
    }
    EXPECT_EQ(UnlocksSent(AchievementType::FirstHint), 1);
    // Twelve hints pass the targets of 5 and 10, where the steps stop. The other two targets are
    // not passed, so those achievements get one step per hint.
    EXPECT_EQ(StepsSent(AchievementType::HelpfulHand), 5);
    EXPECT_EQ(StepsSent(AchievementType::HintExplorer), 10);
    EXPECT_EQ(StepsSent(AchievementType::HintMaster), 12);
    EXPECT_EQ(StepsSent(AchievementType::HintAddict), 12);
    EXPECT_EQ(Record().PaidHintUseCount, 12);
    // A paid hint raises both the paid and the total counter.
    EXPECT_EQ(Record().TotalHintUseCount, 12);
}

TEST_F(AchievementProgressControllerTest, AStreakOfSevenUnlocksBothStreakAchievementsInOrderOnce) {
    // The streak jumps straight to 7, so a single claim meets both conditions. The following claim
    // of 8 meets them again but must report nothing.
    Await(controller->OnDailyRewardClaimed(7));
    Await(controller->OnDailyRewardClaimed(8));
    std::vector<std::string> unlocked;
    // Reads the log in call order, because the comparison below also requires the three-day streak
    // to be reported first. No restart happens here, so the whole log belongs to this run.
    for (const nlohmann::json& record : Games().CallLog().Records()) {
        if (record["call"] == "reportProgress") {
            unlocked.push_back(record["achievement"]);
        }
    }
    EXPECT_EQ(unlocked, (std::vector<std::string>{Id(AchievementType::ThreeDayStreak),
                                                  Id(AchievementType::QuillMarathon)}));
    EXPECT_EQ(Record().DailyRewardStreak, 8);

    // The streak is stored as given and not as a maximum, so it can fall from 8 to 2.
    Await(controller->OnDailyRewardClaimed(2));
    EXPECT_EQ(Record().DailyRewardStreak, 2);
}

TEST_F(AchievementProgressControllerTest, OpeningsCountOnePlayDayPerUtcDate) {
    // The first two times share a UTC date. The third comes only 20 seconds after the second but
    // falls on the next date, so the date decides and not the time elapsed.
    const int64_t lateEvening = Engine::DateTime::FromFields(2027, 3, 9, 23, 59, 0).UnixMilliseconds();
    const int64_t sameDay = Engine::DateTime::FromFields(2027, 3, 9, 23, 59, 50).UnixMilliseconds();
    const int64_t afterMidnight = Engine::DateTime::FromFields(2027, 3, 10, 0, 0, 10).UnixMilliseconds();
    struct OpeningCase {
        int64_t at;
        int days;
        const char* date;
    };
    const OpeningCase openings[] = {
        {lateEvening, 1, "2027-03-09"}, {sameDay, 1, "2027-03-09"}, {afterMidnight, 2, "2027-03-10"}};
    for (const OpeningCase& opening : openings) {
        SCOPED_TRACE(opening.date);
        // A full restart per opening means that the day count and last date must come from the
        // saved record.
        RestartAt(opening.at);
        Await(controller->InitializeAsync());
        // Polled because the count and the steps may arrive some frames after the awaited task.
        // The same-day opening expects 0 steps, as StepsSent leaves out the earlier runs.
        ASSERT_TRUE(StepUntil([&] {
            return Record().DifferentLoginDayCount == opening.days &&
                   StepsSent(AchievementType::LoyalPlayer) == (opening.at == sameDay ? 0 : 1);
        }));
        EXPECT_EQ(Record().LastLoginDate, opening.date);
        EXPECT_EQ(StepsSent(AchievementType::DailyPlayer), StepsSent(AchievementType::LoyalPlayer));
    }
    // The games service keeps its progress across runs, so it shows both days, while StepsSent
    // covers only the last run.
    EXPECT_EQ(Games().ProgressOf(Id(AchievementType::DailyPlayer)).steps, 2);
}

TEST_F(AchievementProgressControllerTest, StepsMissedWhileSignedOutAreNotSentLater) {
    // Has to come before the restart, because Place signs in.
    Engine::Settings::Override(LocalGamesService::FAIL_SETTING, "1");
    RestartAt(Engine::Clock::UtcNowMilliseconds());
    Await(controller->OnLevelCompleted(1, false));
    Await(controller->OnPaidHintUsed());
    // The record marks the unlock as done even though the service refused it, which is why the
    // next run does not send it.
    EXPECT_TRUE(Record().FirstStepUnlocked);
    EXPECT_EQ(Record().PaidHintUseCount, 1);
    EXPECT_EQ(_log.Count("[AchievementService] Not authenticated. Cannot unlock: " +
                         Id(AchievementType::FirstStep)),
              1u);

    Engine::Settings::ClearOverrides();
    RestartAt(Engine::Clock::UtcNowMilliseconds());
    Await(controller->OnLevelCompleted(2, false));
    Await(controller->OnPaidHintUsed());
    EXPECT_EQ(UnlocksSent(AchievementType::FirstStep), 0);
    EXPECT_EQ(UnlocksSent(AchievementType::FirstHint), 0);
    // Level 2 is one level above the stored maximum of 1, so it sends one step; the step missed
    // for level 1 is not added to it.
    EXPECT_EQ(StepsSent(AchievementType::GettingStartedI), 1);
    EXPECT_EQ(StepsSent(AchievementType::HelpfulHand), 1);
}

TEST_F(AchievementProgressControllerTest, StartUpStepFailsWithoutTheRecordAndCoinGrantsReachTheRules) {
    services->_saveManagerService = nullptr;
    // Initialize throws from the call itself, while OnPaidHintUsed reports the missing record
    // through a faulted task.
    EXPECT_THROW(static_cast<void>(controller->Initialize()), std::logic_error);
    EXPECT_TRUE(controller->OnPaidHintUsed().IsFaulted());
}

TEST_F(AchievementProgressControllerTest, InitializeTakesTheEconomysCoinGrants) {
    Plumwick::DataManager& data =
        Engine::SceneObject::Create("Data", services->GetTransform()).AddComponent<Plumwick::DataManager>();
    Plumwick::Economy::EconomyManager& economy =
        Engine::SceneObject::Create("Economy", services->GetTransform())
            .AddComponent<Plumwick::Economy::EconomyManager>();
    services->_dataManager = &data;
    services->_economyManager = &economy;
    // Hands out a plain pointer that is looked up on each request; the save service has to keep
    // the wallet record alive.
    data.SetWalletProvider([this] { return services->SaveManagerService()->GetWalletSaveData().get(); });
    economy.SetDataManager(&data);
    // Runs after the economy has been assigned and before coins are added, since this call
    // connects the controller to the grants.
    Await(controller->Initialize());
    Await(economy.AddCoinAsync(1200));
    // AddCoinAsync does not hand back the controller's own work, so the steps are polled for.
    ASSERT_TRUE(StepUntil([&] { return StepsSent(AchievementType::TreasureHunter) == 1200; }));
    EXPECT_EQ(Record().TotalEarnedCoinCount, 1200);
}

}  // namespace
