/*
 * Plays level 101 through the harness with simulated drags and checks where circles end up, which
 * sounds and haptics follow, and when the level finishes. The helpers turn object names into rows,
 * slots and drag points, so the tests depend on the names and the layout that the scene builder
 * gives. One parameterised test solves the level, another covers drops that must be undone, and
 * two plain tests look at contacts without a drag and at the counting rule of a container.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level101/Level101.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level101;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 101;

Level101& LevelOf() {
    return Plumwick::Testing::TheComponent<Level101>();
}

// The row a circle sits in: its slot's parent.
std::string RowOf(LevelHarness& harness, const std::string& circle) {
    return harness.Get(circle).GetTransform().Parent()->Parent()->GetSceneObject().Name();
}

// The slot is the circle's direct parent; RowOf goes one step further up.
std::string SlotOf(LevelHarness& harness, const std::string& circle) {
    return harness.Get(circle).GetTransform().Parent()->GetSceneObject().Name();
}

// Keeps the row's height and replaces only x: Container4 with 0.4 gives x 0.4 at y -3.2.
glm::vec3 RowPoint(LevelHarness& harness, const std::string& row, float x) {
    glm::vec3 point = harness.Get(row).GetTransform().Position();
    point.x = x;
    return point;
}

// Picks the circle up and carries it through the points, dropping it at the last.
void Carry(LevelHarness& harness, const std::string& circle, std::vector<glm::vec3> through) {
    // The drag has to begin on the circle itself to pick it up, so callers list only the points
    // after that.
    through.insert(through.begin(), harness.Get(circle).GetTransform().Position());
    harness.DragThrough(through);
    harness.Frames(1);
}

// Matches by the address of the emitter's object, as CircleData holds no name. The reference
// points into the level's vector and is valid only while the level lives.
const Level101::CircleData& DataOf(LevelHarness& harness, const std::string& circle) {
    for (const Level101::CircleData& data : LevelOf()._circles) {
        if (&data.TriggerEmitter->GetSceneObject() == &harness.Get(circle)) {
            return data;
        }
    }
    throw std::logic_error("no circle " + circle);
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The parameter is the language code the level is opened with.
class Level101Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level101Solve, MovingCirclesUntilEachRowHoldsItsNumberWinsAfterThreeSeconds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level101& level = LevelOf();
    // Rows of four, three, two and one circle become rows of one, two, three and four.
    struct Move {
        const char* circle;
        const char* row;
        const char* slot;
    };
    // The order matters for the expected slots. Row counts go from 4, 3, 2, 1 to 3, 3, 2, 2, then
    // 2, 3, 2, 3, then 2, 2, 3, 3 and at last 1, 2, 3, 4, so only the fourth move wins.
    const Move moves[] = {
        {"Circle2", "Container4", "Container4Slot2"},
        {"Circle3", "Container4", "Container4Slot3"},
        {"Circle7", "Container3", "Container3Slot3"},
        {"Circle4", "Container4", "Container4Slot4"},
    };
    size_t placed = 0;
    for (const Move& move : moves) {
        SCOPED_TRACE(move.circle);
        // Checked before each move, so a win that comes too early stops the test.
        ASSERT_EQ(harness.FinishStatus(), std::nullopt);
        // At x 0.4 the drop lies between the second slot at -0.08 and the third at 0.94, yet
        // Circle4 must land in the fourth: the drop point does not choose the slot.
        Carry(harness, move.circle, {RowPoint(harness, move.row, 0.4f)});
        EXPECT_EQ(RowOf(harness, move.circle), move.row);
        EXPECT_EQ(SlotOf(harness, move.circle), move.slot) << "the first free slot";
        EXPECT_EQ(harness.Get(move.circle).GetTransform().LocalPosition(), glm::vec3(0.0f)) << "centred";
        // The increment here also serves the haptics check below, which expects one impact per
        // placed circle.
        EXPECT_EQ(Plays(level.placeSFX), ++placed);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), placed);
    }
    EXPECT_EQ(Plays(level.dragStartSFX), 4u);
    // Covers the six circles that were never moved too, since the win locks and animates the whole
    // set.
    for (const Level101::CircleData& circle : level._circles) {
        EXPECT_FALSE(circle.Dragger->isActive) << "no circle moves after the win";
        EXPECT_TRUE(circle.placeAnimation->Tweeners().has_value());
    }
    // After 2.5 of the 3 seconds the level must still be unfinished.
    harness.RunFor(Level101::WIN_DELAY - 0.5);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level101Solve, ::testing::Values("en", "ar"));

struct ReturnCase {
    const char* name;
    const char* circle;
    // Rows the drop passes over, with the x it crosses them at; the last point is the drop.
    std::vector<std::pair<const char*, float>> through;
    // A drop below every row, after the points above.
    bool dropBelowRows;
};

class Level101Return : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(Level101Return, TheCircleGoesBackIntoItsOwnSlotWithItsAnimationAndNoSound) {
    const ReturnCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Level101& level = LevelOf();
    const std::string slot = SlotOf(harness, c.circle);
    const std::string row = RowOf(harness, c.circle);
    // Counted before the drag, to compare with the count after the return.
    const int occupied = level.ContainerOf(harness.Get(row).Tag())->OccupiedSlots();

    std::vector<glm::vec3> through;
    for (const auto& [name, x] : c.through) {
        through.push_back(RowPoint(harness, name, x));
    }
    if (c.dropBelowRows) {
        // Row four is centred at y -3.2 and ends at -3.8. The drop at -4.5 leaves a circle of
        // radius 0.36 clear of it, so the exit is reported.
        through.push_back(RowPoint(harness, "Container4", 0.0f) + glm::vec3(0.0f, -1.3f, 0.0f));
    }
    Carry(harness, c.circle, through);

    EXPECT_EQ(SlotOf(harness, c.circle), slot);
    EXPECT_EQ(harness.Get(c.circle).GetTransform().LocalPosition(), glm::vec3(0.0f))
        << "back at once, by the level, not by a glide of the dragger";
    EXPECT_EQ(Plays(level.placeSFX), 0u);
    EXPECT_EQ(Plays(level.dragStartSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 0u);
    EXPECT_EQ(level.ContainerOf(harness.Get(row).Tag())->OccupiedSlots(), occupied);
    const Level101::CircleData& circle = DataOf(harness, c.circle);
    EXPECT_EQ(circle.CollisonTag, harness.Get(row).Tag());
    EXPECT_TRUE(circle.LastDetectedCollisionTag.empty());
    EXPECT_TRUE(circle.placeAnimation->Tweeners().has_value()) << "the place animation played";
    // A second later the circle must still be there, with no win started by the return.
    harness.RunFor(1.0);
    EXPECT_EQ(SlotOf(harness, c.circle), slot);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// In BackOverItsOwnRow, Circle8 records the second row and then its own again, so the drop finds
// its own tag and is refused although slots are free. The names become part of the test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Drops, Level101Return,
    ::testing::Values(
        // Over the third and fourth rows and off the last: leaving the recorded row clears it.
        ReturnCase{"OutsideEveryRow", "Circle5", {{"Container3", 0.0f}, {"Container4", 0.0f}}, true},
        // Out to the second row and back over a free slot of its own row: no hop within the row.
        ReturnCase{"BackOverItsOwnRow", "Circle8", {{"Container2", 0.5f}, {"Container3", 1.6f}}, false},
        // The top row's four slots are all taken.
        ReturnCase{"OntoAFullRow", "Circle5", {{"Container1", 0.4f}}, false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

TEST(Level101Test, ContactsOutsideADragRecordNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Circles overlap their rows from the start, so this gives contacts time to arrive with no
    // drag running.
    harness.RunFor(0.5);
    // In the order the scene adds the circles: four, three, two, one.
    const char* const startRows[] = {"Container1", "Container1", "Container1", "Container1", "Container2",
                                     "Container2", "Container2", "Container3", "Container3", "Container4"};
    const Level101& level = LevelOf();
    ASSERT_EQ(level._circles.size(), std::size(startRows));
    for (size_t i = 0; i < level._circles.size(); ++i) {
        EXPECT_TRUE(level._circles[i].LastDetectedCollisionTag.empty()) << "circle " << i + 1;
        EXPECT_EQ(level._circles[i].CollisonTag, harness.Get(startRows[i]).Tag()) << "circle " << i + 1;
    }
}

TEST(Level101Test, ARowIsCompleteOnlyAtExactlyItsTarget) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level101::CircleContainer& top = LevelOf()._firstContainer;
    ASSERT_EQ(top.OccupiedSlots(), 4);
    const struct {
        int target;
        bool complete;
    } cases[] = {{4, true}, {1, false}, {3, false}, {5, false}, {0, false}};
    // The count stays at four while the target changes, so 5 tests too few circles and 0, 1 and 3
    // test too many.
    for (const auto& c : cases) {
        top.TargetValue = c.target;
        EXPECT_EQ(top.IsItComplete(), c.complete) << "target " << c.target;
    }
    // Index 4 is Circle5, from the second row. The refusal must leave it in its slot, which the
    // next check confirms.
    EXPECT_FALSE(top.SetCircleToSlot(LevelOf()._circles[4])) << "no free slot";
    EXPECT_EQ(SlotOf(harness, "Circle5"), "Container2Slot1");
}

}  // namespace
