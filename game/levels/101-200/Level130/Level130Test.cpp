/*
 * Checks the level's rule on its own and then plays the built scene through a harness that drags,
 * shakes and advances time. The helpers act on the open level, while the tests read its public
 * state to see what a throw, a landing or a failed attempt did. Waits are tied to the level's
 * timings: boxes settle first, a shake locks the beam for a while, and a failed attempt holds the
 * level locked until the reset ends. Changing those durations can therefore break a test whose
 * rule still holds.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level130/Level130.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level130;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::Shake;
using Plumwick::Testing::UPRIGHT;
using Event = Level130::AttemptEvent;
using Outcome = Level130::AttemptOutcome;
using State = Level130::BoxState;

constexpr int LEVEL_ID = 130;
// Far past either stop: the beam ends at the stop.
constexpr float FAR_RIGHT = 3.0f;
constexpr float FAR_LEFT = -3.0f;
// Bounds the loop, so a box that never arrives fails the test instead of hanging it.
constexpr int MAX_SHAKES = 25;

// Needs an open level, which is why the tests assert LevelOpen before they call it.
Level130& LevelOf() {
    return Plumwick::Testing::TheComponent<Level130>();
}

// Looks objects up by the names given in the scene builder, so renaming one there breaks the
// lookup here.
glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// A jolt of 2.5 g sideways over two frames: the detector fires on both, the level takes one.
void Jolt(LevelHarness& harness) {
    Shake(harness, UPRIGHT, 2.5f);
}

// Shakes a quarter second apart until `done` holds; whether it did.
template <class Done>
bool ShakeUntil(LevelHarness& harness, Done done) {
    // The condition is tested before each jolt, so no further jolt is given once it is seen to
    // hold. The quarter second between jolts is longer than the level's shakeCooldown of 0.18.
    for (int shake = 0; shake < MAX_SHAKES && !done(); ++shake) {
        Jolt(harness);
        harness.RunFor(0.25);
    }
    // Gives a box thrown by the last jolt up to two more seconds to finish its fall.
    return RunUntil(harness, done, 2.0);
}

// Grabs the beam by its middle and pulls it toward the world x, then lets go once it settled.
void SlideBeamTo(LevelHarness& harness, float x) {
    const glm::vec3 from = PositionOf(harness, "Beam");
    // Taking hold at the middle leaves no offset between finger and beam, so the beam's middle
    // heads for the x that was asked for. The y stays the same because the track is level.
    harness.DragThrough({from, {x, from.y, 0.0f}});
    harness.RunFor(0.3);
}

TEST(Level130Rule, JudgesEachBinKillZoneAndGapEvent) {
    const struct {
        Event event;
        State state;
        // Counts as they stand before the event: a box entering the left bin at 0 and 1 solves the
        // level, while at 1 and 0 it finds the bin full and fails.
        int left;
        int right;
        Outcome expected;
    } cases[] = {
        {Event::EnterLeft, State::OnBeam, 0, 0, Outcome::Landed},
        {Event::EnterLeft, State::OnBeam, 0, 1, Outcome::Solved},
        {Event::EnterLeft, State::OnBeam, 1, 0, Outcome::Failed},
        {Event::EnterLeft, State::InLeft, 1, 0, Outcome::Ignored},
        {Event::EnterLeft, State::InRight, 0, 1, Outcome::Ignored},
        {Event::EnterLeft, State::Dead, 0, 0, Outcome::Ignored},
        {Event::EnterRight, State::OnBeam, 0, 0, Outcome::Landed},
        {Event::EnterRight, State::OnBeam, 1, 0, Outcome::Solved},
        {Event::EnterRight, State::OnBeam, 1, 1, Outcome::Failed},
        {Event::EnterRight, State::InLeft, 1, 0, Outcome::Ignored},
        {Event::EnterKillZone, State::OnBeam, 0, 0, Outcome::Failed},
        {Event::EnterKillZone, State::InLeft, 1, 0, Outcome::Failed},
        {Event::EnterKillZone, State::InRight, 1, 1, Outcome::Failed},
        {Event::EnterKillZone, State::Dead, 0, 0, Outcome::Ignored},
        {Event::StillInGap, State::OnBeam, 0, 0, Outcome::Failed},
        {Event::StillInGap, State::OnBeam, 1, 0, Outcome::Failed},
        {Event::StillInGap, State::InRight, 0, 1, Outcome::Ignored},
        {Event::StillInGap, State::Dead, 0, 0, Outcome::Ignored},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level130::Judge(c.event, c.state, c.left, c.right), c.expected)
            << static_cast<int>(c.event) << " " << static_cast<int>(c.state) << " " << c.left << c.right;
    }
}

// The parameter is the locale the level is opened in.
class Level130Solve : public ::testing::TestWithParam<const char*> {};

// Throws go toward the beam's right end, so box 2 leaves first and box 1 next. At the right stop
// that end hangs over the right bin, at the left stop over the left bin, and sliding between the
// throws sends one box into each.
TEST_P(Level130Solve, OneBoxShakenIntoEachBinFromEitherEndOfTheTrack) {
    LevelHarness::Options options = HeldAt(UPRIGHT, LEVEL_ID);
    options.locale = GetParam();
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level130& level = LevelOf();

    SlideBeamTo(harness, FAR_RIGHT);
    // MaxAxis can be compared with a world x because the track is horizontal. The drag aims at 3.0
    // and the beam stops at -0.2.
    EXPECT_NEAR(PositionOf(harness, "Beam").x, level.MaxAxis(), 0.01f) << "the beam stops at its limit";
    ASSERT_TRUE(ShakeUntil(harness, [&] { return level.RightCount() == 1; }));
    EXPECT_EQ(level.boxes[2].state, State::InRight);
    EXPECT_EQ(level.LeftCount(), 0);
    EXPECT_FALSE(level.IsLocked()) << "one bin filled is no win yet";

    // Outlasts the half second for which a shake locks the beam; a drag begun sooner could be
    // ignored.
    harness.RunFor(0.6);
    SlideBeamTo(harness, FAR_LEFT);
    EXPECT_NEAR(PositionOf(harness, "Beam").x, level.MinAxis(), 0.01f);
    ASSERT_TRUE(ShakeUntil(harness, [&] { return level.LeftCount() == 1; }));
    EXPECT_EQ(level.boxes[1].state, State::InLeft);
    // The third box stays behind: solving takes one box in each bin, not all three.
    EXPECT_EQ(level.boxes[0].state, State::OnBeam);
    EXPECT_TRUE(level.IsLocked());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The same drags and positions must work in a right-to-left language, so the playfield may not be
// mirrored with the text.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level130Solve, ::testing::Values("en", "ar"));

TEST(Level130Test, AJoltHeldOverSeveralFramesThrowsTheBoxesOnce) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level130& level = LevelOf();
    const Engine::Rigidbody2D& body = *level.boxes[1].rb.Get();
    // Only a box counted as on the beam is thrown, so the velocity checks below would mean nothing
    // without this.
    ASSERT_TRUE(level.boxes[1].isOnBeam);

    // The reading stays in place until it is set back, so all three frames see the same jolt.
    harness.Device().acceleration = UPRIGHT + glm::vec3(2.5f, 0.0f, 0.0f);
    harness.Frames(3);
    harness.Device().acceleration = UPRIGHT;
    EXPECT_GT(body.Velocity().x, 0.0f) << "thrown toward the beam's right end";
    // The bound is 0.9 * 1.2 = 1.08; two impulses on a body of mass 1 would add up to about 1.8.
    EXPECT_LT(body.Velocity().x, level.shakeSideImpulse * 1.2f) << "one impulse, not three";
    EXPECT_TRUE(level.IsBeamLocked());
}

TEST(Level130Test, AFingerLiftedWhileTheBeamIsLockedAfterAShakeLeavesTheDragOn) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level130& level = LevelOf();
    const glm::vec3 beamStart = PositionOf(harness, "Beam");

    // Pressed without a release, so the finger is still down when the jolt comes.
    harness.Press(harness.ScreenPointOfWorld(beamStart));
    harness.Frames(2);
    ASSERT_TRUE(level.IsDraggingBeam());
    EXPECT_EQ(level.boxes[1].rb->BodyType(), Engine::RigidbodyType2D::Kinematic)
        << "carried boxes ride along";
    const glm::vec3 carriedAt = level.boxes[1].tr->Position();
    Jolt(harness);
    EXPECT_TRUE(level.IsBeamLocked());
    EXPECT_EQ(level.boxes[1].rb->Velocity(), glm::vec2(0.0f)) << "a carried box takes no throw";
    EXPECT_LT(glm::distance(level.boxes[1].tr->Position(), carriedAt), 0.001f);
    harness.Release(harness.ScreenPointOfWorld(beamStart));
    // Waits past the end of the lock, so the checks below show that the drag outlives it and is
    // not merely awaiting the unlock.
    harness.RunFor(0.6);
    EXPECT_TRUE(level.IsDraggingBeam()) << "the release fell in the locked half second";
    EXPECT_EQ(level.boxes[1].rb->BodyType(), Engine::RigidbodyType2D::Kinematic);

    // A press far from the beam now moves it, until the next release.
    const glm::vec3 away{beamStart.x - 0.5f, -1.5f, 0.0f};
    // The hold taken at the beam's middle still applies, so the middle follows the finger's x:
    // from the start it goes 0.5 left and then 0.6 right, ending 0.1 to the right of where it
    // began.
    harness.DragThrough({away, {away.x + 0.6f, away.y, 0.0f}}, 0.02f);
    harness.RunFor(0.3);
    EXPECT_NEAR(PositionOf(harness, "Beam").x, beamStart.x + 0.1f, 0.05f);
    // This release came with the beam unlocked, so it ends the drag and gives the boxes back to
    // the physics.
    EXPECT_FALSE(level.IsDraggingBeam());
    EXPECT_EQ(level.boxes[1].rb->BodyType(), Engine::RigidbodyType2D::Dynamic);
}

// Everything back where the level began, with the bins empty and play open again.
void ExpectTheStartIsBack(LevelHarness& harness, const glm::vec3& beamStart) {
    const Level130& level = LevelOf();
    EXPECT_FALSE(level.IsLocked());
    EXPECT_FALSE(level.IsResetting());
    EXPECT_EQ(level.LeftCount(), 0);
    EXPECT_EQ(level.RightCount(), 0);
    EXPECT_LT(glm::distance(PositionOf(harness, "Beam"), beamStart), 0.01f);
    for (const Level130::BoxPiece& box : level.boxes) {
        EXPECT_EQ(box.state, State::OnBeam);
        // A box that left the beam has to be parented to it again, or it would not ride along in
        // the next attempt.
        EXPECT_EQ(box.tr->Parent(), level.beam.Get());
        EXPECT_LT(glm::distance(box.tr->Position(), box.startPos), 0.02f) << box.tr->Name();
        EXPECT_EQ(box.rb->BodyType(), Engine::RigidbodyType2D::Dynamic);
    }
}

TEST(Level130Test, ASecondBoxInTheSameBinSlidesEverythingBack) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const Level130& level = LevelOf();
    const glm::vec3 beamStart = PositionOf(harness, "Beam");
    // Drops the sounds played so far, so the counts below start from zero.
    Engine::Audio::Silent().ClearRecord();

    SlideBeamTo(harness, FAR_RIGHT);
    ASSERT_TRUE(ShakeUntil(harness, [&] { return level.RightCount() == 1; }));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.thud_Place_Set_SFX).size(), 1u);
    // The lock is short: resetDelay and resetMoveDuration add up to 0.12 + 0.25 = 0.37 seconds.
    // ShakeUntil looks about every quarter second, which is often enough to see it; a much shorter
    // reset could slip between two looks.
    ASSERT_TRUE(ShakeUntil(harness, [&] { return level.IsLocked(); }));
    EXPECT_EQ(level.boxes[1].state, State::OnBeam) << "the second box was turned away, not landed";
    ASSERT_TRUE(RunUntil(
        harness, [&] { return !level.IsLocked(); }, 1.0));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.wrong_Shake_SFX).size(), 1u);
    ExpectTheStartIsBack(harness, beamStart);
    // A failed attempt does not finish the level, so no status arrives.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level130Test, ABoxLyingStillInTheGapFailsAfterASecondAndTheStartComesBack) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level130& level = LevelOf();
    const glm::vec3 beamStart = PositionOf(harness, "Beam");

    // The beam's right end starts over the gap.
    ASSERT_TRUE(ShakeUntil(harness, [&] { return level.boxes[2].inStuckZone; }));
    // Entering the gap is no failure in itself; the box must first lie still there for
    // stuckStillDuration.
    EXPECT_FALSE(level.IsLocked());
    // Three seconds cover the rest of the fall and the full second of lying still.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return level.IsLocked(); }, 3.0));
    // Read while the level is still locked, before the start is back.
    EXPECT_GE(level.boxes[2].stuckStillTime, level.stuckStillDuration);
    EXPECT_EQ(level.RightCount() + level.LeftCount(), 0);

    ASSERT_TRUE(RunUntil(
        harness, [&] { return !level.IsLocked(); }, 1.0));
    ExpectTheStartIsBack(harness, beamStart);
    // Play is open again: the beam moves.
    SlideBeamTo(harness, FAR_RIGHT);
    EXPECT_NEAR(PositionOf(harness, "Beam").x, level.MaxAxis(), 0.01f);
}

}  // namespace
