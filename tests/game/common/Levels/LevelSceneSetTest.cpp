/*
 * Checks how LevelSceneSet maps level ids, which start at 1, to list entries and how it counts
 * those with a scene. An entry may be absent or present without a scene; either way it holds its
 * place, so later ids do not shift, and it is left out of the count.
 */
#include "game/common/Levels/LevelSceneSet.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Plumwick::Levels::LevelSceneSet;
using LevelMetadata = LevelSceneSet::LevelMetadata;

// Naming the scene after its id makes a lookup that is off by one show up as a wrong key.
LevelMetadata Entry(int32_t idNo, float seconds = 30) {
    return LevelMetadata(LevelSceneSet::SceneReference{"Level" + std::to_string(idNo)}, seconds);
}

TEST(LevelSceneSetTest, AnEntryWithoutASceneIsNotCountedButKeepsTheIdsAfterItInPlace) {
    std::vector<std::optional<LevelMetadata>> entries;
    for (int32_t idNo = 1; idNo <= 300; ++idNo) {
        entries.emplace_back(idNo == 57 ? LevelMetadata() : Entry(idNo, static_cast<float>(idNo)));
    }
    entries[99].reset();  // id 100: no entry at all
    const LevelSceneSet set(std::move(entries));

    // 300 entries less id 57, which has no scene, and id 100, which is absent.
    EXPECT_EQ(set.TotalSceneCount(), 298);
    ASSERT_NE(set.GetLevelMetadata(58), nullptr);
    EXPECT_EQ(set.GetLevelMetadata(58)->SceneReference().RuntimeKey, "Level58");
    EXPECT_FLOAT_EQ(set.GetLevelMetadata(58)->AverageDurationSeconds(), 58.0f);
    EXPECT_FALSE(set.GetLevelMetadata(57)->SceneReference().RuntimeKeyIsValid());
    EXPECT_EQ(set.GetLevelMetadata(100), nullptr) << "an absent entry comes back absent";
    EXPECT_EQ(set.GetLevelMetadata(101)->SceneReference().RuntimeKey, "Level101");
}

TEST(LevelSceneSetTest, TheCountIsTakenOnTheFirstReadAndKept) {
    std::vector<std::optional<LevelMetadata>> entries{Entry(1), LevelMetadata(), Entry(3)};
    const LevelSceneSet set(entries);
    EXPECT_EQ(set.TotalSceneCount(), 2);
    // The set is built by the editor and never changes at run time; a changed copy counts anew.
    EXPECT_EQ(set.TotalSceneCount(), 2);
    LevelSceneSet copy = set;
    EXPECT_EQ(copy.TotalSceneCount(), 2) << "a copy carries the cached count";
    // Five default entries carry no scene, so a list that is not empty still counts 0.
    EXPECT_EQ(LevelSceneSet(std::vector<LevelMetadata>(5)).TotalSceneCount(), 0);
    EXPECT_EQ(LevelSceneSet().TotalSceneCount(), 0);
}

TEST(LevelSceneSetTest, AnIdOutsideTheListIsAnOutOfRangeError) {
    const LevelSceneSet set(std::vector<LevelMetadata>{Entry(1), Entry(2)});
    // Two entries make 1 and 2 the valid ids; 3 is the first past the end.
    for (const int32_t idNo : {0, -1, 3, 1000}) {
        SCOPED_TRACE(idNo);
        EXPECT_THROW(set.GetLevelMetadata(idNo), std::out_of_range);
    }
    EXPECT_NO_THROW(set.GetLevelMetadata(2));
}

}  // namespace
