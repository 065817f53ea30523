/*
 * Plays the level through simulated touches and checks where the balls end up, which sounds and
 * haptics were played and whether the level finished. Flick makes one touch gesture, and Swipe
 * adds time for the slide to end. The tests cover the full solution, single swipes from the start,
 * a ball hitting another, a swipe during a slide, and the reset. Expected places are worked out by
 * Cell, which uses the scene's grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level173/Level173.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level173;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 173;
constexpr const char* WHOOSH_SFX = "173_Whoosh_Short";
constexpr const char* THUD_SFX = "173_Thud";
constexpr const char* SLIDE_SET_SFX = "173_Slide_Set";
// These two repeat the scene's grid values and have to change along with them.
constexpr float CELL = 0.9f;
constexpr float BOARD_Y = -0.6f;
// A ball stopped by a wall or a block rests this far short of the cell's face.
constexpr float TOLERANCE = 0.12f;

const glm::vec2 UP{0.0f, 1.0f};
const glm::vec2 DOWN{0.0f, -1.0f};
const glm::vec2 LEFT{-1.0f, 0.0f};
const glm::vec2 RIGHT{1.0f, 0.0f};

glm::vec3 Cell(int column, int row) {
    return {static_cast<float>(column) * CELL, BOARD_Y + static_cast<float>(row) * CELL, 0.0f};
}

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Tests compare this with absolute counts, so they rely on starting from zero plays.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// A short flick that starts on the ball; the finger stays down for a few frames.
void Flick(LevelHarness& harness, const std::string& ball, glm::vec2 direction) {
    // Read once, so the finger follows a straight line even after the ball starts to slide. Its
    // offsets are 0.15, 0.30, 0.45 and 0.60, which passes the swipe length of 0.3 set in the
    // scene.
    const glm::vec3 from = At(harness, ball);
    harness.Press(harness.ScreenPointOfWorld(from));
    for (int step = 1; step <= 4; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + glm::vec3(direction * (0.15f * step), 0.0f)));
    }
    harness.Release(harness.ScreenPointOfWorld(from + glm::vec3(direction * 0.6f, 0.0f)));
}

// A flick, then time for the longest slide across the board.
void Swipe(LevelHarness& harness, const std::string& ball, glm::vec2 direction) {
    Flick(harness, ball, direction);
    // Blue's way into its box is the yardstick: about 2.8 units at speed 8 take 0.35 s and the
    // glide 0.5 s, so 1 s also covers the moment the placed circle appears.
    harness.RunFor(1.0);
}

// Compares x and y; depth is ignored.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_LT(glm::length(glm::vec2(actual) - glm::vec2(expected)), TOLERANCE)
        << what << " at (" << actual.x << ", " << actual.y << "), expected near (" << expected.x << ", "
        << expected.y << ")";
}

// The largest change of a ball's scale from its own over the frames: its collision animation.
struct ScaleSwings {
    float red = 0.0f;
    float blue = 0.0f;
};

TEST(Level173Test, BlueOutOfTheWayThenEachBallIntoItsBoxWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);

    Swipe(harness, "BlueBall", LEFT);
    EXPECT_TRUE(harness.Get("BluePlacedCircle").ActiveSelf());
    EXPECT_FALSE(harness.Get("BlueBall").ActiveSelf()) << "the ball gives way to the box's circle";
    // Blue has left column 2, so red can go to the right wall and then down into its box.
    Swipe(harness, "RedBall", RIGHT);
    Swipe(harness, "RedBall", DOWN);
    Swipe(harness, "GreenBall", RIGHT);
    // Green's first swipe ends against the block in the column below its box, so one ball is still
    // loose.
    EXPECT_FALSE(harness.FinishStatus().has_value());
    Swipe(harness, "GreenBall", UP);
    // Counted before the level's end, which has effects of its own.
    EXPECT_EQ(Plays(WHOOSH_SFX), 5u);
    // Five swipes were accepted, but the two that ended against the wall and the block did not
    // enter a box, which leaves three.
    EXPECT_EQ(Plays(SLIDE_SET_SFX), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 3u);

    harness.RunFor(0.5);
    for (const char* colour : {"Red", "Blue", "Green"}) {
        EXPECT_TRUE(harness.Get(std::string(colour) + "PlacedCircle").ActiveSelf()) << colour;
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

// One swipe from the start: where it leaves the ball, and whether it thudded.
struct FirstSwipe {
    // Name without the "Ball" ending, which the test adds.
    const char* ball;
    glm::vec2 direction;
    glm::vec3 rest;
    bool thud;
    const char* why;
};

class Level173FirstSwipeTest : public ::testing::TestWithParam<FirstSwipe> {};

TEST_P(Level173FirstSwipeTest, TheBallSlidesUntilSomethingSolidStopsIt) {
    const FirstSwipe& swipe = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const std::string ball = std::string(swipe.ball) + "Ball";
    Swipe(harness, ball, swipe.direction);
    ExpectNear(At(harness, ball), swipe.rest, swipe.why);
    // Stopped in front of what it hit, not sunk into it.
    std::array<Engine::Collider2D*, 4> overlaps{};
    // The level stops a ball one skin, 0.02, before the surface, so no overlap may remain.
    EXPECT_EQ(harness.Get(ball).GetComponent<Engine::CircleCollider2D>()->OverlapCollider(
                  Engine::ContactFilter2D(), overlaps),
              0);
    EXPECT_EQ(Plays(THUD_SFX), swipe.thud ? 1u : 0u);
    EXPECT_EQ(Plays(SLIDE_SET_SFX), 0u) << "no box of another colour takes the ball";
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

// The 0.05 offsets are half a cell, 0.45, minus the ball's radius, 0.4. The skin makes the real
// shift 0.03, well within TOLERANCE. In the last case red has just that 0.03 to move and must
// still thud.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Level173FirstSwipeTest,
    ::testing::Values(FirstSwipe{"Red", RIGHT, Cell(2, 2) + glm::vec3(0.05f, 0.0f, 0.0f), true,
                                 "through the green box to the right wall"},
                      FirstSwipe{"Blue", DOWN, Cell(2, -1) + glm::vec3(0.0f, 0.05f, 0.0f), true,
                                 "through the red box onto the block"},
                      FirstSwipe{"Green", RIGHT, Cell(1, -2), true, "against the block"},
                      FirstSwipe{"Green", UP, Cell(-1, 2) + glm::vec3(0.0f, 0.05f, 0.0f), true,
                                 "up the column to the top wall"},
                      FirstSwipe{"Red", UP, Cell(-2, 2), true, "already against the top wall"}));

TEST(Level173Test, ABallHittingAStillBallStopsInFrontAndBothShake) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Puts red in blue's column, two rows above it.
    Swipe(harness, "RedBall", RIGHT);
    const glm::vec3 blue = At(harness, "BlueBall");

    Flick(harness, "RedBall", DOWN);
    // Red needs under a cell of travel: watch both balls from the moment it starts.
    constexpr float FACE_SCALE = 1.0f;
    // The bump returns the face to its own scale, so a look after the run would miss it. The
    // largest swing is collected frame by frame instead.
    ScaleSwings swings;
    for (int frame = 0; frame < 30; ++frame) {
        harness.Frames(1);
        const auto swing = [&](const char* name) {
            return std::abs(harness.Get(name).GetTransform().LocalScale().x - FACE_SCALE);
        };
        swings.red = std::max(swings.red, swing("RedBallFace"));
        swings.blue = std::max(swings.blue, swing("BlueBallFace"));
    }
    // Touching balls rest 0.82 apart, two radii plus the skin, which is within TOLERANCE of a full
    // cell.
    ExpectNear(At(harness, "RedBall"), blue + glm::vec3(0.0f, CELL, 0.0f), "red just above blue");
    ExpectNear(At(harness, "BlueBall"), blue, "blue where it was");
    EXPECT_GT(swings.blue, 0.01f) << "the ball that was hit plays its collision animation";
    EXPECT_GT(swings.red, 0.01f);
}

TEST(Level173Test, ASwipeOnAMovingBallIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Flick(harness, "RedBall", RIGHT);
    harness.Frames(2);
    // Flick reads the ball's position anew, so this press lands on red where it is in the middle
    // of its slide.
    Flick(harness, "RedBall", DOWN);
    harness.RunFor(1.0);
    ExpectNear(At(harness, "RedBall"), Cell(2, 2) + glm::vec3(0.05f, 0.0f, 0.0f),
               "still the first slide's end");
    EXPECT_EQ(Plays(WHOOSH_SFX), 1u);
}

// Red slides down its column, through the blue box and off the open bottom; blue sits in its box.
TEST(Level173Test, ABallOffTheScreenResetsTheWholeBoardTheFrameAfter) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 redStart = At(harness, "RedBall");
    const glm::vec3 blueStart = At(harness, "BlueBall");
    Swipe(harness, "BlueBall", LEFT);
    ASSERT_TRUE(harness.Get("BluePlacedCircle").ActiveSelf());
    // Red ends against the right wall, which is the single thud counted at the end.
    Swipe(harness, "RedBall", RIGHT);

    // Nothing stands to the left of green in its row, so it slides off the open side.
    Flick(harness, "GreenBall", LEFT);
    Level173& level = TheComponent<Level173>();
    int frames = 0;
    // The resetting state is short, so the frames are stepped one at a time to catch it. The limit
    // of 300 ends the loop if the ball stays on the board.
    while (!level.IsResetting() && frames < 300) {
        harness.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(level.IsResetting()) << "the green ball never left the screen";
    EXPECT_GT(std::abs(At(harness, "GreenBall").x), 2.8f) << "out past the screen's edge";
    // The restore runs in a deferred callback, and one frame is enough for it.
    harness.Frames(1);
    EXPECT_FALSE(level.IsResetting());
    ExpectNear(At(harness, "GreenBall"), Cell(-1, -2), "green back at the start");
    ExpectNear(At(harness, "RedBall"), redStart, "red back at the start");
    ExpectNear(At(harness, "BlueBall"), blueStart, "blue taken out of its box");
    EXPECT_TRUE(harness.Get("BlueBall").ActiveSelf());
    EXPECT_FALSE(harness.Get("BluePlacedCircle").ActiveSelf());
    // Snapping made blue a child of its box, and the reset has to undo that.
    EXPECT_EQ(harness.Get("BlueBall").GetTransform().Parent(), nullptr);
    EXPECT_EQ(Plays(THUD_SFX), 1u) << "the reset itself is silent";

    // The board plays again from the start.
    Swipe(harness, "BlueBall", LEFT);
    // Succeeds only if the reset also switched blue's swiper back on and cleared its snapped
    // state.
    EXPECT_TRUE(harness.Get("BluePlacedCircle").ActiveSelf());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
