/*
 * Plays the level as a player would, with drags, taps, shakes and the space key, and then reads
 * the level's public state along with the recorded sounds and haptics. The tests cover a win with
 * three boxes, a loss followed by a full reset, boxes sent back to their start, and a shake in the
 * middle of a drag. Waiting times are picked to fall between the level's own delays, so a change
 * to those delays calls for a look at the waits here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level105/Level105.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level105;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::Shake;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 105;
// Right under the ball, high in the drop area.
constexpr float UNDER_BALL_X = -1.0f;
// The box then spans 0.15 to 1.05, fully inside the drop area, which ends at 1.2, and clear of the
// ball's underside at 1.45.
constexpr float DROP_Y = 0.6f;
// Repeats a constant private to the scene builder, and BOX_HALF is half of its BOX_SIZE; change
// them together.
constexpr float WATER_TOP = -2.0f;
constexpr float BOX_HALF = 0.45f;
// Over the dry ledge at the pool's far side, and over open water away from the ball.
constexpr float OVER_SHELF_X = -2.4f;
// The box covers -0.65 to 0.25, so it falls between the ledge (-2.0) and the bank (0.6) without
// touching either.
constexpr float OVER_OPEN_WATER_X = -0.2f;

Level105& LevelOf() {
    return Plumwick::Testing::TheComponent<Level105>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Drags the box to the world point and lets go, then gives it time to land.
void DropBox(LevelHarness& harness, const std::string& box, float x, float y = DROP_Y) {
    harness.Drag(harness.ScreenPointOf(harness.Get(box)), harness.ScreenPointOfWorld({x, y, 0.0f}), 30);
    // Must outlast the whole fall, since callers check the resting place and IsLocked right
    // afterwards.
    harness.RunFor(2.5);
}

enum class Trigger { Accelerometer, SpaceKey };

// A jolt of 2.5 g sideways (6.25 + 1 squared g upright), or the space key.
void StartTheTest(LevelHarness& harness, Trigger trigger) {
    if (trigger == Trigger::SpaceKey) {
        harness.PressKey(static_cast<int>(Engine::KeyCode::Space));
        return;
    }
    // The 7.25 clears the level's threshold of 5.0 with room to spare. A jolt of 2.0 g would give
    // 4 + 1 = 5, right on the limit.
    Shake(harness, UPRIGHT, 2.5f);
}

class Level105Solve : public ::testing::TestWithParam<Trigger> {};

// The boxes come to rest with their tops near -3.5, -2.6 and -1.7, so only the third one breaks
// the surface at -2.0.
TEST_P(Level105Solve, ThreeBoxesStackedUnderTheBallKeepItDryAndWin) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const char* box : {"Box0", "Box1", "Box2"}) {
        DropBox(harness, box, UNDER_BALL_X);
        // Physics may nudge a box sideways as it lands on another, hence the loose tolerance.
        EXPECT_NEAR(PositionOf(harness, box).x, UNDER_BALL_X, 0.1f) << box;
    }
    for (const Level105::BoxData& box : LevelOf()._boxDatas) {
        EXPECT_TRUE(box.IsLocked);
        // Locked does not mean frozen: the body stays dynamic after landing.
        EXPECT_EQ(box.Rb->BodyType(), Engine::RigidbodyType2D::Dynamic);
    }
    EXPECT_GT(PositionOf(harness, "Box2").y + BOX_HALF, WATER_TOP) << "the top box stands out of the water";
    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    // Twice the half-second release delay, so a ball that had started to drop without a shake
    // would show by now.
    harness.RunFor(1.0);
    EXPECT_EQ(PositionOf(harness, "Ball"), ballStart) << "the ball waits for the shake";

    StartTheTest(harness, GetParam());
    // The flag is set by the shake at once, although the ball has not moved yet.
    EXPECT_TRUE(LevelOf().BallDropped());
    EXPECT_FALSE(LevelOf()._boxDatas[0].Dragger->isActive);
    harness.RunFor(0.3);
    EXPECT_EQ(PositionOf(harness, "Ball"), ballStart) << "held for half a second";
    // About 1.8 seconds after the shake and 1.3 after the release: the ball has landed, but the
    // check two seconds after the release is still ahead, so the level must be active and
    // unfinished.
    harness.RunFor(1.5);
    EXPECT_LT(PositionOf(harness, "Ball").y, ballStart.y - 1.0f);
    EXPECT_GT(PositionOf(harness, "Ball").y, WATER_TOP);
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(ShakeOrSpace, Level105Solve,
                         ::testing::Values(Trigger::Accelerometer, Trigger::SpaceKey));

TEST(Level105Test, TheBallInTheWaterSplashesFadesAndEverythingComesBack) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    DropBox(harness, "Box0", UNDER_BALL_X);
    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    const glm::vec3 boxStart = LevelOf()._boxDatas[0].StartPosition;
    // Cleared after the box has landed, so a splash made by the box is not counted and the single
    // play below belongs to the ball.
    Engine::Audio::Silent().ClearRecord();

    StartTheTest(harness, Trigger::Accelerometer);
    harness.RunFor(1.6);
    EXPECT_FALSE(LevelOf().IsLevelActive()) << "one box is too low: the ball reached the water";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().waterSplashSFX).size(), 1u);
    // Two seconds after the release the player bursts and fades.
    harness.RunFor(1.5);
    // About 3.1 seconds after the shake: 0.5 of delay, 2.0 until the check and 0.5 of fading have
    // all passed.
    EXPECT_LT(harness.Get("Ball").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.05f);
    // A loss does not finish the level; it resets in place and the player goes on.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.RunFor(1.6);
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_FALSE(LevelOf().BallDropped());
    EXPECT_NEAR(glm::length(PositionOf(harness, "Ball") - ballStart), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(PositionOf(harness, "Box0") - boxStart), 0.0f, 1e-3f);
    EXPECT_EQ(LevelOf()._ballRigidbody->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(LevelOf()._boxDatas[0].Dragger->isActive);
    // Slightly longer than FADE_SECONDS and SCALE_IN_SECONDS, both 0.5, so the ball is opaque and
    // the box is full size again.
    harness.RunFor(0.6);
    EXPECT_NEAR(harness.Get("Ball").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f, 1e-3f);
    EXPECT_EQ(harness.Get("Box0").GetTransform().LocalScale(), LevelOf()._boxDatas[0].StartScale);

    // The start is back: boxes drop and a shake tests again.
    DropBox(harness, "Box1", UNDER_BALL_X);
    EXPECT_TRUE(LevelOf()._boxDatas[1].IsLocked);
    StartTheTest(harness, Trigger::SpaceKey);
    EXPECT_TRUE(LevelOf().BallDropped());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level105Test, ABoxLetGoOutsideTheDropAreaJumpsBackAndABoxInTheWaterReturnsOnATap) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 start = PositionOf(harness, "Box0");
    Engine::Audio::Silent().ClearRecord();
    // Over the bank: the left edge of the box is at 1.35, well right of the drop area's edge at
    // 0.6.
    DropBox(harness, "Box0", 1.8f, 1.5f);
    // An exact match, because the box is put back on its start and does not fall or slide there.
    EXPECT_EQ(PositionOf(harness, "Box0"), start);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().waterSplashSFX).empty())
        << "no sound for a box sent back at once";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().boxReturnSFX).empty());

    DropBox(harness, "Box0", OVER_OPEN_WATER_X);
    // The reference stays good through the tap and the return, since the box list does not grow
    // during play.
    const Level105::BoxData& box = LevelOf()._boxDatas[0];
    ASSERT_TRUE(box.IsLocked);
    EXPECT_TRUE(box.OnWater);
    EXPECT_LT(PositionOf(harness, "Box0").y, WATER_TOP);
    harness.Tap("Box0");
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().boxReturnSFX).size(), 1u);
    EXPECT_FALSE(box.IsLocked);
    // Checked with no wait after the tap: the box is back in place at once, and only its size
    // takes time to recover.
    EXPECT_NEAR(glm::length(PositionOf(harness, "Box0") - start), 0.0f, 1e-3f);
    EXPECT_LT(harness.Get("Box0").GetTransform().LocalScale().x, box.StartScale.x) << "it grows back in";
    harness.RunFor(0.6);
    EXPECT_EQ(harness.Get("Box0").GetTransform().LocalScale(), box.StartScale);
    // Dragging on and tapping off is the state in which the box was built, so it can be used
    // again.
    EXPECT_TRUE(box.Dragger->isActive);
    EXPECT_FALSE(box.Toucher->isActive);

    // A box that landed out of the water keeps its place under a tap.
    DropBox(harness, "Box1", OVER_SHELF_X);
    const Level105::BoxData& dry = LevelOf()._boxDatas[1];
    ASSERT_TRUE(dry.IsLocked);
    EXPECT_FALSE(dry.OnWater);
    // It rests at about -1.6 + 0.45 = -1.15, with its underside 0.4 above the water.
    const glm::vec3 onShelf = PositionOf(harness, "Box1");
    EXPECT_GT(onShelf.y - BOX_HALF, WATER_TOP);
    harness.Tap("Box1");
    // Gives a tap that was wrongly accepted time to show its effect.
    harness.Frames(2);
    EXPECT_NEAR(glm::length(PositionOf(harness, "Box1") - onShelf), 0.0f, 1e-3f);
    EXPECT_TRUE(dry.IsLocked);
}

TEST(Level105Test, TheShakeCountsOnceAndFreezesABoxStillInTheFinger) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("Box0"));
    const glm::vec2 over = harness.ScreenPointOfWorld({UNDER_BALL_X, DROP_Y, 0.0f});
    harness.Press(from);
    // Moves in twenty steps, the last one exactly on the target, and leaves the finger down so
    // that the shake arrives in the middle of the drag.
    for (int i = 1; i <= 20; ++i) {
        harness.MoveTo(from + (over - from) * (static_cast<float>(i) / 20.0f));
    }
    StartTheTest(harness, Trigger::Accelerometer);
    harness.Release(over);
    // Shorter than the half-second hold, yet long enough for a box that had been dropped to begin
    // falling.
    harness.RunFor(0.3);
    const Level105::BoxData& box = LevelOf()._boxDatas[0];
    EXPECT_FALSE(box.IsFalling);
    EXPECT_EQ(box.Rb->BodyType(), Engine::RigidbodyType2D::Kinematic) << "no drop decision after the shake";
    StartTheTest(harness, Trigger::Accelerometer);
    StartTheTest(harness, Trigger::SpaceKey);
    // Three triggers, one start sound: those after the first are ignored.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().ballDropStartSFX).size(), 1u);
}

}  // namespace
