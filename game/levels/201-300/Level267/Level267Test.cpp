/*
 * Checks level 267 first through its static functions, with tables of grid points, tags and
 * layouts, and then by playing the built scene. The played tests drag items by name and compare
 * both the level's own record of the grid and the world positions on screen. They depend on item n
 * starting in cell n, and both finish with the three exchanges in SWAPS, which turn the starting
 * layout into four uniform rows.
 */
#include "game/levels/201-300/Level267/Level267.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level267;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 267;
constexpr const char* WHOOSH = "147_Move_Whoosh_Short";

// Each axis is (world - origin) / cell size, rounded: x = 6 gives (6 - 1) / 2 = 2.5, which must
// become 2, where rounding halves away from zero would give 3. The origin is off zero and the
// cell's sides differ, so a dropped offset or a swapped axis shows up. Results are not clamped to
// the grid, which is why (4, 4) and (-2, -2) are expected values.
TEST(Level267Test, WorldPointsRoundToCellsWithHalvesToTheEvenCell) {
    const glm::vec3 origin{1.0f, -2.0f, 0.0f};
    const glm::vec2 cell{2.0f, 1.0f};
    const struct {
        float x;
        float y;
        glm::ivec2 expected;
    } cases[] = {
        {2.0f, -1.5f, {0, 0}},     // half a cell on both axes: 0.5 -> 0
        {4.0f, -0.5f, {2, 2}},     // 1.5 -> 2
        {6.0f, 0.5f, {2, 2}},      // 2.5 -> 2
        {8.0f, 1.5f, {4, 4}},      // 3.5 -> 4, off the grid
        {0.0f, -2.5f, {0, 0}},     // -0.5 -> 0
        {-2.0f, -3.5f, {-2, -2}},  // -1.5 -> -2
        {2.02f, -1.49f, {1, 1}},   // just past the half
        {1.98f, -1.51f, {0, 0}},   // just short of it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level267::WorldToGrid({c.x, c.y, 0.0f}, origin, cell), c.expected) << c.x << ", " << c.y;
    }
    // Both coordinates must lie in 0 to 3; these points probe the top of the range, one past it
    // and one below it.
    EXPECT_TRUE(Level267::IsValidCell({0, 3}));
    EXPECT_FALSE(Level267::IsValidCell({4, 0}));
    EXPECT_FALSE(Level267::IsValidCell({0, -1}));
}

// The kind is the tag's number less one, and -1 stands for no kind. CustomTag10 guards against
// reading only the first digit and taking it for CustomTag1.
TEST(Level267Test, OnlyTheFourCustomTagsHaveAKind) {
    const struct {
        const char* tag;
        int kind;
    } cases[] = {
        {"CustomTag1", 0}, {"CustomTag4", 3}, {"CustomTag0", -1}, {"CustomTag5", -1}, {"CustomTag10", -1},
        {"Untagged", -1},  {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level267::KindOfTag(c.tag), c.kind) << c.tag;
    }
}

// The layouts list cells row by row from the lower left. Four uniform lines are not enough: their
// kinds must also differ, and -1 never counts as a kind, even when it fills a whole row.
TEST(Level267Test, RowsOrColumnsOfFourDifferentKindsAreSorted) {
    using Grid = std::array<int, Level267::CellCount>;
    const struct {
        Grid kinds;
        bool sorted;
        const char* what;
    } cases[] = {
        {{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, true, "rows"},
        {{2, 0, 3, 1, 2, 0, 3, 1, 2, 0, 3, 1, 2, 0, 3, 1}, true, "columns"},
        {{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3}, false, "two rows of one kind"},
        {{0, 1, 0, 0, 1, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, false, "a row not uniform"},
        {{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, -1, 3, 3, 3}, false, "an item of no kind"},
        {{-1, -1, -1, -1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, false, "a row of no kind"},
        {{0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2}, false, "every line mixed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level267::IsSorted(c.kinds), c.sorted) << c.what;
    }
}

Level267& LevelOf() {
    return Plumwick::Testing::TheComponent<Level267>();
}

// Goes the opposite way to WorldToGrid, using the level's own origin and cell size: cell 6 is two
// cell widths right of the origin and one cell height above it.
glm::vec3 CellCentre(int cell) {
    const Level267& level = LevelOf();
    return level.gridOrigin + glm::vec3(level.cellSize.x * static_cast<float>(cell % Level267::GridSize),
                                        level.cellSize.y * static_cast<float>(cell / Level267::GridSize),
                                        0.0f);
}

void DragTo(LevelHarness& harness, int item, const glm::vec3& world) {
    harness.Drag("Item" + std::to_string(item), harness.ScreenPointOfWorld(world));
    // Half a second outlasts the 0.2 second snap set by the scene, so positions read after this
    // call are settled.
    harness.RunFor(0.5);
}

glm::vec3 PositionOf(LevelHarness& harness, int item) {
    return harness.Get("Item" + std::to_string(item)).GetTransform().Position();
}

// Item n starts in cell n; each swap puts a row in order.
constexpr std::array<std::array<int, 2>, 3> SWAPS = {{{1, 5}, {7, 11}, {10, 14}}};

TEST(Level267Test, SwappingItemsIntoRowsOfOneKindWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // No cell appears in two pairs, so each item named here is still in its starting cell when its
    // turn comes. The first pair exchanges the kind 1 in cell 1 with the kind 0 in cell 5, which
    // leaves the bottom row all 0; the next two pairs settle the rows above.
    for (const auto& [item, cell] : SWAPS) {
        // Checked before each swap, so a win declared while a row is still mixed fails the test.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        DragTo(harness, item, CellCentre(cell));
        EXPECT_EQ(LevelOf().GridPositionOf(item), glm::ivec2(cell % 4, cell / 4)) << "item " << item;
        EXPECT_EQ(LevelOf().GridPositionOf(cell), glm::ivec2(item % 4, item / 4)) << "item " << cell;
        EXPECT_LT(glm::distance(PositionOf(harness, cell), CellCentre(item)), 1e-3f)
            << "the occupant moved over";
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH).size(), SWAPS.size());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level267Test, ADropOffTheGridOrOnItsOwnCellSnapsBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level267& level = LevelOf();
    // Cell 13 is in the top row, so one cell higher is row 4; cell 4 is in the leftmost column, so
    // one cell to its left is column -1.
    const glm::vec3 pastTheTop = CellCentre(13) + glm::vec3(0.0f, level.cellSize.y, 0.0f);
    const glm::vec3 pastTheLeft = CellCentre(4) - glm::vec3(level.cellSize.x, 0.0f, 0.0f);
    // Offsets below half a cell still round to the same cell: (2.3, 1.2) becomes (2, 1), which is
    // cell 6.
    const glm::vec3 nearlyHome =
        CellCentre(6) + glm::vec3(0.3f * level.cellSize.x, 0.2f * level.cellSize.y, 0.0f);
    const struct {
        int item;
        glm::vec3 drop;
        const char* what;
    } cases[] = {
        {13, pastTheTop, "above the grid"}, {4, pastTheLeft, "left of it"}, {6, nearlyHome, "its own cell"}};
    for (const auto& c : cases) {
        DragTo(harness, c.item, c.drop);
        EXPECT_EQ(level.GridPositionOf(c.item), glm::ivec2(c.item % 4, c.item / 4)) << c.what;
        EXPECT_LT(glm::distance(PositionOf(harness, c.item), CellCentre(c.item)), 1e-3f) << c.what;
    }
    // The whoosh belongs to a swap, so three drops that merely snap back must leave it unplayed.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH).size(), 0u);
    // The same swaps work here only because every rejected drop put its item back in its starting
    // cell.
    for (const auto& [item, cell] : SWAPS) {
        DragTo(harness, item, CellCentre(cell));
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << "still solvable";
}

}  // namespace
