#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/levels/101-200/Level139/Level139.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level139;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 139;
// On the gauge's ring, in world units from its centre.
constexpr float RING_RADIUS = 1.8f;

float Fill(LevelHarness& harness) {
    return harness.Get("GaugeFill").GetComponent<Engine::Image>()->FillAmount();
}

// The screen point `degrees` clockwise from the top of the gauge.
glm::vec2 OnRing(LevelHarness& harness, float degrees) {
    const glm::vec3 centre = harness.Get("GaugeBackground").GetTransform().Position();
    const float radians = glm::radians(degrees);
    return harness.ScreenPointOfWorld(centre +
                                      RING_RADIUS * glm::vec3(std::sin(radians), std::cos(radians), 0.0f));
}

// Presses at `from` and moves the finger clockwise to `to` in steps of a few degrees, one frame each.
void DragAround(LevelHarness& harness, float from, float to) {
    harness.Press(OnRing(harness, from));
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 4.0f));
    for (int i = 1; i <= steps; ++i) {
        harness.MoveTo(
            OnRing(harness, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    }
}

TEST(Level139Test, DraggingTheArcsEndIntoTheRangeAndLettingGoWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FLOAT_EQ(Fill(harness), 0.15f);
    DragAround(harness, 54.0f, 324.0f);
    harness.RunFor(1.0);
    EXPECT_NEAR(Fill(harness), 0.9f, 0.005f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "only letting go is judged";
    harness.Release(OnRing(harness, 324.0f));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level139Test, TheAngleIsClockwiseFromTheTopAndThePressMustBeNearTheArcsEnd) {
    struct Angle {
        glm::vec2 offset;
        float degrees;
    };
    const Angle angles[] = {{{0, 10}, 0.0f},    {{10, 10}, 45.0f},  {{10, 0}, 90.0f},
                            {{0, -10}, 180.0f}, {{-10, 0}, 270.0f}, {{-10, 10}, 315.0f}};
    for (const Angle& a : angles) {
        EXPECT_NEAR(Level139::AngleAround({100, 100}, glm::vec2(100, 100) + a.offset), a.degrees, 1e-4f);
    }

    struct Grab {
        float pointer;
        float fill;
        bool grabs;
    };
    // The arc's end at 90 degrees (25 %, exact in binary), and across the top at 5 % and 97.5 %.
    const Grab grabs[] = {{115.0f, 0.25f, true}, {116.0f, 0.25f, false}, {65.0f, 0.25f, true},
                          {64.0f, 0.25f, false}, {355.0f, 0.05f, true},  {352.0f, 0.05f, false},
                          {15.0f, 0.975f, true}, {16.5f, 0.975f, false}};
    for (const Grab& g : grabs) {
        EXPECT_EQ(Level139::Grabs(g.pointer, g.fill, 25.0f), g.grabs) << g.pointer << " on " << g.fill;
    }

    // The same through presses around the arc's end where it rests at the time.
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const struct {
        float offset;
        bool grabs;
    } presses[] = {{26.5f, false}, {-26.5f, false}, {180.0f, false}, {24.5f, true}, {-24.5f, true}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.offset);
        const float before = Fill(harness);
        const glm::vec2 at = OnRing(harness, before * 360.0f + press.offset);
        harness.Press(at);
        EXPECT_EQ(TheComponent<Level139>().IsDragging(), press.grabs);
        harness.Release(at);
        harness.RunFor(1.0);
        EXPECT_FALSE(TheComponent<Level139>().IsDragging());
        if (press.grabs) {
            EXPECT_NEAR(Fill(harness) * 360.0f, before * 360.0f + press.offset, 0.1f)
                << "the fill goes where it was taken";
        } else {
            EXPECT_FLOAT_EQ(Fill(harness), before) << "a press that grabs nothing leaves the fill";
        }
    }
}

// The fill follows at its own pace and never wraps past the top.
TEST(Level139Test, TheFillEasesTowardTheFingerAndIsPinnedAtTheTop) {
    struct Step {
        float fill;
        float target;
        float dt;
        float expected;
    };
    const Step steps[] = {
        {0.15f, 90.0f, 0.05f, (54.0f + 36.0f * 0.5f) / 360.0f},  // half the way at 10 a second
        {0.15f, 90.0f, 0.2f, 0.25f},                             // at most all the way
        {0.95f, 10.0f, 0.1f, 1.0f},                              // across the top: pinned full
        {1.0f, 20.0f, 0.1f, 1.0f},
        {0.05f, 340.0f, 0.1f, 0.0f},  // backwards across the top: pinned empty
        {1.0f, 300.0f, 0.1f, 300.0f / 360.0f},
    };
    for (const Step& s : steps) {
        EXPECT_NEAR(Level139::SmoothedFill(s.fill, s.target, s.dt, 10.0f), s.expected, 1e-5f)
            << s.fill << " toward " << s.target;
    }

    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragAround(harness, 54.0f, 350.0f);
    harness.RunFor(1.0);
    float before = Fill(harness);
    for (float at = 354.0f; at <= 400.0f; at += 4.0f) {
        harness.MoveTo(OnRing(harness, at));
        const float now = Fill(harness);
        EXPECT_GE(now, before - 1e-4f) << "past the top at " << at;
        before = now;
    }
    EXPECT_FLOAT_EQ(Fill(harness), 1.0f);
    harness.Release(OnRing(harness, 40.0f));
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "a full gauge is past the range";
}

// The finger just inside the range does not win while the fill still lags below it.
TEST(Level139Test, ReleasingBeforeTheFillReachesTheRangeDoesNotWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragAround(harness, 54.0f, 290.0f);
    harness.RunFor(1.0);
    EXPECT_LT(Fill(harness), 0.85f);
    harness.MoveTo(OnRing(harness, 310.0f));
    EXPECT_GT(TheComponent<Level139>().TargetAngle(), 0.85f * 360.0f);
    EXPECT_LT(Fill(harness), 0.85f);
    harness.Release(OnRing(harness, 310.0f));
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_GE(Fill(harness), 0.85f) << "the fill goes on to the last target, with nobody holding it";

    // Grabbed again where it rests, it is let go as it is, inside the range.
    harness.Press(OnRing(harness, Fill(harness) * 360.0f));
    harness.Release(OnRing(harness, Fill(harness) * 360.0f));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
