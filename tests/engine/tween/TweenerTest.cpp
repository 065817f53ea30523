/*
 * Checks how a Tweener settles its start, end and duration, and how these change when it is
 * retargeted. The fixture holds one float that starts at 2, so an absolute end and an offset give
 * different results, and Linear makes a tween over it through a getter and a setter. Most tests
 * set options first, then step quarter-second frames, because the start value is normally read at
 * the first update; the From variants can write the value at once. The last test repeats the
 * retargeting on a real transform.
 */
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::Tweens;

constexpr float NEAR = 1e-4f;

class TweenerTest : public ::testing::Test {
protected:
    Engine::Tweener<float> Linear(float end, float duration) {
        // The lambdas reach the float through the fixture, so the tween reads and writes the same
        // variable the test changes by hand.
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    void Quarter(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.25);
        }
    }

    Plumwick::Testing::HeadlessEngine engine;
    float value = 2.0f;
};

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStartReadAtTheStart) {
    Linear(3.0f, 1.0f).SetRelative();
    value = 4.0f;  // before the first update: the start is read then
    Quarter(4);
    // 4 + 3, and not 2 + 3, the value at the time the tween was made.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenerTest, FromJumpsToTheEndValueAtOnceAndPlaysBackToTheCurrentValue) {
    Linear(10.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Halfway back from 10 to 2 is 6.
    Quarter(2);
    EXPECT_NEAR(value, 6.0f, NEAR);
    Quarter(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenerTest, RelativeFromStartsAtTheCurrentValuePlusTheEndValue) {
    // The setting order of the animation triggers: from (relative), then relative, which no longer counts.
    Linear(10.0f, 1.0f).From(true).SetRelative(true);
    // 2 + 10. Had the later SetRelative counted as well, the end value would no longer be the
    // original 2.
    EXPECT_FLOAT_EQ(value, 12.0f);
    Quarter(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenerTest, FromValueKeepsTheEndValue) {
    const Engine::Tweener<float> first = Linear(10.0f, 1.0f).FromValue(0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Quarter(2);
    EXPECT_NEAR(value, 5.0f, NEAR);
    // It is only halfway; left alive it would go on writing the float that the second part uses.
    first.Kill();

    value = 2.0f;
    Linear(10.0f, 1.0f).FromValue(1.0f, false, true);  // from 2 + 1, not set at once
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Starts at 3 and keeps the absolute end of 10, so halfway is 6.5.
    Quarter(2);
    EXPECT_NEAR(value, 6.5f, NEAR);
}

TEST_F(TweenerTest, SpeedBasedDurationIsDistanceOverSpeed) {
    const Engine::Tweener<float> tween = Linear(12.0f, 4.0f).SetSpeedBased();  // 10 units at 4 per second
    // The duration is known only once the start has been read, so a frame must run before it is
    // checked. One quarter at 4 per second covers 1 unit.
    Quarter();
    EXPECT_FLOAT_EQ(tween.Duration(), 2.5f);
    EXPECT_NEAR(value, 3.0f, NEAR);
    Quarter(9);
    EXPECT_FLOAT_EQ(value, 12.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenerTest, SpeedBasedRetargetRecomputesTheDurationFromTheCurrentValue) {
    const Engine::Tweener<float> tween = Linear(12.0f, 4.0f).SetSpeedBased();
    Quarter(2);
    EXPECT_NEAR(value, 4.0f, NEAR);
    // Passing true starts afresh from the current 4. The distance to 6 is 2 units, so the duration
    // becomes 0.5 s and the time already played is dropped.
    tween.ChangeEndValue(6.0f, true);  // 2 units left at 4 per second
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    Quarter();
    EXPECT_NEAR(value, 5.0f, NEAR);
    Quarter();
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenerTest, ChangeEndValueWithoutSnappingKeepsTheStartAndTheTime) {
    const Engine::Tweener<float> tween = Linear(10.0f, 1.0f);
    Quarter(2);
    tween.ChangeEndValue(18.0f);
    EXPECT_NEAR(value, 10.0f, NEAR);  // halfway from 2 to 18, shown at once
    Quarter(2);
    EXPECT_FLOAT_EQ(value, 18.0f);
}

TEST_F(TweenerTest, ChangeEndValueBeforeTheStartReplacesTheEnd) {
    const Engine::Tweener<float> tween = Linear(10.0f, 1.0f).SetRelative();
    // The second argument here is a new duration. The new end is taken as absolute although the
    // tween was relative: 5, not 2 + 5, reached after 0.5 s.
    tween.ChangeEndValue(5.0f, 0.5f);
    Quarter(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenerTest, SpeedBasedMoveRetargetedEveryFrameStillArrives) {
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    Engine::Transform& transform = ball.GetTransform();
    const auto move = TransformTweens::Move(transform, glm::vec3(1.0f, 0.0f, 0.0f), 1.0f)
                          .SetSpeedBased()
                          .SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        engine.Frame(0.25);
        // Retargeting restarts the tween from where the ball is. At a fixed speed of 1 that costs
        // no progress, so each frame still adds 0.25, whereas a fixed duration would stretch the
        // trip each time.
        move.ChangeEndValue(glm::vec3(2.0f, 0.0f, 0.0f), true);
    }
    EXPECT_NEAR(transform.Position().x, 1.0f, NEAR);  // one unit in one second, whatever the retargets
    for (int i = 0; i < 4; ++i) {
        engine.Frame(0.25);
    }
    EXPECT_NEAR(transform.Position().x, 2.0f, NEAR);
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
