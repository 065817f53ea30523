/*
 * Checks the supplier that stands between level numbers, level ids and stored progress. Numbers
 * turn into ids through an authored order table or a remote order, while statuses, hints and the
 * reached level are stored under the number. Successes and skips write that record and send
 * analytics events, which the fixture reads back from a call log. A supplier is handed its record
 * when it is built, so a test that restarts the save service builds a new one. The last tests
 * cover the static registry of order tables and the level manager that plays from it.
 */
#include "game/levels/framework/MainLevelSupplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"

namespace {

using Plumwick::Analytics::FirebaseEventManager;
using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::LevelSceneSet;
using Plumwick::Levels::LevelStatus;
using Plumwick::Levels::MainLevelSupplier;

// One analytics event as the stand-in recorded it: its name and "name=value" parameters.
struct SentEvent {
    std::string name;
    std::vector<std::string> parameters;
    bool operator==(const SentEvent&) const = default;
};

// Lets gtest print an event readably when a comparison fails, for example as `c_hint level=0007
// hintNo=2`.
std::ostream& operator<<(std::ostream& out, const SentEvent& sent) {
    out << sent.name;
    for (const std::string& parameter : sent.parameters) {
        out << " " << parameter;
    }
    return out;
}

// An order of `count` levels whose number n holds the id `firstId + n - 1`.
LevelOrderTables::Table ShiftedOrder(int32_t count, int32_t firstId = 1) {
    LevelOrderTables::Table table;
    // ShiftedOrder(3, 7) maps 1 to "7", 2 to "8" and 3 to "9".
    for (int32_t levelNo = 1; levelNo <= count; ++levelNo) {
        table.levelOrderDict.emplace(levelNo, std::to_string(firstId + levelNo - 1));
    }
    // Makes the number of entries the supplier's total. With the flag off, the total comes from
    // the scene set.
    table.useDictCountAsTotal = true;
    return table;
}

class MainLevelSupplierTest : public Plumwick::Testing::ShellSaveFixture {
protected:
    // The member initializers have already run, so the save service is started before analytics is
    // reset. Counting the records after Start() keeps anything logged by the setup out of the
    // first TakeSent().
    MainLevelSupplierTest() {
        FirebaseEventManager::ResetForTests();
        FirebaseEventManager::Start();
        Plumwick::Levels::LevelParametersCalculator::ResetForTests();
        _sentBefore = FirebaseEventManager::CallLog().Records().size();
    }
    ~MainLevelSupplierTest() override { FirebaseEventManager::ResetForTests(); }

    // Passes no scene set, since orders and progress work without one and ShiftedOrder() supplies
    // the total.
    std::unique_ptr<MainLevelSupplier> Supplier(const LevelOrderTables::Table& table) {
        return std::make_unique<MainLevelSupplier>(nullptr, _service->GetProgressionSaveData(), table);
    }

    ProgressionSaveData& Progression() { return *_service->GetProgressionSaveData(); }

    LevelStatus Status(MainLevelSupplier& supplier, int32_t levelNo) {
        return Await(supplier.GetLevelStatusAsync(levelNo));
    }
    // Every stored status but Locked (a new record lists the scene set's levels as Locked).
    std::map<int32_t, LevelStatus> StoredStatuses() {
        std::map<int32_t, LevelStatus> statuses;
        for (const auto& [levelNo, info] : Progression().DataContainer().LevelInfos) {
            if (info.Status != LevelStatus::Locked) {
                statuses.emplace(levelNo, info.Status);
            }
        }
        return statuses;
    }

    // The analytics events sent since the last call.
    std::vector<SentEvent> TakeSent() {
        // The log is not cleared between calls. The moving start index makes TakeSent() return an
        // event once, so a test can check one step at a time.
        const auto records = FirebaseEventManager::CallLog().Records();
        std::vector<SentEvent> sent;
        for (size_t i = _sentBefore; i < records.size(); ++i) {
            SentEvent event{records[i]["name"].get<std::string>(), {}};
            for (const auto& parameter : records[i]["parameters"]) {
                event.parameters.push_back(parameter["name"].get<std::string>() + "=" +
                                           parameter["value"].get<std::string>());
            }
            sent.push_back(std::move(event));
        }
        _sentBefore = records.size();
        return sent;
    }

    // Supplier() and Progression() go through this pointer, so a test that calls Restart() has to
    // assign the new service before using them.
    Plumwick::SaveManagerService* _service = &StartService();
    size_t _sentBefore = 0;
};

TEST_F(MainLevelSupplierTest, NumbersMapToIdsThroughTheCurrentOrderAndBack) {
    LevelOrderTables::Table table = ShiftedOrder(20);
    // One entry goes and one comes, which leaves 20: the total counts entries, although the
    // highest number is now 21.
    table.levelOrderDict.erase(12);
    table.levelOrderDict.emplace(21, "100");
    const auto supplier = Supplier(table);

    EXPECT_EQ(supplier->GetLevelID(1), "1");
    EXPECT_EQ(supplier->GetLevelID(21), "100");
    EXPECT_EQ(supplier->GetLevelID(12), "12") << "a number without an entry names the id of its own text";
    EXPECT_EQ(supplier->GetLevelID(500), "500");
    EXPECT_EQ(supplier->GetLevelNo("100"), 21);
    // The lookup by id has no fallback. Number 12 still names id "12", but the id does not lead
    // back to the number, and 0 stands for "not found".
    EXPECT_EQ(supplier->GetLevelNo("12"), 0) << "no entry holds the id";
    EXPECT_EQ(supplier->GetLevelNo(" 100"), 0) << "ids compare exactly";

    // The list maps by position, counted from 1: number 1 becomes id 100, 2 stays 2 and 3 becomes
    // id 1.
    supplier->ApplyRemoteOrder(std::vector<int32_t>{100, 2, 1});
    EXPECT_EQ(supplier->GetLevelID(1), "100");
    EXPECT_EQ(supplier->GetLevelID(3), "1");
    EXPECT_EQ(supplier->GetLevelID(4), "4") << "the remote order replaces the authored one entirely";
    EXPECT_EQ(supplier->GetLevelNo("100"), 1);
    EXPECT_EQ(supplier->TotalLevelCount(), 20) << "the remote order never changes the total";

    supplier->ApplyRemoteOrder(std::vector<int32_t>{});
    EXPECT_FALSE(supplier->HasRemoteOrder()) << "an empty list restores the authored order";
    EXPECT_EQ(supplier->GetLevelID(21), "100");
    // Sets an order again, so that the null below has something to clear.
    supplier->ApplyRemoteOrder(std::vector<int32_t>{5});
    supplier->ApplyRemoteOrder(nullptr);
    EXPECT_FALSE(supplier->HasRemoteOrder()) << "so does an absent one";
    EXPECT_EQ(supplier->GetLevelID(1), "1");
}

TEST_F(MainLevelSupplierTest, TheTotalIsTheOrdersLengthOnlyWhenAskedForAndTheOrderIsNotEmpty) {
    std::vector<std::optional<LevelSceneSet::LevelMetadata>> scenes;
    // Builds 300 entries with durations from 41 s to 340 s. The base total expected below is 299,
    // so it is not simply the length of this list, and number 300 gets no metadata although its
    // entry exists.
    for (int32_t idNo = 1; idNo <= 300; ++idNo) {
        scenes.emplace_back(LevelSceneSet::LevelMetadata(
            LevelSceneSet::SceneReference{idNo == 3 ? "" : "Level" + std::to_string(idNo)}, 40.0f + idNo));
    }
    const auto sceneSet = std::make_shared<const LevelSceneSet>(std::move(scenes));
    const struct {
        const char* name;
        int32_t orderLength;
        bool useDictCountAsTotal;
        int32_t total;
    } cases[] = {
        {"authored length", 120, true, 120}, {"flag off", 120, false, 299}, {"empty order", 0, true, 299}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a length of 0 the flag stays on, yet the total falls back to the scene count, so an
        // empty table cannot leave the game without levels.
        LevelOrderTables::Table table = ShiftedOrder(c.orderLength);
        table.useDictCountAsTotal = c.useDictCountAsTotal;
        MainLevelSupplier supplier(sceneSet, _service->GetProgressionSaveData(), table);
        EXPECT_EQ(supplier.TotalLevelCount(), c.total);
        EXPECT_EQ(supplier.BaseTotalLevelCount(), 299);
    }

    MainLevelSupplier supplier(sceneSet, _service->GetProgressionSaveData(), ShiftedOrder(10));
    // The order ends at 10, so number 57 falls back to id "57" and still finds its scene. Its
    // duration is 40 + 57 = 97 s.
    EXPECT_EQ(supplier.GetSceneReference(57).RuntimeKey, "Level57");
    EXPECT_EQ(supplier.GetLevelMetadata(0), nullptr);
    EXPECT_EQ(supplier.GetLevelMetadata(300), nullptr) << "beyond the total scene count";
    EXPECT_THROW(supplier.GetSceneReference(301), std::out_of_range) << "the unchecked lookup";
    EXPECT_FLOAT_EQ(supplier.GetAverageDurationSeconds(57, 5.0f), 97.0f);
    // Without metadata the fallback passed by the caller comes back unchanged.
    EXPECT_FLOAT_EQ(supplier.GetAverageDurationSeconds(300, 5.0f), 5.0f);

    const auto withoutScenes = Supplier(ShiftedOrder(10));
    EXPECT_EQ(withoutScenes->BaseTotalLevelCount(), 0);
    EXPECT_EQ(withoutScenes->GetLevelMetadata(1), nullptr);
    EXPECT_FLOAT_EQ(withoutScenes->GetAverageDurationSeconds(1, 60.0f), 60.0f);
    EXPECT_THROW(withoutScenes->GetSceneReference(1), std::logic_error);
}

TEST_F(MainLevelSupplierTest, ASuccessMovesTheReachedLevelOnlyTheFirstTime) {
    const auto supplier = Supplier(ShiftedOrder(10));
    // Writes the record directly, past the supplier. Its cached value therefore stays at -1 until
    // the async getter loads the 5.
    Await(Progression().SaveAsync([](auto& c) { c.ReachedLevelNo = 5; }));
    EXPECT_EQ(supplier->ReachedLevelNo(), -1);
    EXPECT_EQ(Await(supplier->GetReachedLevelNoAsync()), 5);

    // Moves the reached level to 6 and marks level 6 as Current. It does not store Completed for
    // level 5, which is why the status write follows.
    EXPECT_TRUE(Await(supplier->SucceedLevelAsync(5)));
    Await(supplier->SetLevelStatusAsync(5, LevelStatus::Completed));  // the success flow's own write
    EXPECT_EQ(Progression().DataContainer().ReachedLevelNo, 6);
    EXPECT_EQ(StoredStatuses(),
              (std::map<int32_t, LevelStatus>{{5, LevelStatus::Completed}, {6, LevelStatus::Current}}));

    // Level 3 was completed before: replaying it changes nothing but its own status.
    Await(supplier->SetLevelStatusAsync(3, LevelStatus::Completed));
    EXPECT_FALSE(Await(supplier->SucceedLevelAsync(3)));
    EXPECT_EQ(Progression().DataContainer().ReachedLevelNo, 6);
    EXPECT_EQ(StoredStatuses(),
              (std::map<int32_t, LevelStatus>{
                  {3, LevelStatus::Completed}, {5, LevelStatus::Completed}, {6, LevelStatus::Current}}));

    // The last level keeps the reached value on itself.
    EXPECT_TRUE(Await(supplier->SucceedLevelAsync(10)));
    EXPECT_EQ(Progression().DataContainer().ReachedLevelNo, 10);
    EXPECT_EQ(Status(*supplier, 10), LevelStatus::Current);
    Await(supplier->SetLevelStatusAsync(10, LevelStatus::Completed));
    EXPECT_EQ(Status(*supplier, 10), LevelStatus::Completed);
    EXPECT_EQ(Status(*supplier, 11), LevelStatus::Locked) << "no entry reads as locked";
}

TEST_F(MainLevelSupplierTest, ASkipStoresSkippedAndMovesTheReachedLevelAsASuccessWould) {
    const auto supplier = Supplier(ShiftedOrder(10));
    // A skip stores the level's own status too, so no separate status write follows as it does
    // after a success.
    EXPECT_TRUE(Await(supplier->SkipLevelAsync(4)));
    EXPECT_EQ(Progression().DataContainer().ReachedLevelNo, 5);
    EXPECT_EQ(StoredStatuses(),
              (std::map<int32_t, LevelStatus>{{4, LevelStatus::Skipped}, {5, LevelStatus::Current}}));
    EXPECT_FALSE(Await(supplier->SkipLevelAsync(4))) << "skipped before";
    EXPECT_EQ(Status(*supplier, 4), LevelStatus::Skipped);

    // The cached reached value decides whether a write is needed.
    Await(supplier->SetReachedLevelNoAsync(5));
    // Changes the record without the supplier noticing. The next call compares 5 with the cached 5
    // and writes nothing, so the 2 stays.
    Await(Progression().SaveAsync([](auto& c) { c.ReachedLevelNo = 2; }));
    Await(supplier->SetReachedLevelNoAsync(5));
    EXPECT_EQ(Progression().DataContainer().ReachedLevelNo, 2) << "the cache already held 5";
    Await(supplier->SetReachedLevelNoAsync(99));
    EXPECT_EQ(supplier->ReachedLevelNo(), 10) << "lowered to the total";
}

TEST_F(MainLevelSupplierTest, HintCountsAreReplacedNotRaised) {
    const auto supplier = Supplier(ShiftedOrder(10));
    EXPECT_EQ(Await(supplier->GetUnlockedHintCountAsync(7)), 0);
    EXPECT_FALSE(Await(supplier->IsHintUnlockedAsync(7, 1)));
    // The stored count is the number of the hint just unlocked: 2 opens hints 1 and 2 but not 3.
    // The last argument tells whether the unlock is reported to analytics.
    Await(supplier->UnlockHintAsync(7, 2, true));
    EXPECT_TRUE(Await(supplier->IsHintUnlockedAsync(7, 1)));
    EXPECT_TRUE(Await(supplier->IsHintUnlockedAsync(7, 2)));
    EXPECT_FALSE(Await(supplier->IsHintUnlockedAsync(7, 3)));
    // Unlocking a lower hint stores its number as well, so the count falls from 2 to 1.
    Await(supplier->UnlockHintAsync(7, 1, false));
    EXPECT_EQ(Await(supplier->GetUnlockedHintCountAsync(7)), 1);
    EXPECT_EQ(Status(*supplier, 7), LevelStatus::Locked) << "a hint entry leaves the status alone";
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent>{{"c_hint", {"level=0007", "hintNo=2"}}}))
        << "only the hint panel's unlock is reported";
}

TEST_F(MainLevelSupplierTest, ProgressSurvivesARestartAndIsSharedByBothLanguageGroups) {
    {
        // The block ends this supplier's life before the restart, so whatever is read afterwards
        // comes from the saved data and not from its cache.
        const auto english = Supplier(ShiftedOrder(21));
        EXPECT_TRUE(Await(english->SucceedLevelAsync(1)));
        Await(english->SetLevelStatusAsync(1, LevelStatus::Completed));
        Await(english->UnlockHintAsync(2, 1, false));
    }
    Restart();
    _service = &StartService();
    // This order starts at id 50, so number 2 names 50 + 2 - 1 = 51. The progress is still found
    // because the record is keyed by number and not by id.
    const auto global = Supplier(ShiftedOrder(21, 50));
    EXPECT_EQ(Await(global->GetReachedLevelNoAsync()), 2);
    EXPECT_EQ(Status(*global, 1), LevelStatus::Completed);
    EXPECT_EQ(Status(*global, 2), LevelStatus::Current);
    EXPECT_EQ(Await(global->GetUnlockedHintCountAsync(2)), 1);
    EXPECT_EQ(global->GetLevelID(2), "51") << "the same number names the other group's level";
}

TEST_F(MainLevelSupplierTest, WithoutARecordProgressReadsAsANewPlayersAndWritesFail) {
    MainLevelSupplier supplier(nullptr, nullptr, ShiftedOrder(5));
    EXPECT_EQ(Await(supplier.GetReachedLevelNoAsync()), 1);
    EXPECT_EQ(Await(supplier.GetLevelStatusAsync(1)), LevelStatus::Locked);
    // An awaited write hands its failure to the caller, while SetLatestReachedLevelNo() below
    // turns it into a log line.
    EXPECT_THROW(Await(supplier.SkipLevelAsync(1)), std::logic_error);
    supplier.SetLatestReachedLevelNo(3);
    EXPECT_EQ(_log.Count("LevelSupplierBase --> SetLatestReachedLevelNo() --> "), 1u)
        << "logged, never thrown";
}

TEST_F(MainLevelSupplierTest, LevelStartEventsNameTheNumberAndTheIdAndEveryTenthLevelAlsoAlone) {
    LevelOrderTables::Table table = ShiftedOrder(20);
    // Number and id differ here, which shows which of the two an event carries: 0021 in the first,
    // 0100 in the second. The id "x1" is there to fail the conversion to a number.
    table.levelOrderDict.emplace(21, "100");
    table.levelOrderDict.emplace(22, "x1");
    const auto supplier = Supplier(table);

    // Numbers are padded to four digits. 20 is a multiple of ten and so adds a third event, which
    // has the number in its name and no parameters; 21 sends two.
    supplier->SendLevelStartEvent(20);
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent>{{"c_start_level", {"level=0020", "total_coin=0"}},
                                                  {"c_start_level_ID", {"level=0020", "total_coin=0"}},
                                                  {"c_start_level0020", {}}}));
    supplier->SendLevelStartEvent(21);
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent>{{"c_start_level", {"level=0021", "total_coin=0"}},
                                                  {"c_start_level_ID", {"level=0100", "total_coin=0"}}}));

    // The id is converted only after the first event has gone out, so that event is in the log
    // although the call throws.
    EXPECT_THROW(supplier->SendLevelStartEvent(22), std::invalid_argument) << "the error reaches the start";
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent>{{"c_start_level", {"level=0022", "total_coin=0"}}}));
}

TEST_F(MainLevelSupplierTest, CompleteAndSkipEventsCarryTheLevelsCostAndDuration) {
    // The calculator has to exist before the events below are raised, since it turns them into the
    // coins and the duration that the supplier reports.
    Engine::SceneObject::Create("LevelParameters")
        .AddComponent<Plumwick::Levels::LevelParametersCalculator>();
    LevelOrderTables::Table table = ShiftedOrder(30);
    table.levelOrderDict[30] = "100";
    table.levelOrderDict[29] = "x";
    const auto supplier = Supplier(table);
    Plumwick::GameEvents::GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::LevelStartedEvent(30));
    Plumwick::GameEvents::Gameplay::CoinSpendEvent spend;
    spend.SpendAmount = 900;
    Plumwick::GameEvents::GameplayEvents::Raise(spend);
    // 50 frames of 0.25 s make the 12.50 s expected in the events.
    for (int i = 0; i < 50; ++i) {
        _engine->Frame(0.25);
    }

    // Level 30 shows both extras at once: its id "100" goes into the second event, and as a
    // multiple of ten it sends a third.
    EXPECT_TRUE(Await(supplier->SucceedLevelAsync(30)));
    EXPECT_EQ(TakeSent(),
              (std::vector<SentEvent>{
                  {"c_complete_level", {"level=0030", "coin_spent=900", "level_duration=12.50"}},
                  {"c_complete_level_ID", {"level=0100", "coin_spent=900", "level_duration=12.50"}},
                  {"c_complete_level0030", {}}}));

    EXPECT_TRUE(Await(supplier->SkipLevelAsync(7)));
    // The skip events go out a frame after the save, so without this step TakeSent() could come
    // too early.
    _engine->Frame();
    const std::vector<SentEvent> skipped = TakeSent();
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].name, "c_skip_level");
    EXPECT_EQ(skipped[1].name, "c_skip_level_ID");
    EXPECT_EQ(skipped[0].parameters.at(0), "level=0007");
    EXPECT_EQ(skipped[1].parameters.at(0), "level=0007");
    const std::string duration = skipped[0].parameters.at(1);
    // rfind() from position 0 matches only at the start, which makes this a prefix test. As an
    // ASSERT it stops the test before std::stod() meets other text.
    ASSERT_EQ(duration.rfind("level_duration=", 0), 0u) << duration;
    const double seconds = std::stod(duration.substr(std::string("level_duration=").size()));
    // No start was raised for level 7, so the time still counts from the start of level 30. It
    // runs on past 12.5 s by the frames that saving takes, hence a range and not an exact value.
    EXPECT_GT(seconds, 12.5) << "measured after the save and the frame the skip events wait";
    EXPECT_LT(seconds, 13.5);

    // An id that is not a number: the first event goes out, the error is logged, the flow goes on.
    EXPECT_TRUE(Await(supplier->SucceedLevelAsync(29)));
    // The start event lets the same kind of error out to its caller. Here the call still returns
    // true, so a bad id does not stop the player's progress.
    EXPECT_EQ(TakeSent().size(), 1u);
    EXPECT_EQ(_log.Count("MainLevelSupplier --> SendLevelCompleteEvent() --> "), 1u);
    Await(supplier->SkipLevelAsync(29));
    _engine->Frame();
    EXPECT_EQ(TakeSent().size(), 1u);
    EXPECT_EQ(_log.Count("MainLevelSupplier --> SendLevelSkipEvent() --> "), 1u);
}

TEST_F(MainLevelSupplierTest, AGroupWithoutARegisteredTableKeepsTheUntouchedOrder) {
    // The registry is static and outlives a test, so it is emptied here and again at the end. A
    // table left behind would change what later tests see.
    LevelOrderTables::ResetForTests();
    const auto supplier = MainLevelSupplier::ForGroup(LevelOrderTables::LanguageGroup::Global, nullptr,
                                                      _service->GetProgressionSaveData());
    // Without a table a number is its own id, and the total is a fixed constant instead of a count
    // of entries.
    EXPECT_EQ(supplier->TotalLevelCount(), MainLevelSupplier::LEGACY_TOTAL_LEVEL_COUNT);
    EXPECT_EQ(supplier->GetLevelID(57), "57");
    EXPECT_EQ(_log.Count("[MainLevelSupplier] No level order table is registered for GLOBAL"), 1u);

    // Ids start at 7 here, so the checks below can tell this table from the fallback, where number
    // 1 would be "1".
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::Global, ShiftedOrder(3, 7));
    const auto registered = MainLevelSupplier::ForGroup(LevelOrderTables::LanguageGroup::Global, nullptr,
                                                        _service->GetProgressionSaveData());
    EXPECT_EQ(registered->TotalLevelCount(), 3);
    EXPECT_EQ(registered->GetLevelID(1), "7");
    LevelOrderTables::ResetForTests();
}

}  // namespace

namespace {

TEST_F(MainLevelSupplierTest, TheLevelManagerPlaysTheRegisteredOrderOfTheCurrentGroup) {
    LevelOrderTables::ResetForTests();
    // Both groups get the same table, so the outcome does not depend on which language group is
    // current.
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::English, ShiftedOrder(21, 1));
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::Global, ShiftedOrder(21, 1));
    auto& levels = Engine::SceneObject::Create("Levels").AddComponent<Plumwick::Levels::LevelManager>();
    // Given before the supplier is first asked for, so that the supplier can be built on this
    // service's record.
    levels.SetSaveManagerService(_service);
    Await(Progression().SaveAsync([](auto& c) { c.ReachedLevelNo = 30; }));

    // The cast shows that the manager chose a MainLevelSupplier. The same pointer is compared
    // again below, after the reached level was read.
    auto* const supplier = dynamic_cast<MainLevelSupplier*>(levels.CurrentLevelSupplier());
    ASSERT_NE(supplier, nullptr);
    EXPECT_EQ(supplier->TotalLevelCount(), 21);
    EXPECT_EQ(Await(levels.GetReachedLevelNoAsync()), 21) << "a stored value beyond the order is clamped";
    EXPECT_EQ(levels.CurrentLevelSupplier(), supplier) << "one supplier for the run";
    LevelOrderTables::ResetForTests();
}

}  // namespace
