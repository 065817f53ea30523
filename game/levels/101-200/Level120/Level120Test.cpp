/*
 * Checks the height rule on its own and then plays the whole level in a harness with a simulated
 * device. The level tests set the camera height, let time run, and read the level's state, its
 * sounds and its haptics. Time matters as much as height, because the level ignores moves while it
 * calibrates, sweeps, pauses or resets; each run length is chosen to land inside or just past one
 * of those spans. Further tests cover missing or late tracking, leaving the level, and AR fields
 * left empty.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/ArSession.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/101-200/Level120/Level120.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"
#include "tests/support/WithoutArFields.h"

namespace {

using Engine::ArSessionState;
using Plumwick::Levels::Level120;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Move = Level120::Move;

constexpr int LEVEL_ID = 120;
constexpr const char* FILL_SFX = "10_Chime_Button";
constexpr const char* FAIL_SFX = "45_Poof_Explosion_Pop";
// Heights in metres that binary floats hold exactly, so the limits are met on the dot.
constexpr float START = 1.0f;

TEST(Level120Rules, AnArrowNeedsAQuarterMetreItsWayAndFailsPastFifteenCentimetresAgainst) {
    using D = Level120::ArrowDirection;
    // The cases sit in pairs on either side of each limit. At 0.25 the arrow is done and at 0.2499
    // it is not, while 0.15 the wrong way is still allowed and 0.1501 is not. The larger moves
    // show that overshooting the right way does no harm.
    const struct {
        D direction;
        float dy;
        Move expected;
    } cases[] = {
        {D::Up, 0.25f, Move::Completed},    {D::Up, 0.2499f, Move::Waiting},
        {D::Up, 0.6f, Move::Completed},     {D::Up, -0.15f, Move::Waiting},
        {D::Up, -0.1501f, Move::Wrong},     {D::Up, 0.0f, Move::Waiting},
        {D::Down, -0.25f, Move::Completed}, {D::Down, -0.2499f, Move::Waiting},
        {D::Down, 0.15f, Move::Waiting},    {D::Down, 0.1501f, Move::Wrong},
        {D::Down, -1.0f, Move::Completed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level120::JudgeMove(c.direction, c.dy, 0.25f, 0.15f), c.expected)
            << (c.direction == D::Up ? "up " : "down ") << c.dy;
    }
}

Level120& LevelOf() {
    return Plumwick::Testing::TheComponent<Level120>();
}

// Keeps x and z at the values Tracking() starts with, so calls differ in height alone. The level
// sees the change only when frames run afterwards.
void SetHeight(LevelHarness& harness, float metres) {
    harness.Device().arCameraPosition = glm::vec3(0.2f, metres, -0.1f);
}

size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The index must be that of an existing arrow whose sprite is set, as neither is checked here.
const Engine::SpriteRenderer& FillOf(int index) {
    return *LevelOf()._arrows[static_cast<size_t>(index)].ArrowSprite.Get();
}

// Tracking is already on at boot, so InitializeAR goes straight to its calibration wait without
// polling.
LevelHarness::Options Tracking() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) {
        device.arState = ArSessionState::SessionTracking;
        device.arCameraPosition = glm::vec3(0.2f, START, -0.1f);
    };
    return options;
}

// Moves to the height and lets the sweep and the pause after it run out.
void MoveTo(LevelHarness& harness, float metres) {
    // The sweep takes 0.3 s and the pause 0.2 s, so 0.6 s leaves a margin of 0.1 s and the next
    // height is judged at once.
    SetHeight(harness, metres);
    harness.RunFor(0.6);
}

TEST(Level120Test, FollowingEveryArrowFillsThemAllAndWins) {
    LevelHarness harness(Tracking());
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Covers the 0.5 s calibration, after which the baseline is set and input is open.
    harness.RunFor(0.7);
    ASSERT_TRUE(LevelOf().IsTracking());
    ASSERT_TRUE(LevelOf().CanTakeInput());
    EXPECT_FLOAT_EQ(LevelOf().StartCameraPosition().y, START);
    EXPECT_FALSE(FillOf(1).GetSceneObject().ActiveSelf()) << "only the first arrow's fill waits for the mask";
    EXPECT_EQ(FillOf(0).MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);

    // Up, down, down, up; sideways drift changes nothing.
    MoveTo(harness, 1.25f);
    EXPECT_EQ(LevelOf().CurrentIndex(), 1);
    EXPECT_EQ(FillOf(0).MaskInteraction(), Engine::SpriteMaskInteraction::None) << "shown whole once swept";
    EXPECT_TRUE(FillOf(1).GetSceneObject().ActiveSelf());
    // The height stays at the new baseline while x and z change by more than a metre and nearly a
    // metre, so any sideways distance in the rule would show up here.
    harness.Device().arCameraPosition = glm::vec3(1.5f, 1.25f, 0.8f);
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf().CurrentIndex(), 1);
    MoveTo(harness, 1.0f);
    MoveTo(harness, 0.75f);
    EXPECT_EQ(LevelOf().CurrentIndex(), 3);
    SetHeight(harness, 1.0f);
    // Long enough for the last 0.3 s sweep, yet shorter than the sweep plus the 0.8 s wait before
    // Win, so the counts are read before the level is won.
    harness.RunFor(0.5);
    EXPECT_EQ(PlaysOf(FILL_SFX), 4u);
    EXPECT_EQ(PlaysOf(FAIL_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 4u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level120Test, MovingAgainstAnArrowFlashesItAndStartsAgainFromTheNewHeight) {
    LevelHarness harness(Tracking());
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.7);
    MoveTo(harness, 1.25f);
    ASSERT_EQ(LevelOf().CurrentIndex(), 1);
    // The second arrow points down: 15 cm up is allowed, a little more is not.
    SetHeight(harness, 1.25f + 0.15f);
    harness.RunFor(0.3);
    EXPECT_EQ(PlaysOf(FAIL_SFX), 0u);
    // Now 0.25 above the baseline of 1.25 and against a downward arrow, so the very next frame
    // fails it.
    SetHeight(harness, 1.5f);
    harness.Frames(1);
    EXPECT_EQ(PlaysOf(FAIL_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(LevelOf().IsLevelActive());
    // The fail colour takes 0.2 s to arrive, and the reset that removes it comes only 1.5 s after
    // the mistake.
    harness.RunFor(0.3);
    const Engine::Color red = FillOf(1).GetColor();
    EXPECT_NEAR(red.r, LevelOf()._failColor.r, 0.01f);
    EXPECT_NEAR(red.g, LevelOf()._failColor.g, 0.01f);

    // During the two seconds of the reset no move counts, a wrong one least of all.
    SetHeight(harness, 2.5f);
    // Brings the time since the mistake to about 1.6 s: past the reset at 1.5 s, but before input
    // opens at 2 s.
    harness.RunFor(1.3);
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(LevelOf().StartCameraPosition().y, 2.5f) << "the height at the reset is the new start";
    EXPECT_NEAR(FillOf(1).GetColor().r, LevelOf()._fillColor.r, 0.01f);
    EXPECT_FALSE(FillOf(1).GetSceneObject().ActiveSelf());
    // A metre below the new baseline, against the upward first arrow, would be a wrong move if it
    // were judged. At about 1.9 s the level is still closed.
    SetHeight(harness, 1.5f);
    harness.RunFor(0.3);
    EXPECT_EQ(PlaysOf(FAIL_SFX), 1u);
    EXPECT_FALSE(LevelOf().IsLevelActive());
    // The height has to return to the baseline before input opens, or the first active frame would
    // fail the arrow again.
    SetHeight(harness, 2.5f);
    harness.RunFor(0.2);
    EXPECT_TRUE(LevelOf().IsLevelActive());

    // The whole column again, from 2.5 m.
    for (const float height : {2.75f, 2.5f, 2.25f, 2.5f}) {
        // Every height is 0.25 from the one before, the first counted from the 2.5 baseline taken
        // at the reset.
        MoveTo(harness, height);
    }
    EXPECT_EQ(PlaysOf(FAIL_SFX), 1u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level120Test, MovesDuringTheSweepAreNotJudgedAndTheNextArrowCountsFromWhereItEnds) {
    LevelHarness harness(Tracking());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.7);
    SetHeight(harness, 1.25f);
    harness.Frames(2);
    // The index moves on only when the sweep ends, so 0 here shows that the mask is still moving.
    ASSERT_EQ(LevelOf().CurrentIndex(), 0) << "sweeping";
    // Far up against the next (downward) arrow while the mask sweeps.
    SetHeight(harness, 2.0f);
    // Measured from 1.25, where the first arrow was completed, this height would be 0.75 the wrong
    // way. The baseline is taken when the sweep ends, so the change is 0 and nothing fails.
    harness.RunFor(0.6);
    EXPECT_EQ(PlaysOf(FAIL_SFX), 0u);
    EXPECT_EQ(LevelOf().CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(LevelOf().StartCameraPosition().y, 2.0f);
    // A drop of 0.25 from the 2.0 baseline, although the phone is still well above where it began.
    MoveTo(harness, 1.75f);
    EXPECT_EQ(LevelOf().CurrentIndex(), 2);
}

// Only the skip is left when there is no tracking: unsupported, or not in time.
TEST(Level120Test, WithoutTrackingWithinTenSecondsTheLevelTakesNoInput) {
    // The two cases leave InitializeAR by different exits: unsupported ends it at once, while a
    // session that keeps initializing ends it at the ten-second timeout.
    const struct {
        const char* what;
        ArSessionState state;
    } cases[] = {{"unsupported", ArSessionState::Unsupported},
                 {"never tracking", ArSessionState::SessionInitializing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
        options.deviceAtBoot = [state = c.state](Engine::DeviceState& device) {
            device.arState = state;
            device.arCameraPosition = glm::vec3(0.0f, START, 0.0f);
        };
        LevelHarness harness(options);
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(10.5);
        // Tracking that arrives now changes nothing, because the routine that waits for it has
        // already ended.
        harness.Device().arState = ArSessionState::SessionTracking;
        harness.RunFor(1.0);
        // The same heights win the level when tracking is there, so the lack of progress comes
        // from the missing start alone.
        for (const float height : {1.25f, 1.0f, 0.75f, 1.0f}) {
            MoveTo(harness, height);
        }
        EXPECT_FALSE(LevelOf().IsTracking());
        EXPECT_EQ(LevelOf().CurrentIndex(), 0);
        EXPECT_EQ(PlaysOf(FILL_SFX), 0u);
        // An empty result means the level did not finish within the time given.
        EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
    }
}

TEST(Level120Test, TrackingThatBeginsLateButWithinTenSecondsStillCounts) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) {
        device.arState = ArSessionState::SessionInitializing;
        device.arCameraPosition = glm::vec3(0.0f, START, 0.0f);
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    // The harness hands the level over three seconds after its start: nine seconds in, then.
    harness.RunFor(6.0);
    EXPECT_FALSE(LevelOf().IsTracking());
    harness.Device().arState = ArSessionState::SessionTracking;
    // Up to 0.2 s may pass before the next poll sees the tracking, and calibration adds 0.5 s;
    // IsTracking turns true only after both.
    harness.RunFor(0.8);
    EXPECT_TRUE(LevelOf().IsTracking());
}

// The session belongs to the level: leaving it resets the session and switches it off.
TEST(Level120Test, LeavingTheLevelSwitchesTheArSessionOff) {
    LevelHarness harness(Tracking());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.7);
    ASSERT_TRUE(Engine::ArSession::IsEnabled());
    // A change of 0.1 reaches neither limit, so the level is left with no sweep or reset under
    // way.
    SetHeight(harness, 1.1f);
    Engine::Task<bool> start = Plumwick::GameServices::Instance()->LevelManager()->StartLevelAsync(1);
    // The frame limit turns a start that never completes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 600 && !start.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    ASSERT_TRUE(start.IsCompleted() && start.Result());
    harness.Frames(2);
    // Searches directly rather than through LevelOf, since finding nothing is the expected result.
    EXPECT_EQ(Engine::FindObjectOfType<Level120>(), nullptr);
    EXPECT_FALSE(Engine::ArSession::IsEnabled());
}

// Tracking from the start, with the level's AR fields cleared before it starts and, when
// `removeRig`, the objects that hold the session and the origin left out of the scene as well.
LevelHarness::Options TrackingWithoutArFields(bool removeRig) {
    // The device still reports tracking, so whatever changes in these tests comes from the scene
    // and not from the session state.
    return Plumwick::Testing::WithoutArFields<Level120>(Tracking(), LEVEL_ID,
                                                        Plumwick::Levels::BuildLevel120Scene, removeRig);
}

// With the rig still in the scene, the lookups in Start fill both fields and the level plays to a
// win as usual.
TEST(Level120Test, EmptyArFieldsAreFoundInTheScene) {
    LevelHarness harness(TrackingWithoutArFields(false));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.7);
    ASSERT_TRUE(LevelOf().IsTracking());
    for (const float height : {1.25f, 1.0f, 0.75f, 1.0f}) {
        MoveTo(harness, height);
    }
    EXPECT_EQ(PlaysOf(FILL_SFX), 4u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Start returns before it launches InitializeAR, so IsTracking stays false even though the device
// itself is tracking.
TEST(Level120Test, WithoutASessionAndAnOriginTheLevelTakesNoInput) {
    LevelHarness harness(TrackingWithoutArFields(true));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FALSE(Engine::ArSession::IsEnabled());
    harness.RunFor(1.0);
    for (const float height : {1.25f, 1.0f, 0.75f, 1.0f}) {
        MoveTo(harness, height);
    }
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
    EXPECT_EQ(PlaysOf(FILL_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
}

}  // namespace
