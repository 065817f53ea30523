/*
 * Plays level 17 through a harness: taps move blocks between the two ends of a plank, drags move a
 * circle along it, and the tests read back the angle, the block lists and the finish status.
 * Fixture opens the level and lets the intro pass, so its tests begin with input unlocked and the
 * left end down. After an input they let simulated time run, because the plank and the blocks need
 * time to settle. The intro test does without Fixture and records the locked phase from a frame
 * hook. A positive angle means the left end is down, a negative one the right end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/001-100/Level17/Level17.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level17;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 17;
// The items drop in one after the other; the circle is free 0.6 s after the last starts and rides
// the plank once it is down.
constexpr double INTRO_SECONDS = 2.2;
// Time for a moved block to land and the plank to finish tilting. Angles read sooner could belong
// to a plank still in motion.
constexpr double TAP_SETTLE_SECONDS = 1.5;

// The plank's angle in (-180, 180].
float PlankAngle(LevelHarness& harness) {
    // Euler angles may wrap: a plank tilted by -20 can read as 340, and 340 - 360 brings back -20,
    // so the sign tells which end is down.
    float z = harness.Get("Plank").GetTransform().EulerAngles().z;
    while (z > 180.0f) {
        z -= 360.0f;
    }
    return z;
}

// The level pointer is not owned and points into the scene that the harness runs, so it must not
// be used after the fixture is gone.
struct Fixture {
    explicit Fixture(const char* locale) : harness(LevelHarness::Level(LEVEL_ID, locale)) {
        // A constructor cannot use gtest's ASSERT macros, which return from the function they fail
        // in, so a level that stays closed is reported by throwing.
        if (!harness.LevelOpen()) {
            throw std::logic_error("level 17 did not open");
        }
        // May leave null; the tests that build a Fixture therefore assert on level before they use
        // it.
        level = Engine::FindObjectOfType<Level17>();
        harness.RunFor(INTRO_SECONDS);
    }
    // The target is worked out at the moment of the call, so it is where the place point lies on
    // the plank as it is tilted now.
    void DragCircleTo(const char* placePoint) {
        harness.Drag("Circle", harness.ScreenPointOf(harness.Get(placePoint)));
    }
    LevelHarness harness;
    Level17* level = nullptr;
};

class Level17Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level17Test, TheCircleDraggedToTheLowerEndLevelsThePlankAndWins) {
    Fixture f(GetParam());
    ASSERT_NE(f.level, nullptr);
    EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT, 0.01f) << "two blocks against one: left end down";

    f.DragCircleTo("LeftPlacePoint");
    f.harness.RunFor(1.0);
    // The angle depends on where the circle comes to rest, hence a wider tolerance than for a
    // plank at full tilt.
    EXPECT_NEAR(PlankAngle(f.harness), 0.0f, 0.5f);
    EXPECT_NEAR(f.harness.Get("Circle").GetTransform().Position().x,
                f.harness.Get("LeftPlacePoint").GetTransform().Position().x, 0.05f)
        << "the circle settles on the place point";
    EXPECT_EQ(f.harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level17Test, ::testing::Values("en", "ja"));

// The circle waits on the higher end's place point; a tap on the other end sends it the second block.
struct LighterEndCase {
    // Also becomes the suffix of the test's name, where gtest accepts only letters, digits and
    // underscores, and it must differ between cases.
    const char* name;
    // Taps that first make this end the lighter one.
    std::vector<const char*> setUpTaps;
    const char* placePoint;
    Level17::CirclePlacePoint place;
    // Signed angle with the circle already on the lighter end and before the winning tap; the
    // heavier end is still down.
    float angleBefore;
    // The end that is tapped gives a block away, so this names the end opposite the circle.
    const char* winningTap;
    size_t blocksThereAfter;
};

void PrintTo(const LighterEndCase& c, std::ostream* os) {
    *os << c.name << " end";
}

class Level17LighterEndTest : public ::testing::TestWithParam<LighterEndCase> {};

TEST_P(Level17LighterEndTest, TheCircleOnTheLighterEndWinsOnceATapSendsItASecondBlock) {
    const LighterEndCase& c = GetParam();
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    // Empty for the right end, which starts with one block against two. For the left end one tap
    // turns two against one into one against two.
    for (const char* tap : c.setUpTaps) {
        f.harness.Tap(tap);
        f.harness.RunFor(TAP_SETTLE_SECONDS);
    }
    f.DragCircleTo(c.placePoint);
    f.harness.RunFor(1.0);
    // The place is already registered here although the level is not won, so the missing win can
    // only be due to the blocks.
    EXPECT_EQ(f.level->circleCurrentPlace, c.place);
    EXPECT_NEAR(PlankAngle(f.harness), c.angleBefore, 0.01f)
        << "moving away from the low end changes nothing";
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt) << "one block under the circle is not enough";

    f.harness.Tap(c.winningTap);
    const auto& there = c.place == Level17::CirclePlacePoint::Right ? f.level->rightSide : f.level->leftSide;
    // Read before the settling time: the receiving end's list counts the block while it may still
    // be on its way.
    EXPECT_EQ(there.HoldingBlocks.size(), c.blocksThereAfter);
    f.harness.RunFor(TAP_SETTLE_SECONDS + 0.2);
    EXPECT_NEAR(PlankAngle(f.harness), 0.0f, 0.5f) << "the plank levels out under the circle";
    EXPECT_EQ(f.harness.RunUntilFinished(), LevelFinishStatus::Success);
}

// Right: left 2, right 1, then a tap on the left gives left 1, right 2. Left: the set-up tap gives
// left 1, right 2, then a tap on the right gives left 2, right 1. Both cases therefore end with
// two blocks under the circle.
INSTANTIATE_TEST_SUITE_P(BothEnds, Level17LighterEndTest,
                         ::testing::Values(LighterEndCase{"Right",
                                                          {},
                                                          "RightPlacePoint",
                                                          Level17::CirclePlacePoint::Right,
                                                          Level17::MAX_TILT,
                                                          "LeftSide",
                                                          2u},
                                           LighterEndCase{"Left",
                                                          {"LeftSide"},
                                                          "LeftPlacePoint",
                                                          Level17::CirclePlacePoint::Left,
                                                          -Level17::MAX_TILT,
                                                          "RightSide",
                                                          2u}),
                         [](const ::testing::TestParamInfo<LighterEndCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Level17Test, TapsMoveTheTopBlockOverAndThePlankFollowsTheHeavierEnd) {
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    // The last entry is the top block and the one a tap sends. The pointer is kept to prove that
    // the same block arrives, not just that the count is right.
    Engine::Transform* top = f.level->leftSide.HoldingBlocks.back().Get();
    ASSERT_NE(top, nullptr);

    f.harness.Tap("LeftSide");
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    EXPECT_NEAR(PlankAngle(f.harness), -Level17::MAX_TILT, 0.01f) << "one against two: right end down";
    EXPECT_EQ(f.level->rightSide.HoldingBlocks.back().Get(), top)
        << "the moved block lies on top of the right end";
    // The right end held one block, so the newcomer takes the second slot, index 1.
    const glm::vec3 slot = f.level->rightSide.BlockPositions[1].Get()->Position();
    EXPECT_NEAR(glm::distance(top->Position(), slot), 0.0f, 0.01f) << "it tilts with its slot";

    // The right end holds two blocks now. The first tap takes one away; had the second tap counted
    // too, none would be left.
    f.harness.Tap("RightSide");
    f.harness.Tap("RightSide");
    EXPECT_EQ(f.level->rightSide.HoldingBlocks.size(), 1u) << "a tap during a move is ignored";
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT, 0.01f);
    EXPECT_FALSE(f.level->balancing);

    // Sends the last block over, so that the right end is empty and the left holds all three.
    f.harness.Tap("RightSide");
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    ASSERT_TRUE(f.level->rightSide.HoldingBlocks.empty());
    // If this tap set balancing, the level would be busy with a move that has no block.
    f.harness.Tap("RightSide");
    EXPECT_FALSE(f.level->balancing) << "an empty end has nothing to send";
    EXPECT_EQ(f.level->leftSide.HoldingBlocks.size(), 3u);
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt);
}

TEST(Level17Test, TheCircleLevelsThePlankInProportionAsItNearsTheLowerEnd) {
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    Engine::SceneObject& circle = f.harness.Get("Circle");
    Engine::SceneObject& end = f.harness.Get("LeftPlacePoint");
    // The middle is measured once, before the first drag, as the fixed zero point for both shares.
    const float middleX = circle.GetTransform().Position().x;
    const glm::vec2 middleOnScreen = f.harness.ScreenPointOf(circle);
    const glm::vec2 endOnScreen = f.harness.ScreenPointOf(end);

    // Half-way out, then back to a quarter: the angle follows the circle both ways.
    for (const float share : {0.5f, 0.25f}) {
        // The drag starts wherever the circle is now, but its goal lies on the line measured at
        // the start. The second pass thus pulls the circle back from 0.5 to 0.25.
        f.harness.Drag(f.harness.ScreenPointOf(circle), glm::mix(middleOnScreen, endOnScreen, share));
        f.harness.RunFor(0.5);
        // The share really covered, from world positions. The end is read afresh because it shifts
        // sideways as the plank tilts. The angle is checked against t, not against the intended
        // share: t = 0.25 leaves three quarters of MAX_TILT.
        const float t =
            (middleX - circle.GetTransform().Position().x) / (middleX - end.GetTransform().Position().x);
        EXPECT_NEAR(t, share, 0.1f);
        EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT * (1.0f - t), 0.2f) << "at " << share;
    }
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt);
}

TEST(Level17Test, TheIntroHoldsTapsAndTheCircleUntil0_6SecondsAfterTheLastItemStartsDropping) {
    // The intro is over before the harness hands over: watch it from a frame hook.
    struct Watch {
        bool sawCircleHidden = false;
        // Negative means not seen yet; the hook and the assertions below both test for that.
        double circleShownAt = -1.0;
        double unlockedAt = -1.0;
        bool lockedWhenShown = false;
        bool draggerActiveWhenUnlocked = false;
    };
    // Shared, because the hook's lambda keeps its own copy while this test reads the results.
    auto watch = std::make_shared<Watch>();
    Engine::FrameLoop::HookId hook = 0;
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // The hook id is captured by reference and written when beforeBoot runs, so the variable has
    // to outlive that call.
    options.beforeBoot = [watch, &hook] {
        hook = Engine::FrameLoop::AddHook(Engine::FrameStage::Tweens, [watch] {
            const Level17* level = Engine::FindObjectOfType<Level17>();
            const Plumwick::Tools::Dragger* dragger = level != nullptr ? level->circleDragger.Get() : nullptr;
            // Skips frames in which the level or its dragger does not exist, and stops recording
            // after the unlock so that later frames cannot overwrite the result.
            if (dragger == nullptr || watch->unlockedAt >= 0.0) {
                return;
            }
            const double now = Engine::Time::TimeSinceStart();
            const bool shown = dragger->GetSceneObject().ActiveSelf();
            watch->sawCircleHidden = watch->sawCircleHidden || !shown;
            // The circle counts as shown only after it was seen hidden; otherwise a frame before
            // the intro hides it would pass for its drop.
            if (watch->sawCircleHidden && shown && watch->circleShownAt < 0.0) {
                watch->circleShownAt = now;
                watch->lockedWhenShown = level->balancing && !dragger->isActive;
            }
            // Taps are held as long as balancing is set, so its first clear frame after the circle
            // appears marks the unlock.
            if (watch->circleShownAt >= 0.0 && !level->balancing) {
                watch->unlockedAt = now;
                watch->draggerActiveWhenUnlocked = dragger->isActive;
            }
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    // Ends the recording before the results are read and keeps the hook from running on in later
    // tests.
    Engine::FrameLoop::RemoveHook(hook);

    ASSERT_TRUE(watch->sawCircleHidden) << "the circle, the last item, waits for its turn to drop";
    ASSERT_GE(watch->circleShownAt, 0.0);
    EXPECT_TRUE(watch->lockedWhenShown) << "no taps and no dragging while the items drop";
    ASSERT_GE(watch->unlockedAt, 0.0);
    // Both times are taken on whole frames, so the difference can be off by a frame or so.
    EXPECT_NEAR(watch->unlockedAt - watch->circleShownAt, 0.6, 0.04);
    EXPECT_TRUE(watch->draggerActiveWhenUnlocked);
}

}  // namespace
