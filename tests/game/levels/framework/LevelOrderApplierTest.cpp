/*
 * Checks how a remote delta rearranges a level order, and how the result is frozen in the save so
 * that later launches keep it. The first group of tests calls the static steps directly: apply a
 * delta to an order, validate the final order, build the base order. The fixture tests run the
 * whole asynchronous apply over an English and a global supplier that share one progression
 * record. There, remote configuration has to be fetched before a delta can count, and a relaunch
 * rebuilds the objects over the same saved data. Results are read back through the suppliers, the
 * record and the captured log.
 */
#include "game/levels/framework/LevelOrderApplier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/levels/framework/MainLevelSupplier.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::LogSeverity;
using Plumwick::Analytics::FirebaseRemoteConfigManager;
using Plumwick::Levels::LevelOrderApplier;
using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::MainLevelSupplier;

// The identity order: Range(3) gives {1, 2, 3}. Places count from 1 and indices from 0, so place n
// is at index n - 1.
std::vector<int32_t> Range(int32_t count) {
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// A line as the log wrote it.
struct Line {
    LogSeverity severity;
    std::string text;
    // Lets whole vectors of lines be compared with one EXPECT_EQ.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the severity and text instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << static_cast<int>(line.severity) << " " << line.text;
}

// Keeps the sequence of the entries, so a comparison with the result checks severity, wording and
// order together, and an extra line fails it too.
std::vector<Line> LinesOf(const Plumwick::Testing::CapturingLogSink& log) {
    std::vector<Line> lines;
    for (const Engine::LogEntry& entry : log.Entries()) {
        lines.push_back({entry.severity, entry.text});
    }
    return lines;
}

constexpr LogSeverity W = LogSeverity::Warning;
constexpr LogSeverity E = LogSeverity::Error;

// A move puts a level at a place, and the levels pushed out go to the places that the moved levels
// left. With 5 moved to place 1 and 6 to place 2, levels 1 and 2 are homeless and places 5 and 6
// are free, so they are filled in ascending order: 5, 6, 3, 4, 1, 2. In the chain, 2 goes to place
// 1 and 3 to place 2, which leaves level 1 for place 3.
TEST(LevelOrderDeltaTest, ADeltaMovesLevelsAndDropsEachBadEntryWithItsWarning) {
    const std::vector<int32_t> base = Range(10);
    const struct Case {
        const char* name;
        const char* json;
        bool valid;
        std::vector<int32_t> order;
        // Expected log in full. Among the bad entries the first use of an order or level wins: 3
        // to 7 is kept, then order 3 and level 7 are refused as duplicates. The last two entries,
        // null and one with no order, give a single warning between them, with the absent order
        // read as 0.
        std::vector<Line> lines;
    } cases[] = {
        {"empty text", "", true, base, {}},
        {"one move swaps two levels",
         R"({"version":1,"orders":[{"order":3,"level":7}]})",
         true,
         {1, 2, 7, 4, 5, 6, 3, 8, 9, 10},
         {}},
        {"two moves fill the freed places in order",
         R"({"orders":[{"order":1,"level":5},{"order":2,"level":6}]})",
         true,
         {5, 6, 3, 4, 1, 2, 7, 8, 9, 10},
         {}},
        {"a chain of moves",
         R"({"orders":[{"order":1,"level":2},{"order":2,"level":3}]})",
         true,
         {2, 3, 1, 4, 5, 6, 7, 8, 9, 10},
         {}},
        {"bad entries are dropped, the rest applies",
         R"({"version":1,"orders":[{"order":11,"level":2},{"order":0,"level":2},{"order":2,"level":11},
             {"order":2,"level":0},{"order":3,"level":7},{"order":3,"level":8},{"order":4,"level":7},
             null,{"level":4}]})",
         true,
         {1, 2, 7, 4, 5, 6, 3, 8, 9, 10},
         {{W, "[LevelOrder] EN ignore entry: order out of range (order=11, total=10)."},
          {W, "[LevelOrder] EN ignore entry: order out of range (order=0, total=10)."},
          {W, "[LevelOrder] EN ignore entry: level is not in base order (level=11)."},
          {W, "[LevelOrder] EN ignore entry: level is not in base order (level=0)."},
          {W, "[LevelOrder] EN ignore entry: duplicate order=3."},
          {W, "[LevelOrder] EN ignore entry: duplicate level=7."},
          {W, "[LevelOrder] EN ignore entry: order out of range (order=0, total=10)."}}},
        {"only bad entries leave the order as it was",
         R"({"orders":[{"order":12,"level":1}]})",
         true,
         base,
         {{W, "[LevelOrder] EN ignore entry: order out of range (order=12, total=10)."}}},
        {"no moves", R"({"version":1,"orders":[]})", true, base, {}},
        {"null", "null", true, base, {}},
        {"another version without moves", R"({"version":2})", true, base, {}},
        {"another version",
         R"({"version":2,"orders":[{"order":3,"level":7}]})",
         false,
         base,
         {{W, "[LevelOrder] EN delta version mismatch. expected=1 got=2. Ignoring delta."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plumwick::Testing::CapturingLogSink log;
        // The delta is applied in place, so each case needs its own copy of the base order.
        std::vector<int32_t> order = base;
        const std::unordered_set<int32_t> expected(base.begin(), base.end());
        // The result says whether the delta was acceptable, not whether it moved anything. Empty
        // text, null and a delta whose entries are all dropped return true; a foreign version
        // returns false once it carries moves.
        EXPECT_EQ(LevelOrderApplier::ApplyDeltaJsonToOrder(c.json, order, 10, "EN", expected), c.valid);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(LinesOf(log), c.lines);
    }
}

TEST(LevelOrderDeltaTest, ATextThatIsNoDeltaFailsToParseWithItsErrorAndTheText) {
    // These differ from the bad entries above: a wrong JSON type or a number that does not fit
    // int32_t refuses the whole delta instead of dropping one entry. 2147483648 is one more than
    // int32_t can hold, and 18446744073709551615 would become -1 if it were narrowed.
    const char* const texts[] = {
        "not json", "[1,2]", R"({"orders":{"order":1}})", R"({"version":"1"})",
        R"({"orders":[{"order":1,"level":"2"}]})", R"({"orders":[3]})",
        R"({"orders":[{"order":2147483648,"level":2}]})",
        // Once read as order -1 and skipped, the rest of the delta applied.
        R"({"orders":[{"order":18446744073709551615,"level":2},{"order":1,"level":3}]})",
        R"({"version":18446744073709551615,"orders":[{"order":1,"level":2}]})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Plumwick::Testing::CapturingLogSink log;
        std::vector<int32_t> order = Range(5);
        const std::unordered_set<int32_t> expected(order.begin(), order.end());
        EXPECT_FALSE(LevelOrderApplier::ApplyDeltaJsonToOrder(text, order, 5, "GLOBAL", expected));
        // A refused delta must leave the order untouched, even where another of its entries is
        // well formed.
        EXPECT_EQ(order, Range(5));
        const std::vector<std::string> errors = log.Lines(E);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match at the start alone, so this is a prefix test. The words
        // between the prefix and the appended text are left open, as they may come from the JSON
        // library.
        EXPECT_EQ(errors[0].rfind("[LevelOrder] GLOBAL delta JSON parse failed. ", 0), 0u) << errors[0];
        const std::string tail = std::string("\njson=") + text;
        EXPECT_EQ(errors[0].substr(errors[0].size() - tail.size()), tail);
        // Counts entries of all severities, so a warning beside the error would fail here.
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST(LevelOrderDeltaTest, TheFinalOrderMustHoldEachExpectedLevelExactlyOnce) {
    const std::unordered_set<int32_t> expected{1, 2, 3, 4};
    const std::unordered_set<int32_t> none;
    const std::vector<int32_t> good{4, 3, 2, 1};
    const std::vector<int32_t> shorter{1, 2, 3};
    // Has the expected four entries, so it passes the count check and reaches the checks on single
    // levels. 0 is no valid level, 9 is not expected, the second 2 is a duplicate, and that leaves
    // 1, 3 and 4 missing.
    const std::vector<int32_t> bad{0, 9, 2, 2};
    const struct Case {
        const char* name;
        // Pointers, because a null order and a null expected set are cases of their own, each with
        // its own error line.
        const std::vector<int32_t>* order;
        const std::unordered_set<int32_t>* expected;
        bool valid;
        // Null, empty or short input gives one line and ends the check there. The missing levels
        // are expected in ascending order although the set that holds them has no order, so the
        // validator must not simply report them as the set iterates.
        std::vector<Line> lines;
    } cases[] = {
        {"a permutation", &good, &expected, true, {}},
        {"no order", nullptr, &expected, false, {{E, "[LevelOrder] EN final order is null."}}},
        {"no expected levels",
         &good,
         nullptr,
         false,
         {{E, "[LevelOrder] EN expected levels are null or empty."}}},
        {"empty expected levels",
         &good,
         &none,
         false,
         {{E, "[LevelOrder] EN expected levels are null or empty."}}},
        {"too short",
         &shorter,
         &expected,
         false,
         {{E, "[LevelOrder] EN final order count mismatch. expected=4, actual=3"}}},
        {"every fault named",
         &bad,
         &expected,
         false,
         {{E, "[LevelOrder] EN invalid level after delta: 0"},
          {E, "[LevelOrder] EN unexpected level after delta: 9"},
          {E, "[LevelOrder] EN duplicate level after delta: 2"},
          {E, "[LevelOrder] EN missing level after delta: 1"},
          {E, "[LevelOrder] EN missing level after delta: 3"},
          {E, "[LevelOrder] EN missing level after delta: 4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plumwick::Testing::CapturingLogSink log;
        EXPECT_EQ(LevelOrderApplier::ValidateFinalLevelOrder(c.order, c.expected, "EN"), c.valid);
        EXPECT_EQ(LinesOf(log), c.lines);
    }
}

// Asks for five places from a table of four. "x" and "-1" fall back to their place number with a
// warning, " 9" is read as 9, and place 5 yields 5 without a warning. Level 5 then stands twice,
// which shows that building the base order does not look for duplicates; that is the validator's
// task.
TEST(LevelOrderDeltaTest, TheBaseOrderFallsBackToTheNumberWhereAnIdIsNoPositiveNumber) {
    Plumwick::Testing::CapturingLogSink log;
    LevelOrderTables::Table table;
    for (const auto& [levelNo, id] :
         std::vector<std::pair<int32_t, std::string>>{{1, "5"}, {2, "x"}, {3, "-1"}, {4, " 9"}}) {
        table.levelOrderDict.emplace(levelNo, id);
    }
    table.useDictCountAsTotal = true;
    const MainLevelSupplier supplier(nullptr, nullptr, table);
    EXPECT_EQ(LevelOrderApplier::BuildBaseOrderFromSupplier(supplier, 5, "EN"),
              (std::vector<int32_t>{5, 2, 3, 9, 5}));
    EXPECT_EQ(LinesOf(log),
              (std::vector<Line>{
                  {W, "[LevelOrder] EN base order parse failed at order=2, idStr='x'. Fallback to 2."},
                  {W, "[LevelOrder] EN base order parse failed at order=3, idStr='-1'. Fallback to 3."}}));
    // The length is that of the raw text, so an empty JSON object counts 2 and is not the same as
    // having no delta.
    EXPECT_EQ(LevelOrderApplier::SafeDeltaLen(""), 0);
    EXPECT_EQ(LevelOrderApplier::SafeDeltaLen("{}"), 2);
}

// Both groups' suppliers over one progression record, across launches of one install.
class LevelOrderApplierTest : public Plumwick::Testing::ShellSaveFixture {
protected:
    LevelOrderApplierTest() {
        // The remote configuration state is static and outlives a fixture, so it is cleared both
        // here and in the destructor to keep one test's deltas out of the next.
        FirebaseRemoteConfigManager::ResetForTests();
        Launch();
    }
    ~LevelOrderApplierTest() override { FirebaseRemoteConfigManager::ResetForTests(); }

    // Both suppliers share the current service's record. The applier gets raw pointers to them and
    // to the record, so it has to be built last and must not be used after they are gone.
    void Launch(int32_t total = 21) {
        _english =
            std::make_unique<MainLevelSupplier>(nullptr, _service->GetProgressionSaveData(), Table(total));
        _global =
            std::make_unique<MainLevelSupplier>(nullptr, _service->GetProgressionSaveData(), Table(total));
        _applier = std::make_unique<LevelOrderApplier>(_english.get(), _global.get(),
                                                       _service->GetProgressionSaveData().get());
    }
    // Ends one launch and begins the next over the same saved files. The objects go in reverse
    // order of dependence, the applier before the suppliers it points to, and _service is replaced
    // before Launch reads the record from it. Remote configuration is not ready afterwards; a test
    // that needs it calls RemoteConfigReady again.
    void Relaunch(int32_t total = 21) {
        _applier.reset();
        _english.reset();
        _global.reset();
        Restart();
        FirebaseRemoteConfigManager::ResetForTests();
        _service = &StartService();
        Launch(total);
    }

    // Ids equal to their numbers.
    static LevelOrderTables::Table Table(int32_t total) {
        LevelOrderTables::Table table;
        for (int32_t levelNo = 1; levelNo <= total; ++levelNo) {
            table.levelOrderDict.emplace(levelNo, std::to_string(levelNo));
        }
        table.useDictCountAsTotal = true;
        return table;
    }

    // Remote configuration fetched and activated with these deltas.
    void RemoteConfigReady(const std::string& en = "", const std::string& global = "") {
        // An empty argument leaves its key out altogether. A delta is stored as a JSON string
        // inside the JSON object, and dump escapes its quotes.
        nlohmann::json overrides = nlohmann::json::object();
        if (!en.empty()) {
            overrides["level_order_en_android"] = en;
        }
        if (!global.empty()) {
            overrides["level_order_global_android"] = global;
        }
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the fetch below starts.
        std::ofstream(File(FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)) << overrides.dump();
        Await(FirebaseRemoteConfigManager::FetchDataAsync());
        ASSERT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    }

    void Apply() {
        // Cleared first, so that the log checks after an Apply see that run alone.
        _log.Clear();
        Await(_applier->ApplyRemoteLevelOrderIfAnyAsync());
    }

    // Goes through the current service at each call, so after a Relaunch it reads the reloaded
    // record. A reference taken earlier should not be kept across one.
    const ProgressionSaveData::ProgressionSaveDataContainer& Progression() const {
        return _service->GetProgressionSaveData()->DataContainer();
    }

    // Reads the order as the game sees it, by asking the supplier for the id at each place from 1
    // up to its total.
    static std::vector<int32_t> OrderOf(const MainLevelSupplier& supplier) {
        std::vector<int32_t> order;
        for (int32_t levelNo = 1; levelNo <= supplier.TotalLevelCount(); ++levelNo) {
            order.push_back(std::stoi(supplier.GetLevelID(levelNo)));
        }
        return order;
    }

    // This initializer runs before the constructor body, where Launch already needs the service.
    Plumwick::SaveManagerService* _service = &StartService();
    std::unique_ptr<MainLevelSupplier> _english;
    std::unique_ptr<MainLevelSupplier> _global;
    // Declared after the suppliers so that it is destroyed before them.
    std::unique_ptr<LevelOrderApplier> _applier;
};

TEST_F(LevelOrderApplierTest, WithoutADeltaTheAuthoredOrdersAreFrozenOnceAndLoadedOnEveryLaterLaunch) {
    RemoteConfigReady();
    Apply();
    EXPECT_EQ(_log.Texts(), (std::vector<std::string>{
                                "[LevelOrder] ApplyLevelOrderIfAny START",
                                "[LevelOrder] EN total level count: 21",
                                "[LevelOrder] GLOBAL total level count: 21",
                                "[LevelOrder] Can use Remote Config: True",
                                "[LevelOrder] EN delta len: 0",
                                "[LevelOrder] GLOBAL delta len: 0",
                                "[LevelOrder] EN frozen order created and saved.",
                                "[LevelOrder] GLOBAL frozen order created and saved.",
                                "[LevelOrder] ApplyLevelOrderIfAny DONE",
                                "[LevelOrder] Applied order. permanent=True enTotal=21 globalTotal=21 "
                                "enDeltaLen=0 globalDeltaLen=0",
                            }));
    EXPECT_TRUE(_applier->RemoteOrderApplied());
    EXPECT_EQ(Progression().FrozenLevelOrderEn, Range(21));
    // The orders are permanent by now, so a further call returns before it logs its START line.
    Apply();
    EXPECT_TRUE(_log.Texts().empty()) << "nothing more to do this run";

    Relaunch();
    RemoteConfigReady(R"({"orders":[{"order":1,"level":2}]})");
    Apply();
    // Count matches part of a line, so 2 stands for one line from each group.
    EXPECT_EQ(_log.Count("loaded frozen order from save."), 2u);
    EXPECT_EQ(_log.Count("frozen order created"), 0u);
    EXPECT_EQ(OrderOf(*_english), Range(21)) << "a delta set after the freeze has no effect on this install";
}

TEST_F(LevelOrderApplierTest, ADeltaPermutesItsGroupOnlyAndIsFrozenWithIt) {
    RemoteConfigReady(R"({"version":1,"orders":[{"order":3,"level":7}]})");
    Apply();
    std::vector<int32_t> swapped = Range(21);
    // Indices 2 and 6 are places 3 and 7.
    std::swap(swapped[2], swapped[6]);
    EXPECT_EQ(OrderOf(*_english), swapped);
    EXPECT_EQ(_english->GetLevelID(3), "7");
    EXPECT_EQ(_english->TotalLevelCount(), 21);
    EXPECT_EQ(OrderOf(*_global), Range(21));
    // 46 is the number of characters in the delta text above.
    EXPECT_EQ(_log.Count("[LevelOrder] EN delta len: 46"), 1u);

    Relaunch();
    Apply();  // before remote configuration is ready: the frozen orders are enough
    EXPECT_EQ(OrderOf(*_english), swapped);
    EXPECT_TRUE(_applier->RemoteOrderApplied());
}

TEST_F(LevelOrderApplierTest, BeforeRemoteConfigIsReadyOneAttemptUsesTemporaryOrders) {
    Apply();
    EXPECT_EQ(_log.Count("[LevelOrder] Can use Remote Config: False"), 1u);
    EXPECT_EQ(_log.Lines(W),
              (std::vector<std::string>{
                  "[LevelOrder] EN no frozen order and Remote Config is not ready. Using temporary "
                  "base order.",
                  "[LevelOrder] GLOBAL no frozen order and Remote Config is not ready. Using "
                  "temporary base order.",
              }));
    // A temporary order is neither marked as applied nor saved. If it were, the run after the
    // fetch would stop early or load it, and this install would never get its delta.
    EXPECT_FALSE(_applier->RemoteOrderApplied());
    EXPECT_FALSE(Progression().HasFrozenLevelOrderEn);
    EXPECT_EQ(OrderOf(*_english), Range(21));

    Apply();
    EXPECT_TRUE(_log.Texts().empty()) << "no second attempt until remote configuration is ready";

    RemoteConfigReady();
    Apply();
    EXPECT_EQ(_log.Count("frozen order created and saved."), 2u);
    EXPECT_TRUE(_applier->RemoteOrderApplied());
}

TEST_F(LevelOrderApplierTest, AnInvalidDeltaLeavesItsGroupUnfrozenAndIsTriedAgainAtEveryTrigger) {
    // The two groups fail in different ways, one by version and one by parsing, and both must end
    // unfrozen.
    RemoteConfigReady(R"({"version":2,"orders":[{"order":3,"level":7}]})", "not json");
    // Unlike the wait for remote configuration, a bad delta does not use up the attempt: the
    // second pass has to log the same lines again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Apply();
        EXPECT_EQ(_log.Count("[LevelOrder] EN delta version mismatch. expected=1 got=2. Ignoring delta."),
                  1u);
        EXPECT_EQ(_log.Count("[LevelOrder] EN order was not frozen because RC delta was invalid."), 1u);
        EXPECT_EQ(_log.Count("[LevelOrder] GLOBAL delta JSON parse failed. "), 1u);
        EXPECT_EQ(_log.Count("[LevelOrder] GLOBAL order was not frozen because RC delta was invalid."), 1u);
        EXPECT_EQ(_log.Count("[LevelOrder] Applied order. permanent=False"), 1u);
        EXPECT_FALSE(_applier->RemoteOrderApplied());
        EXPECT_EQ(OrderOf(*_english), Range(21)) << "the base order is used for the run";
    }
    // With nothing saved, a later run that finds a valid delta can still freeze an order.
    EXPECT_FALSE(Progression().HasFrozenLevelOrderEn);
    EXPECT_FALSE(Progression().HasFrozenLevelOrderGlobal);
}

TEST_F(LevelOrderApplierTest, AFrozenOrderThatNoLongerFitsTheTotalIsBuiltAndFrozenAgain) {
    RemoteConfigReady();
    Apply();
    ASSERT_EQ(Progression().FrozenLevelOrderGlobal.size(), 21u);

    Relaunch(25);  // an update brought four levels
    // Level 1 goes to place 25 and level 25 takes the freed place 1, hence the 1 at the back and
    // the 25 at the front below. The global group has no delta and gets the plain order of 25.
    RemoteConfigReady(R"({"orders":[{"order":25,"level":1}]})");
    Apply();
    EXPECT_EQ(_log.Count("[LevelOrder] Frozen level order is invalid. isEnglish=True"), 1u);
    EXPECT_EQ(_log.Count("[LevelOrder] Frozen level order is invalid. isEnglish=False"), 1u);
    EXPECT_EQ(_log.Count("frozen order created and saved."), 2u);
    EXPECT_EQ(Progression().FrozenLevelOrderEn.back(), 1);
    EXPECT_EQ(Progression().FrozenLevelOrderEn.front(), 25);
    EXPECT_EQ(Progression().FrozenLevelOrderGlobal, Range(25));
}

TEST_F(LevelOrderApplierTest, ASecondApplyWhileOneRunsStopsAtOnce) {
    RemoteConfigReady();
    // Not awaited on purpose: the task stays suspended with the applying flag set, which is the
    // state the second call has to meet.
    const Engine::Task<> first = _applier->ApplyRemoteLevelOrderIfAnyAsync();
    ASSERT_FALSE(first.IsCompleted()) << "the first waits for the record";
    EXPECT_TRUE(_applier->IsApplyingRemoteOrder());
    _log.Clear();
    const Engine::Task<> second = _applier->ApplyRemoteLevelOrderIfAnyAsync();
    // The refused call completes at once instead of waiting for the first.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(_log.Texts(), std::vector<std::string>{"[LevelOrder] Re-entrant apply prevented."});
    Await(first);
    EXPECT_FALSE(_applier->IsApplyingRemoteOrder());
    EXPECT_TRUE(_applier->RemoteOrderApplied());
}

TEST_F(LevelOrderApplierTest, TotalsBelowOneOrAMissingRecordChangeNothingAndNeverFault) {
    RemoteConfigReady();
    // Gives the supplier an order that differs from its base, so that an unwanted reset to the
    // base order would show at place 1.
    _english->ApplyRemoteOrder(std::vector<int32_t>{2, 1});
    // A missing supplier counts as a total of 0, and one such total is enough to skip both groups.
    LevelOrderApplier withoutGlobal(_english.get(), nullptr, _service->GetProgressionSaveData().get());
    _log.Clear();
    Await(withoutGlobal.ApplyRemoteLevelOrderIfAnyAsync());
    EXPECT_EQ(_log.Count("[LevelOrder] GLOBAL total level count: 0"), 1u);
    EXPECT_EQ(_log.Lines(W),
              std::vector<std::string>{"[LevelOrder] Total level count is invalid, skipping order apply."});
    EXPECT_EQ(_english->GetLevelID(1), "2") << "the supplier keeps its current order";
    EXPECT_FALSE(withoutGlobal.IsApplyingRemoteOrder());

    // With valid totals the apply gets past the check above and fails on the absent record, which
    // must end in a log line and still clear the applying flag.
    LevelOrderApplier withoutRecord(_english.get(), _global.get(), nullptr);
    _log.Clear();
    Await(withoutRecord.ApplyRemoteLevelOrderIfAnyAsync());
    EXPECT_EQ(_log.Count("LevelManager --> ApplyRemoteLevelOrderIfAnyAsync() --> "), 1u);
    EXPECT_FALSE(withoutRecord.IsApplyingRemoteOrder()) << "cleared however the apply ends";
}

}  // namespace
