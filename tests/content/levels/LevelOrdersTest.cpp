#include "content/levels/LevelOrders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/MainLevelSupplier.h"

namespace {

using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::MainLevelSupplier;

TEST(LevelOrdersTest, BothGroupsPlayLevelsOneToTwentyThenLevelHundred) {
    LevelOrderTables::ResetForTests();
    Plumwick::Content::RegisterLevelOrders();
    std::vector<std::string> expected;
    for (int32_t id = 1; id <= 20; ++id) {
        expected.push_back(std::to_string(id));
    }
    expected.push_back("100");

    for (const auto group :
         {LevelOrderTables::LanguageGroup::English, LevelOrderTables::LanguageGroup::Global}) {
        SCOPED_TRACE(LevelOrderTables::Tag(group));
        const LevelOrderTables::Table* const table = LevelOrderTables::Find(group);
        ASSERT_NE(table, nullptr);
        // A scene set that lists more levels than are built yet does not change the count.
        const MainLevelSupplier supplier(nullptr, nullptr, *table);
        ASSERT_EQ(supplier.TotalLevelCount(), 21);
        std::vector<std::string> ids;
        for (int32_t levelNo = 1; levelNo <= supplier.TotalLevelCount(); ++levelNo) {
            ids.push_back(supplier.GetLevelID(levelNo));
        }
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(supplier.GetLevelNo("100"), 21);
    }
    LevelOrderTables::ResetForTests();
}

}  // namespace
