/*
 * Checks the rules of Level282 at two depths. The Level282Rules tests call the static Judge and
 * OverlappedIndex with tables of cases and need no scene. The Level282Test tests open the level in
 * a harness, drag and tap objects by name and read the state back from the component. They share
 * Solve, which expects a fresh board, and ExpectFreshBoard, which shows that a reset really gave
 * one.
 */
#include "game/levels/201-300/Level282/Level282.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level282;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 282;

Level282& LevelOf() {
    return Plumwick::Testing::TheComponent<Level282>();
}

// Tiles count from 0 in the tests and from 1 in the scene, so tile 0 is "Tile1".
std::string TileName(int tile) {
    return "Tile" + std::to_string(tile + 1);
}

// Presses the tile, leads it onto the other one, holds, lets go and lets the slides end.
void DropOn(LevelHarness& harness, int tile, int onto) {
    std::vector<glm::vec3> path = {harness.Get(TileName(tile)).GetTransform().Position()};
    // The target's position is read before the drag starts, and its six copies keep the pointer
    // there for several steps.
    path.insert(path.end(), 6, harness.Get(TileName(onto)).GetTransform().Position());
    harness.DragThrough(path);
    // Longer than the 0.2 s swap slide and the 0.15 s snap back, so the tiles rest before the next
    // drag reads their positions.
    harness.RunFor(0.4);
}

void TapItem(LevelHarness& harness, int item, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap("Item" + std::to_string(item + 1));
        harness.Frames(2);
    }
}

// Lists the numbers by slot from left to right, not by tile, so a swap shows up as a new order.
std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (int slot = 0; slot < 3; ++slot) {
        numbers.push_back(LevelOf().GetNumberValueAtSlot(slot));
    }
    return numbers;
}

// The first drop turns 3, 1, 2 into 2, 1, 3. Tile 0, which carries the 3, now lies in the last
// slot, so dropping tile 1 on it gives 2, 3, 1. The taps then match both the numbers and the
// required counts.
void Solve(LevelHarness& harness) {
    DropOn(harness, 0, 2);
    DropOn(harness, 1, 0);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(Numbers(), (std::vector<int>{2, 3, 1}));
    TapItem(harness, 0, 2);
    TapItem(harness, 1, 3);
    TapItem(harness, 2, 1);
}

void ExpectFreshBoard(const char* what) {
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 2})) << what;
    for (const Level282::TouchItem& item : LevelOf()._touchItems) {
        EXPECT_EQ(item.currentClickCount, 0) << what;
        EXPECT_FALSE(item.isFailed) << what;
        EXPECT_TRUE(item.spriteRenderer->Enabled()) << what;
        EXPECT_FALSE(item.explosionObject->ActiveSelf()) << what;
    }
    for (const Level282::NumberItem& tile : LevelOf()._numberItems) {
        // Positions are compared with a small tolerance, as they result from float tweens.
        EXPECT_LT(glm::distance(tile.root->Position(), tile.startPosition), 1e-3f) << what;
    }
}

TEST(Level282Rules, TapsBurstOverTheRequiredCountOrTheNumberAndSolveOnlyWhenAllThreeMeet) {
    struct Case {
        int taps, required, number;
        bool bursts, lit, solved;
    };
    const Case cases[] = {
        {1, 2, 2, false, false, false},  // under
        {2, 2, 2, false, true, true},    // equal
        {3, 2, 2, true, false, false},   // over both
        {2, 2, 3, false, false, false},  // enough taps, tile too high
        {3, 2, 3, true, false, false},   // the third tap under a 3 still bursts
        {1, 2, 1, false, true, false},   // lit by a lower tile but not solved
        {2, 2, 1, true, false, false},   // a swap brought a lower tile
        {1, 1, -1, true, false, false},  // no tile in the slot
        {0, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        const Level282::Verdict verdict = Level282::Judge(c.taps, c.required, c.number);
        EXPECT_EQ(verdict.bursts, c.bursts) << c.taps << "/" << c.required << "/" << c.number;
        EXPECT_EQ(verdict.lit, c.lit) << c.taps << "/" << c.required << "/" << c.number;
        EXPECT_EQ(verdict.solved, c.solved) << c.taps << "/" << c.required << "/" << c.number;
    }
}

TEST(Level282Rules, ADroppedTileSwapsWithTheFirstOneWhoseBoundsItMeetsEdgesIncluded) {
    // Bounds take a centre and a size, so home1 spans 1.5 to 2.5 in x. A tile of width 1 dropped
    // at 1.0 ends exactly at 1.5 and meets it, while one at 0.99 ends at 1.49 and does not.
    const Engine::Bounds home0({0, 0, 0}, {1, 1, 0});
    const Engine::Bounds home1({2, 0, 0}, {1, 1, 0});
    const Engine::Bounds home2({4, 0, 0}, {1, 1, 0});
    struct Case {
        const char* what;
        Engine::Bounds dropped;
        int partner;
    };
    const Case cases[] = {
        {"on its own slot", home0, -1},
        {"overlapping the second", Engine::Bounds({1.8f, 0.2f, 0}, {1, 1, 0}), 1},
        {"edge to edge with the second", Engine::Bounds({1.0f, 0, 0}, {1, 1, 0}), 1},
        {"a hair short of the second", Engine::Bounds({0.99f, 0, 0}, {1, 1, 0}), -1},
        {"across both others: the first in order", Engine::Bounds({3, 0, 0}, {1.2f, 1, 0}), 1},
        {"corner to corner with the third", Engine::Bounds({5, 1, 0}, {1, 1, 0}), 2},
    };
    for (const Case& c : cases) {
        // The dropped tile takes index 0 and its old home is not in the list, so only the other
        // two can be partners.
        EXPECT_EQ(Level282::OverlappedIndex({c.dropped, home1, home2}, 0), c.partner) << c.what;
    }
}

TEST(Level282Test, TilesSwappedIntoPlaceAndEachItemTappedItsCountWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Lets the level's first reset, 0.25 s after Start, go by; it would wipe taps made earlier.
    harness.RunFor(0.4);
    Solve(harness);
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level282Test, OneTapTooManyBurstsTheItemAndResetsTheBoardAfterASecond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.4);
    DropOn(harness, 0, 2);
    // The first tap solves this item without lighting it under the 3, and the second goes over the
    // required count of 1.
    TapItem(harness, 2, 2);  // needs one tap; its tile shows 3
    const Level282::TouchItem& burst = LevelOf()._touchItems[2];
    EXPECT_TRUE(burst.isFailed);
    EXPECT_FALSE(burst.spriteRenderer->Enabled());
    EXPECT_TRUE(burst.explosionObject->ActiveSelf());
    EXPECT_TRUE(LevelOf().IsResetting());
    TapItem(harness, 0, 1);  // ignored during the reset
    EXPECT_EQ(LevelOf()._touchItems[0].currentClickCount, 0);

    // Covers the 1 s reset delay and the 0.2 s slide home.
    harness.RunFor(1.3);
    EXPECT_FALSE(LevelOf().IsResetting());
    ExpectFreshBoard("after the burst");
    Solve(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level282Test, ASwapThatLowersATappedItemsNumberBurstsIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.4);
    TapItem(harness, 0, 2);  // two taps under a 3: dark, not burst
    EXPECT_FALSE(LevelOf()._touchItems[0].isFailed);
    // The burst comes from the check after the swap: 2 taps are within the required count but over
    // the new number 1. The 0.4 s inside DropOn is shorter than the reset delay, so the failed
    // state can still be seen.
    DropOn(harness, 1, 0);  // the 1 comes under it
    EXPECT_TRUE(LevelOf()._touchItems[0].isFailed);
    harness.RunFor(1.3);
    ExpectFreshBoard("after the swap burst");
    Solve(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
