/*
 * Checks the sliding-blocks level in two ways. The rule tests call the static functions with plain
 * numbers and need no scene. The play tests open the level, swipe over the cubes and let time run
 * until a slide has ended before they look at the cells. They read the groups by their index in
 * the scene and the objects by name, so both have to follow the scene's layout.
 */
#include "game/levels/201-300/Level298/Level298.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/device/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level298;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Dir = Level298::Dir;

constexpr int LEVEL_ID = 298;
// Group indexes in the scene.
constexpr size_t BAR_TOP = 0;
// The indexes follow the order in which the scene adds its groups: bars first, then hooks.
constexpr size_t BAR_LOW = 1;
constexpr size_t HOOK_TOP = 2;
constexpr size_t HOOK_LOW = 3;
// The longest slide on the grid, with frames to spare.
constexpr double SLIDE_SECONDS = 0.5;

Level298& LevelOf() {
    return Plumwick::Testing::TheComponent<Level298>();
}

// A finger swipe of one world unit over the group's first cube.
void Swipe(LevelHarness& harness, const std::string& group, glm::vec2 direction) {
    // Cube1 is the group's anchor. The swipe starts on a cube because the cubes carry the
    // colliders, while the swiper sits on the root above them.
    const glm::vec3 from = harness.Get(group + "Cube1").GetTransform().Position();
    const glm::vec3 to = from + glm::vec3(direction.x, direction.y, 0.0f);
    harness.Drag(harness.ScreenPointOfWorld(from), harness.ScreenPointOfWorld(to), 8);
}

// World directions, not Dir values: a swipe along UP falls in the range around 90 degrees, which
// the level calls Dir::Down.
const glm::vec2 UP{0.0f, 1.0f};
const glm::vec2 LEFT{-1.0f, 0.0f};

TEST(Level298Rules, ASwipeOptionsDirectionComesFromTheMiddleOfItsRange) {
    struct Case {
        float min;
        float max;
        Dir direction;
    };
    // The range 300 to 420 has its middle at 360, which is the same as 0. The range 0 to 90 has
    // its middle at 45, just outside both neighbours, and so falls through to Left.
    for (const Case& c :
         {Case{-45.0f, 45.0f, Dir::Right}, Case{45.0f, 135.0f, Dir::Down}, Case{135.0f, 225.0f, Dir::Left},
          Case{-135.0f, -45.0f, Dir::Up}, Case{300.0f, 420.0f, Dir::Right}, Case{0.0f, 90.0f, Dir::Left},
          Case{80.0f, 100.0f, Dir::Down}}) {
        EXPECT_EQ(Level298::DirectionOf(c.min, c.max), c.direction) << c.min << ".." << c.max;
    }
    EXPECT_EQ(Level298::StepOf(Dir::Down), glm::ivec2(0, -1))
        << "rows count downward: a swipe up lowers the row";
    EXPECT_EQ(Level298::StepOf(Dir::Up), glm::ivec2(0, 1));
}

TEST(Level298Rules, SixCellsMakeARectangleOnlyWhenTheyFillTheirBox) {
    struct Case {
        std::vector<glm::ivec2> cells;
        bool rectangle;
    };
    // The third set spans 4 by 2, a box of eight. The fourth names one cell twice and has only
    // five different ones. The last is a single row of six, which counts as a rectangle.
    for (const Case& c : {Case{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, true},
                          Case{{{4, 0}, {5, 0}, {4, 1}, {5, 1}, {4, 2}, {5, 2}}, true},
                          Case{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}, false},
                          Case{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 1}}, false},
                          Case{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, true}}) {
        EXPECT_EQ(Level298::FormsRectangle(c.cells), c.rectangle) << ::testing::PrintToString(c.cells.size());
    }
}

TEST(Level298Test, TwoPairsSlidTogetherIntoBlocksWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;

    // Already against the top edge: nothing moves, nothing sounds.
    Swipe(harness, "BarTop", UP);
    // A single cube can travel five cells at most, which takes 5 x 0.08 = 0.4 seconds, so the wait
    // outlasts any slide.
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(LevelOf()._groups[BAR_TOP].currentGridPos, glm::ivec2(0, 0));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 0u);

    // The lower hook rises from row 4 to row 1; at row 0 its anchor would meet the upper hook's
    // cube. Together they then fill columns 4 to 5 and rows 0 to 2.
    Swipe(harness, "HookLow", UP);
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(LevelOf()._groups[HOOK_LOW].currentGridPos, glm::ivec2(5, 1)) << "stopped by the upper hook";
    EXPECT_EQ(LevelOf().RectCount(), 1);
    EXPECT_TRUE(LevelOf()._groups[HOOK_TOP].isRemoved);
    EXPECT_TRUE(LevelOf()._groups[HOOK_LOW].isRemoved);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);

    // Up first, out of line with the upper bar: six cells, but no rectangle.
    Swipe(harness, "BarLow", UP);
    harness.RunFor(SLIDE_SECONDS);
    // The bars now cover columns 0 to 2 in row 0 and 1 to 3 in row 1: a 4 by 2 box, too big for
    // six cells.
    EXPECT_EQ(LevelOf()._groups[BAR_LOW].currentGridPos, glm::ivec2(1, 1));
    EXPECT_EQ(LevelOf().RectCount(), 1);
    EXPECT_FALSE(LevelOf().IsComplete());

    // One step left closes the 3 by 2 block, and the edge of the grid stops the bar there.
    Swipe(harness, "BarLow", LEFT);
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(LevelOf()._groups[BAR_LOW].currentGridPos, glm::ivec2(0, 1));
    EXPECT_EQ(LevelOf().RectCount(), 2);
    EXPECT_TRUE(LevelOf().IsComplete());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level298Test, ASwipeDuringASlideIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Swipe(harness, "HookLow", UP);
    EXPECT_TRUE(LevelOf().IsMoving()) << "three cells take 0.24 s";
    // Without the moving flag this would take the bar from column 1 to column 0.
    Swipe(harness, "BarLow", LEFT);
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(LevelOf()._groups[BAR_LOW].currentGridPos, glm::ivec2(1, 3));
    const glm::vec3 anchor = harness.Get("BarLowCube1").GetTransform().Position();
    // Cell20 is column 1, row 3, the bar's starting cell, so the picture is checked as well as the
    // stored cell.
    const glm::vec3 cell = harness.Get("Cell20").GetTransform().Position();
    EXPECT_NEAR(anchor.x, cell.x, 0.001f);
    EXPECT_NEAR(anchor.y, cell.y, 0.001f);
}

}  // namespace
