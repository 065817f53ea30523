/*
 * Drags boxes in the built scene and checks the slot order the level reports together with where
 * the sprites really stand. The helpers take item ids, which index both the level's box array and
 * the name table here. A drag is followed by enough running time for the slides to end, because
 * positions, gaps and the win are only settled on arrival.
 */
#include "game/levels/201-300/Level278/Level278.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level278;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 278;
// Item ids in the scene's array.
constexpr int BLUE = 0;
constexpr int YELLOW = 1;
constexpr int RED = 2;
constexpr int GREEN = 3;
// Indexed by item id, so it must follow the order of the scene's boxes.
const char* const NAMES[] = {"BoxBlue", "BoxYellow", "BoxRed", "BoxGreen"};
// One slide and the bump of the swapped boxes, with frames to spare.
constexpr double SLIDE_SECONDS = 0.6;

Level278& LevelOf() {
    return Plumwick::Testing::TheComponent<Level278>();
}

std::vector<int> Order() {
    std::vector<int> order;
    for (int slot = 0; slot < static_cast<int>(LevelOf()._boxes.size()); ++slot) {
        order.push_back(LevelOf().GetItemIdInSlot(slot));
    }
    return order;
}

// Presses the box, leads it onto the other one's middle (or a point), holds, lets go.
void DragBox(LevelHarness& harness, int box, const glm::vec3& to) {
    // The repeated end point keeps the box over its target for several steps, so the contact is
    // reported before the release.
    std::vector<glm::vec3> path = {harness.Get(NAMES[box]).GetTransform().Position()};
    path.insert(path.end(), 6, to);
    harness.DragThrough(path);
    harness.RunFor(SLIDE_SECONDS);
}

// Reads the target's position at the moment of the call, so the column has to be at rest.
void DropOn(LevelHarness& harness, int box, int onto) {
    DragBox(harness, box, harness.Get(NAMES[onto]).GetTransform().Position());
}

// The column as drawn: top to bottom in slot order, one gap between neighbours, one x.
void ExpectTightColumn() {
    const Level278& level = LevelOf();
    // Needs a box in each slot: an id of -1 would become a huge index.
    for (int slot = 0; slot + 1 < static_cast<int>(level._boxes.size()); ++slot) {
        const Engine::Bounds upper =
            level._boxes[static_cast<size_t>(level.GetItemIdInSlot(slot))].spriteRenderer->GetBounds();
        const Engine::Bounds lower =
            level._boxes[static_cast<size_t>(level.GetItemIdInSlot(slot + 1))].spriteRenderer->GetBounds();
        EXPECT_NEAR(upper.Min().y - lower.Max().y, level._verticalGap, 0.001f) << "below slot " << slot;
        EXPECT_NEAR(upper.center.x, lower.center.x, 0.001f);
    }
}

TEST(Level278Test, ThreeSwapsStackTheBoxesSmallestOnTopAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Awake already starts a slide, since the scene creates the boxes at rough heights.
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(Order(), (std::vector<int>{BLUE, YELLOW, RED, GREEN}));
    ExpectTightColumn();

    DropOn(harness, YELLOW, BLUE);
    EXPECT_EQ(Order(), (std::vector<int>{YELLOW, BLUE, RED, GREEN}));
    ExpectTightColumn();
    DropOn(harness, GREEN, BLUE);
    EXPECT_EQ(Order(), (std::vector<int>{YELLOW, GREEN, RED, BLUE}));
    ExpectTightColumn();
    EXPECT_FALSE(LevelOf().IsLevelComplete());

    // Blue and red are the last pair out of place; their arrival completes the order.
    DropOn(harness, RED, BLUE);
    EXPECT_EQ(Order(), (std::vector<int>{YELLOW, GREEN, BLUE, RED}));
    ExpectTightColumn();
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level278Test, ABoxLetGoAwayFromTheOthersSlidesHome) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SLIDE_SECONDS);
    const glm::vec3 home = harness.Get(NAMES[YELLOW]).GetTransform().Position();
    // Green reaches 0.4 below its middle and yellow 0.25 above its own, so a distance of 1.2
    // leaves the two apart.
    const glm::vec3 below = harness.Get(NAMES[GREEN]).GetTransform().Position() - glm::vec3(0.0f, 1.2f, 0.0f);
    DragBox(harness, YELLOW, below);
    EXPECT_EQ(Order(), (std::vector<int>{BLUE, YELLOW, RED, GREEN}));
    EXPECT_NEAR(harness.Get(NAMES[YELLOW]).GetTransform().Position().y, home.y, 0.001f);
    ExpectTightColumn();

    // Dropped on itself, barely moved: no target either.
    DragBox(harness, YELLOW, home + glm::vec3(0.0f, 0.1f, 0.0f));
    // The 0.1 move is smaller than the 0.15 gap, so yellow touched no neighbour and no target was
    // set.
    EXPECT_EQ(Order(), (std::vector<int>{BLUE, YELLOW, RED, GREEN}));
    EXPECT_EQ(LevelOf().CurrentHoverTargetIndex(), -1);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
