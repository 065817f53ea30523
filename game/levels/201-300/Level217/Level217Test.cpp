/*
 * Plays the level through a test harness: taps on balls and arrows go in, and the lane layout,
 * level state, sounds, haptics and object positions are read back. Opened prepares the boot
 * options and can slip in a change to the level before it loads, and Arrangement turns the two
 * lanes into six numbers, so that a whole layout is compared in one line. The tests wait in game
 * time between a tap and its check, because balls and train need frames to arrive. They cover the
 * winning run, a crash on either track, a crash during a ball's crossing, and a tap towards a full
 * lane.
 */
#include "game/levels/201-300/Level217/Level217.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level217;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Side = Level217::Side;

constexpr int LEVEL_ID = 217;
constexpr const char* POOF = "45_Poof_Explosion_Pop";
constexpr const char* WHISTLE = "217_Train_Whistle";
constexpr int BALLS = 4;

Level217& LevelOf() {
    return Plumwick::Testing::TheComponent<Level217>();
}

// The scene as built, with a test's change to the level before it loads.
LevelHarness::Options Opened(std::function<void(Level217&)> change = {}) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // With no change given, the options keep their own boot steps and the scene registered for the
    // level stays in place.
    if (change) {
        // Both lambdas capture the change by value because they run after this function has
        // returned, when a reference to the parameter would dangle.
        options.beforeBoot = [change] {
            Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(
                LEVEL_ID, [change](Engine::Scene& scene) {
                    // The scene is built first, as the level component must exist before it can be
                    // found and changed.
                    Plumwick::Levels::BuildLevel217Scene(scene);
                    change(*Engine::FindObjectOfType<Level217>());
                });
        };
    }
    return options;
}

// Which ball (1-based, 0 for none) sits in each slot, left lane then right lane, top first.
std::array<int, 6> Arrangement() {
    std::array<int, 6> result{};
    for (int slot = 0; slot < 3; ++slot) {
        for (const Side side : {Side::Left, Side::Right}) {
            const Level217::Ball* ball = LevelOf().BallAt(side, slot);
            // The left lane fills indices 0 to 2 and the right lane 3 to 5, so the bottom slot on
            // the right (slot 2) lands at index 5.
            const size_t at = static_cast<size_t>((side == Side::Left ? 0 : 3) + slot);
            // The number is read from the object's name: "Ball3" without its first four characters
            // leaves "3". A ball named without a number there would make stoi throw.
            result[at] = ball == nullptr ? 0 : std::stoi(ball->name.substr(4));
        }
    }
    return result;
}

// Three balls on the left and one at the top right, which leaves two free slots in the right lane.
// The crash tests expect to return to exactly this layout.
constexpr std::array<int, 6> START{1, 2, 3, 4, 0, 0};

void TapBallAndSettle(LevelHarness& harness, int ball) {
    harness.Tap("Ball" + std::to_string(ball));
    // A second of game time lets the crossing end, so that positions as well as slots can be
    // checked afterwards.
    harness.RunFor(1.0);
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Compares x and y only; a difference in depth does not count.
void ExpectAt(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Level217, ClearingBothTopSlotsLetsTheTrainRunTheRightTrackToTheEnd) {
    LevelHarness harness(Opened());
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    EXPECT_EQ(Arrangement(), START);

    // Each tapped ball drops into the other lane's bottom slot; the lanes close up and make room.
    TapBallAndSettle(harness, 1);
    // Ball 1 leaves the top left for the bottom right, while balls 2, 3 and 4 keep their slots.
    EXPECT_EQ(Arrangement(), (std::array<int, 6>{0, 2, 3, 4, 0, 1}));
    ExpectAt(PositionOf(harness, "Ball1"), PositionOf(harness, "RightSlot3"));
    TapBallAndSettle(harness, 4);
    // Ball 4 needs the bottom left slot, so balls 2 and 3 each move up one, and the right lane
    // keeps only ball 1.
    EXPECT_EQ(Arrangement(), (std::array<int, 6>{2, 3, 4, 0, 0, 1}));
    ExpectAt(PositionOf(harness, "Ball2"), PositionOf(harness, "LeftSlot1"));
    TapBallAndSettle(harness, 2);
    // Ball 2 takes the bottom right slot that ball 1 held, which pushes ball 1 up to the middle.
    // Both top slots are now empty.
    EXPECT_EQ(Arrangement(), (std::array<int, 6>{0, 3, 4, 0, 1, 2}));
    // Three taps must give more than three light impacts, so one impact per tap is not enough to
    // pass.
    EXPECT_GT(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    EXPECT_EQ(LevelOf().CurrentState(), Level217::State::Idle);

    harness.Tap("RightArrow");
    EXPECT_EQ(LevelOf().CurrentState(), Level217::State::VehicleMoving);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHISTLE).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    // Ten seconds is the longest wait for the finish; the run ends with a success and, as checked
    // next, without a single explosion sound.
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(POOF).empty());
}

struct Crash {
    const char* name;
    const char* arrow;
    // 1-based: the first ball on that side's track.
    int ball;
};

class Level217CrashTest : public ::testing::TestWithParam<Crash> {};

TEST_P(Level217CrashTest, TheFirstBallOnTheTrackExplodesAndEverythingGoesBack) {
    const Crash& crash = GetParam();
    LevelHarness harness(Opened());
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 head = PositionOf(harness, "Segment1");
    harness.Tap(crash.arrow);
    // Stops at the first frame in which the train is no longer moving, so the checks below see the
    // crash before anything is put back. If 120 frames pass without a crash, the state is still
    // VehicleMoving and the next assertion fails.
    harness.FramesUntil([] { return LevelOf().CurrentState() != Level217::State::VehicleMoving; }, 120);
    ASSERT_EQ(LevelOf().CurrentState(), Level217::State::Resolving);
    for (int i = 0; i < BALLS; ++i) {
        // Exactly one ball may be gone. The index counts from 0 and the crash's ball from 1, hence
        // the added one.
        EXPECT_EQ(LevelOf().balls[static_cast<size_t>(i)].isGone, i + 1 == crash.ball) << "ball " << i + 1;
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(POOF).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(harness.Get("FailRing").ActiveSelf());
    // A short wait that lets the tint appear but ends well before the reset is expected to be
    // over.
    harness.RunFor(0.15);
    const Engine::Color tint = harness.Get("Segment2").GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_GT(tint.r, tint.b) << "the train shows the fail colour";

    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf().CurrentState(), Level217::State::Idle);
    EXPECT_FALSE(LevelOf().Locked());
    EXPECT_EQ(Arrangement(), START);
    for (int i = 0; i < BALLS; ++i) {
        EXPECT_FALSE(LevelOf().balls[static_cast<size_t>(i)].isGone);
        // The scale is checked besides the flag, because a ball could be back in its slot and
        // still have the wrong size.
        EXPECT_NEAR(harness.Get("Ball" + std::to_string(i + 1)).GetTransform().LocalScale().x, 0.6f, 1e-3f);
    }
    ExpectAt(PositionOf(harness, "Segment1"), head);
    EXPECT_FALSE(harness.FinishStatus().has_value());
    // Input is back: a tap moves a ball again.
    TapBallAndSettle(harness, 1);
    // Compares addresses, so it must be the very same ball object that now holds the bottom right
    // slot.
    EXPECT_EQ(LevelOf().BallAt(Side::Right, 2), &LevelOf().balls[0]);
}

// In the starting layout the right track holds only ball 4, while the left track holds three
// balls, of which the train meets the lowest, ball 3, first.
INSTANTIATE_TEST_SUITE_P(Tracks, Level217CrashTest,
                         ::testing::Values(Crash{"RightTrackAtTheStart", "RightArrow", 4},
                                           Crash{"LeftTrackAlways", "LeftArrow", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level217, AResetThatCutsATransferShortLeavesEveryBallTappable) {
    // A slow crossing, so the crash comes while the ball is still on its way.
    LevelHarness harness(Opened([](Level217& level) { level.travelDuration = 3.0f; }));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Ball1");
    // No time is run after the ball's tap, so the train sets off while ball 1 has most of its
    // three-second crossing ahead.
    harness.Tap("LeftArrow");
    harness.FramesUntil([] { return LevelOf().balls[2].isGone; }, 120);
    ASSERT_TRUE(LevelOf().balls[2].isGone) << "the train meets the bottom-left ball";
    // The wait is much shorter than the crossing, so ball 1 can be back only if the reset moved
    // it, not because a transfer ran its course.
    harness.RunFor(0.8);
    ASSERT_EQ(LevelOf().CurrentState(), Level217::State::Idle);
    EXPECT_EQ(Arrangement(), START);
    ExpectAt(PositionOf(harness, "Ball1"), PositionOf(harness, "LeftSlot1"));
    for (int i = 0; i < BALLS; ++i) {
        const auto* toucher =
            harness.Get("Ball" + std::to_string(i + 1)).GetComponent<Plumwick::Tools::Toucher>();
        // Both the toucher's own flag and the component's enabled state are needed, since either
        // one alone could leave a ball deaf to taps.
        EXPECT_TRUE(toucher->isActive && toucher->Enabled()) << "ball " << i + 1;
    }
    harness.Tap("Ball1");
    EXPECT_EQ(LevelOf().BallAt(Side::Right, 2), &LevelOf().balls[0]);
}

TEST(Level217, ATappedBallWhoseOtherLaneIsFullStays) {
    LevelHarness harness(Opened());
    ASSERT_TRUE(harness.LevelOpen());
    // Fill the right lane: three balls over, the fourth cannot follow.
    TapBallAndSettle(harness, 1);
    TapBallAndSettle(harness, 2);
    // Ball 4 stays at the top right with balls 1 and 2 below it, so the right lane has no free
    // slot left.
    EXPECT_EQ(Arrangement(), (std::array<int, 6>{0, 0, 3, 4, 1, 2}));
    const glm::vec3 before = PositionOf(harness, "Ball3");
    TapBallAndSettle(harness, 3);
    EXPECT_EQ(Arrangement(), (std::array<int, 6>{0, 0, 3, 4, 1, 2}));
    // The position is checked as well as the slot, so a ball that kept its slot but drifted away
    // would be noticed.
    ExpectAt(PositionOf(harness, "Ball3"), before);
    EXPECT_TRUE(harness.Get("Ball3Ring").ActiveSelf()) << "the tap still shows";
}

}  // namespace
