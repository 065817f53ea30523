/*
 * Checks the staircase rule on plain lists of heights, then plays the built level through
 * simulated drags. The helpers find objects by their scene names and read positions from their
 * transforms, so each drag starts wherever the previous one left the object. One playthrough
 * solves the level directly; the other tries the floor and a wrong order before putting things
 * right. Heights in the comments below follow from the scene's common start at y = -3.2.
 */
#include "game/levels/201-300/Level239/Level239.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level239;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 239;
constexpr float TOLERANCE = 0.1f;

Level239& LevelOf() {
    return Plumwick::Testing::TheComponent<Level239>();
}

Engine::Transform& Object(LevelHarness& harness, int number) {
    return harness.Get("Object" + std::to_string(number)).GetTransform();
}

// Picks the object up where it stands and lets it go `up` units higher (the finger may drift sideways).
void Raise(LevelHarness& harness, int number, float up, float sideways = 0.0f) {
    const glm::vec3 at = Object(harness, number).Position();
    harness.DragThrough({at, at + glm::vec3(sideways, up, 0.0f)}, 0.05f);
}

// The index counts from 0 while Object() counts from 1, so index 3 is the outline of Object4.
bool OutlinePlayed(int index) {
    const auto& tweens = LevelOf()._draggableObjects[static_cast<size_t>(index)].OutlineAnimation->Tweeners();
    return tweens.has_value();
}

TEST(Level239Rule, EachHeightMustStandMoreThanTheToleranceAboveTheNext) {
    const float base = 0.7f;
    // This is the same float sum that IsStaircase computes for the lower height, so the two sides
    // compare as exactly equal and the strict comparison must fail. The cases beside it move by
    // 1e-3, far more than rounding error at this size.
    const float atTolerance = base + TOLERANCE;
    struct Case {
        const char* what;
        std::vector<float> heights;
        bool staircase;
    };
    const std::vector<Case> cases = {
        {"none", {}, true},
        {"one", {2.0f}, true},
        {"exactly the tolerance apart", {atTolerance, base}, false},
        {"a little more than the tolerance", {atTolerance + 1e-3f, base}, true},
        {"a little less than the tolerance", {atTolerance - 1e-3f, base}, false},
        {"equal heights", {1.0f, 1.0f, 1.0f}, false},
        {"rising instead of falling", {-1.0f, 0.0f, 1.0f}, false},
        {"falling clearly, below zero too", {1.5f, 0.5f, -1.0f, -3.2f}, true},
        {"the last pair too close", {1.5f, 0.5f, -1.0f, -1.05f}, false},
        {"the first pair in the wrong order", {0.4f, 0.5f, -1.0f, -3.2f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level239::IsStaircase(c.heights, TOLERANCE), c.staircase) << c.what;
    }
}

class Level239Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level239Solve, ThreeObjectsRaisedIntoAFallingStaircaseWinAfterTheirPause) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    HapticsOn haptics;
    const float start = Object(harness, 1).Position().y;
    const float startX = Object(harness, 1).Position().x;
    // The three drags aim for y = 0.8, -0.2 and -1.7, with the fourth object left at -3.2. The
    // sideways drift of 0.8 on the first one must have no effect on its x.
    Raise(harness, 1, 4.0f, 0.8f);
    EXPECT_NEAR(Object(harness, 1).Position().x, startX, 1e-4f) << "up and down only";
    Raise(harness, 2, 3.0f);
    // Objects 3 and 4 are still level at this point, so the last pair fails the rule although the
    // first two pairs pass.
    EXPECT_FALSE(LevelOf().IsOver());
    Raise(harness, 3, 1.5f);
    EXPECT_NEAR(Object(harness, 3).Position().y, start + 1.5f, 0.05f);
    // One haptic for each pick-up; releases add none of this preset.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    for (const Level239::DraggableObject& object : LevelOf()._draggableObjects) {
        EXPECT_FALSE(object.Dragger->isActive) << "won: nothing moves any more";
    }
    // Stops at 0.6 s of the 0.7 s pause; the later run of 0.2 s passes its end, so the two checks
    // bracket the moment of the win.
    harness.RunFor(Level239::WIN_AFTER - 0.1);
    EXPECT_FALSE(LevelOf().IsOver()) << "the win waits";
    EXPECT_FALSE(OutlinePlayed(3)) << "the fourth object was never released";
    harness.RunFor(0.2);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_TRUE(OutlinePlayed(3)) << "every outline plays at the win";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Runs the same solve twice, passing each string to the harness through GetParam.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level239Solve, ::testing::Values("en", "ar"));

TEST(Level239Test, NoObjectGoesBelowItsStartAndAReleaseOutOfOrderOnlyPlaysItsOutline) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Transform& second = Object(harness, 2);
    const glm::vec3 start = second.Position();

    // Held and pulled down: every frame ends at the start height.
    harness.Press(harness.ScreenPointOfWorld(start));
    // The last step pulls 1.0 down, to y = -4.2, which is still inside the drag box that ends at
    // -4.4. What stops the object here is therefore the level's own floor in LateUpdate, not the
    // bounds.
    for (int step = 1; step <= 10; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(start - glm::vec3(0.0f, 0.1f * step, 0.0f)));
        EXPECT_GE(second.Position().y, start.y) << "frame " << step;
    }
    harness.Release(harness.ScreenPointOfWorld(start - glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_FLOAT_EQ(second.Position().y, start.y);
    // The release at the floor still plays the released object's outline, and the first object's
    // stays untouched.
    EXPECT_TRUE(OutlinePlayed(1));
    EXPECT_FALSE(OutlinePlayed(0));

    // Raised, then brought back down below its start.
    Raise(harness, 2, 2.0f);
    // Aims for -4.2 again, this time from a raised position, and must end at the start height.
    Raise(harness, 2, -3.0f);
    EXPECT_FLOAT_EQ(second.Position().y, start.y);

    // The second above the first: out of order.
    Raise(harness, 2, 2.0f);
    // Leaves the heights at -2.2, -1.2, -3.2 and -3.2, so the very first pair already fails.
    Raise(harness, 1, 1.0f);
    EXPECT_FALSE(LevelOf().IsOver());
    // IsOver alone would prove little, because a win is declared only after its pause. Draggers
    // that are still active show at once that the check failed.
    for (const Level239::DraggableObject& object : LevelOf()._draggableObjects) {
        EXPECT_TRUE(object.Dragger->isActive);
    }
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    // Put right: the first well above the second, the third above the fourth.
    Raise(harness, 1, 2.0f);
    // Gives -0.2, -1.2, -2.7 and -3.2. Until this release the last two were level, so this is the
    // drag that wins.
    Raise(harness, 3, 0.5f);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
