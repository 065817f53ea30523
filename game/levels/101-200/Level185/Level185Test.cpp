/*
 * Feeds the level a simulated camera brightness and checks when its circle grows, shrinks and
 * wins. InARoom sets the brightness before boot, so the level sees it from its first frame; the
 * tests then change it on the running device. The last test watches every frame through a hook,
 * because the growth it times could begin while the level is still opening.
 */
#include "game/levels/101-200/Level185/Level185.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/app/FrameLoop.h"
#include "engine/device/DeviceState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level185;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 185;

Level185& LevelOf() {
    return Plumwick::Testing::TheComponent<Level185>();
}

// The level seeing a room of brightness `room` from the start.
LevelHarness::Options InARoom(float room) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [room](Engine::DeviceState& device) { device.cameraLuma = room; };
    return options;
}

struct CoverCase {
    const char* name;
    float room;
    // What the camera sees once the start delay has passed.
    float covered;
    bool wins;
};

TEST(Level185Test, ACoveredLensWinsInSecondsAndAnUnchangedOrBarelyDimmedRoomDoesNot) {
    // The scene uses a cover threshold of 0.15 and a drop of 0.35. From 0.9 to 0.5 wins by the
    // drop of 0.4 alone, from 0.3 to 0.1 by the threshold alone, and from 0.3 to 0.2 meets
    // neither.
    const CoverCase cases[] = {
        {"a finger on the lens in a lit room", 0.6f, 0.03f, true},
        {"a bright room dimmed by more than the drop", 0.9f, 0.5f, true},
        {"a dim room: below the cover threshold", 0.3f, 0.1f, true},
        {"a dim room barely dimmed", 0.3f, 0.2f, false},
        {"a lit room unchanged", 0.6f, 0.6f, false},
        {"the lens covered all along: the threshold alone", 0.05f, 0.05f, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness harness(InARoom(c.room));
        ASSERT_TRUE(harness.LevelOpen());
        // Longer than the two second delay, so the room's own brightness is stored before the lens
        // is covered.
        harness.RunFor(2.5);
        harness.Device().cameraLuma = c.covered;
        if (c.wins) {
            // The success flow shows its advertisement before it reports the end.
            EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
        } else {
            // Eight seconds is twice what a covered lens needs to win, so a slow growth would show
            // up too.
            EXPECT_FALSE(harness.RunUntilFinished(8.0).has_value());
            EXPECT_FLOAT_EQ(LevelOf().CircleScale(), LevelOf().initialScale);
        }
    }
}

TEST(Level185Test, ALensCoveredFromTheStartIsTheRoomAndUncoveringShrinksTwiceAsFastToTheStart) {
    LevelHarness harness(InARoom(0.02f));
    ASSERT_TRUE(harness.LevelOpen());
    Level185& level = LevelOf();
    // Opening the level has already used part of the start delay, so the rest of it and some
    // growth fit into this time.
    harness.RunFor(1.5);
    // The room was read covered, so only the cover threshold tells.
    EXPECT_NEAR(level.EnvironmentLuma(), 0.02f, 0.005f);
    const float grown = level.CircleScale();
    EXPECT_GT(grown, level.initialScale);
    EXPECT_LT(grown, level.winScale);

    harness.Device().cameraLuma = 0.6f;
    harness.RunFor(0.5);
    const float shrunk = level.CircleScale();
    EXPECT_LT(shrunk, grown);
    // Growth is 0.6 per second, so half a second of it would be 0.3. Shrinking at 1.2 could undo
    // up to 0.6, which leaves room for the smoothed reading to rise above the threshold first.
    EXPECT_GT(grown - shrunk, level.growSpeedPerSecond * 0.5f) << "faster than it grew";
    harness.RunFor(3.0);
    EXPECT_FLOAT_EQ(level.CircleScale(), level.initialScale) << "never below its start";
    EXPECT_FLOAT_EQ(harness.Get("BlackCircle").GetTransform().LocalScale().x, level.initialScale);
    EXPECT_FALSE(harness.RunUntilFinished(0.1).has_value());
}

// When the level's scene opened, whether the level has started, and when its circle first grew
// after that, seen once a frame.
struct GrowthWatch {
    // A negative time means the event has not been seen yet.
    double openedAt = -1.0;
    bool started = false;
    double grewAt = -1.0;
};

TEST(Level185Test, ALensCoveredFromTheStartGrowsNothingForTheFirstTwoSeconds) {
    auto watch = std::make_shared<GrowthWatch>();
    Engine::FrameLoop::HookId hook = 0;
    LevelHarness::Options options = InARoom(0.02f);
    // Registered before boot so that no frame of the opening is missed.
    options.beforeBoot = [watch, &hook] {
        hook = Engine::FrameLoop::AddHook(Engine::FrameStage::Tweens, [watch] {
            const Level185* level = Engine::FindObjectOfType<Level185>();
            if (level == nullptr || watch->grewAt >= 0.0) {
                return;
            }
            const double now = Engine::Time::TimeSinceStart();
            if (watch->openedAt < 0.0) {
                watch->openedAt = now;
            }
            // Its start sets the delay running; before that the circle has its built scale.
            watch->started = watch->started || level->StartDelayRemaining() > 0.0f;
            // Without the started flag the first frame could pass for growth: _circleScale is 1
            // until Start runs, above the initial 0.8.
            if (watch->started && level->CircleScale() > level->initialScale) {
                watch->grewAt = now;
            }
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(harness.FramesUntil([&] { return watch->grewAt >= 0.0; }, 120));
    // The hook belongs to the frame loop and not to this test, so it has to be removed by hand.
    Engine::FrameLoop::RemoveHook(hook);
    const double waited = watch->grewAt - watch->openedAt;
    EXPECT_GE(waited, LevelOf().startDelay) << "covered all along, yet still for the start delay";
    EXPECT_LT(waited, LevelOf().startDelay + 0.2) << "then it grows at once";
    EXPECT_NEAR(LevelOf().EnvironmentLuma(), 0.02f, 0.005f) << "the room was read once the delay ended";
}

}  // namespace
