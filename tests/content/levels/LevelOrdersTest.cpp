/*
 * Checks the registered level orders against the levels that are really built. OrderFaults holds
 * the rule and returns its findings as text, so one test can run it on the real orders and another
 * can feed it small tables with a known fault. The orders and the scenes sit in static registries
 * shared by the whole test program, so the fixture clears and refills both around its tests.
 */
#include "content/levels/LevelOrders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/MainLevelSupplier.h"

namespace {

using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::LevelScenes;
using Plumwick::Levels::MainLevelSupplier;

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

// What is wrong with an order against the built levels: every built level once, by rising id,
// numbered 1, 2, 3... Empty when nothing is.
std::vector<std::string> OrderFaults(const LevelOrderTables::Table& table,
                                     const std::vector<int32_t>& built) {
    std::vector<std::string> faults;
    std::vector<std::string> ordered;
    // Copied into an ordered map so the walk goes by rising level number, whatever order the
    // table's own dictionary iterates in.
    const std::map<int32_t, std::string> byNumber(table.levelOrderDict.begin(), table.levelOrderDict.end());
    for (const auto& [levelNo, id] : byNumber) {
        const int32_t expectedNo = static_cast<int32_t>(ordered.size()) + 1;
        // The expected number is the count of entries seen so far plus one. With numbers 1, 2, 4
        // the third entry should be 3, so "number 3 is missing" is reported, and later entries
        // would be reported too because the count stays behind.
        if (levelNo != expectedNo) {
            faults.push_back("number " + std::to_string(expectedNo) + " is missing");
        }
        ordered.push_back(id);
    }
    // Keeps the order of `built`, so the caller must pass the ids rising; a swapped pair in the
    // table then shows up as a difference.
    std::vector<std::string> expected;
    for (const int32_t id : built) {
        expected.push_back(std::to_string(id));
    }
    if (ordered != expected) {
        faults.push_back("the order lists " + Joined(ordered) + ", the built levels are " + Joined(expected));
    }
    return faults;
}

LevelOrderTables::Table TableOf(const std::vector<std::pair<int32_t, std::string>>& entries) {
    LevelOrderTables::Table table;
    for (const auto& [levelNo, id] : entries) {
        table.levelOrderDict.emplace(levelNo, id);
    }
    table.useDictCountAsTotal = true;
    return table;
}

class LevelOrdersTest : public ::testing::Test {
protected:
    // Clears before registering, so entries left by an earlier test can't mix with the ones
    // registered here.
    void SetUp() override {
        LevelOrderTables::ResetForTests();
        LevelScenes::ResetForTests();
        Plumwick::Content::RegisterLevelOrders();
        Plumwick::Levels::RegisterBuiltLevels();
    }
    void TearDown() override {
        LevelOrderTables::ResetForTests();
        LevelScenes::ResetForTests();
    }
};

TEST_F(LevelOrdersTest, BothGroupsPlayEveryBuiltLevelOnceByRisingId) {
    const std::vector<int32_t> built = LevelScenes::RegisteredIds();
    ASSERT_FALSE(built.empty());
    for (const auto group :
         {LevelOrderTables::LanguageGroup::English, LevelOrderTables::LanguageGroup::Global}) {
        SCOPED_TRACE(LevelOrderTables::Tag(group));
        const LevelOrderTables::Table* const table = LevelOrderTables::Find(group);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(OrderFaults(*table, built), std::vector<std::string>{});

        // A scene set that lists more levels than are built yet does not change the count, and a
        // level's number is its rank among the built levels.
        const MainLevelSupplier supplier(nullptr, nullptr, *table);
        ASSERT_EQ(supplier.TotalLevelCount(), static_cast<int32_t>(built.size()));
        // Checks the lookup both ways. With built ids 1, 2, 100 the last has rank 2, so number 3
        // must give "100" and "100" must give 3.
        for (size_t rank = 0; rank < built.size(); ++rank) {
            EXPECT_EQ(supplier.GetLevelID(static_cast<int32_t>(rank + 1)), std::to_string(built[rank]));
            EXPECT_EQ(supplier.GetLevelNo(std::to_string(built[rank])), static_cast<int32_t>(rank + 1));
        }
    }
}

TEST(LevelOrderFaults, EachWayAnOrderCanMissTheBuiltLevelsIsFound) {
    const std::vector<int32_t> built = {1, 2, 100};
    struct Case {
        const char* name;
        LevelOrderTables::Table table;
        bool faulty;
    };
    // The cases need both checks in OrderFaults. "A number left out" lists the right ids, so only
    // the numbering gives it away; "an id twice" is numbered 1 to 4 without a gap, so only the
    // comparison of the lists does.
    const Case cases[] = {
        {"matching", TableOf({{1, "1"}, {2, "2"}, {3, "100"}}), false},
        {"built but not ordered", TableOf({{1, "1"}, {2, "100"}}), true},
        {"ordered but not built", TableOf({{1, "1"}, {2, "2"}, {3, "3"}, {4, "100"}}), true},
        {"not by rising id", TableOf({{1, "2"}, {2, "1"}, {3, "100"}}), true},
        {"a number left out", TableOf({{1, "1"}, {2, "2"}, {4, "100"}}), true},
        {"an id twice", TableOf({{1, "1"}, {2, "2"}, {3, "2"}, {4, "100"}}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!OrderFaults(c.table, built).empty(), c.faulty) << c.name;
    }
}

}  // namespace
