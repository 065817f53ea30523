#include "game/levels/101-200/Level117/Level117.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level117;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using BallColor = Level117::BallColor;

constexpr int LEVEL_ID = 117;
constexpr const char* BAR_CLICK_SFX = "117_Bar_Click";
constexpr const char* BALL_BOUNCE_SFX = "117_Ball_Bounce";
constexpr float BOX_X[] = {-1.8f, 0.0f, 1.8f};
// Above the bars, and inside a box below them.
constexpr float ABOVE_Y = 0.4f;
constexpr float INSIDE_Y = -2.4f;
constexpr int64_t SECOND_FINGER = 2;

Level117& LevelOf() {
    return Plumwick::Testing::TheComponent<Level117>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Index of the box the level counts the ball in, -1 for none.
int ZoneIndexOf(int ball) {
    const Level117& level = LevelOf();
    const Level117::Zone* zone = level.balls[static_cast<size_t>(ball)].currentZone;
    for (size_t i = 0; i < level.zones.size(); ++i) {
        if (&level.zones[i] == zone) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The finger, already down, moves in steps of about 0.1 to the world point.
void MoveFinger(LevelHarness& harness, const glm::vec3& from, const glm::vec3& to, int64_t finger = 1) {
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / 0.1f)));
    for (int step = 1; step <= steps; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + (to - from) * (static_cast<float>(step) / steps)),
                       finger);
    }
}

// Over the bars and down through the box's bar.
void DragIntoBox(LevelHarness& harness, const std::string& ball, int box) {
    harness.DragThrough(
        {PositionOf(harness, ball), {BOX_X[box], ABOVE_Y, 0.0f}, {BOX_X[box], INSIDE_Y, 0.0f}});
    harness.Frames(2);
}

void TapBar(LevelHarness& harness, int bar, int times = 1, int64_t finger = 1) {
    const glm::vec2 point = harness.ScreenPointOf(harness.Get("Bar" + std::to_string(bar)));
    for (int i = 0; i < times; ++i) {
        harness.Press(point, finger);
        harness.Release(point, finger);
    }
}

class Level117Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level117Solve, EachColourThroughItsOwnBarIntoABoxOfItsOwnWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    EXPECT_EQ(ZoneIndexOf(3), 0) << "the ball that starts in the left box is counted there";
    const Level117& level = LevelOf();
    EXPECT_FALSE(level.bars[0].barCollider->IsTrigger()) << "the bars start solid";

    Engine::Audio::Silent().ClearRecord();
    TapBar(harness, 1, 2);
    EXPECT_EQ(level.bars[0].currentColor, BallColor::Blue) << "green, red, blue";
    EXPECT_EQ(level.bars[0].barRenderer->GetColor(), level.bars[0].colors.blueColor);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BAR_CLICK_SFX).size(), 2u);

    DragIntoBox(harness, "Ball3", 0);
    EXPECT_EQ(ZoneIndexOf(2), 0);
    DragIntoBox(harness, "Ball1", 1);
    EXPECT_EQ(ZoneIndexOf(0), 1);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    TapBar(harness, 3);
    EXPECT_EQ(level.bars[2].currentColor, BallColor::Green);
    DragIntoBox(harness, "Ball2", 2);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BALL_BOUNCE_SFX).empty());
    EXPECT_TRUE(level.HasWon()) << "the last drop wins";
    EXPECT_FALSE(level.bars[2].barCollider->IsTrigger()) << "bars are solid again once no ball is held";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Only the first finger down reaches the scene's objects, so a bar cannot be tapped while a finger
// holds a ball; the level still answers a click raised then by opening the bar at once.
TEST(Level117Test, ABarTurnedToTheHeldBallsColourLetsItThroughAtOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const Level117& level = LevelOf();
    const glm::vec3 above{BOX_X[2], ABOVE_Y, 0.0f};
    harness.Press(harness.ScreenPointOfWorld(PositionOf(harness, "Ball2")));
    MoveFinger(harness, PositionOf(harness, "Ball2"), above);
    EXPECT_FALSE(level.bars[2].barCollider->IsTrigger()) << "blue shuts the green ball out";
    level.bars[2].barToucher->onClick.Invoke();
    EXPECT_EQ(level.bars[2].currentColor, BallColor::Green);
    EXPECT_TRUE(level.bars[2].barCollider->IsTrigger());
    const glm::vec3 inside{BOX_X[2], INSIDE_Y, 0.0f};
    Engine::Audio::Silent().ClearRecord();
    MoveFinger(harness, above, inside);
    harness.Release(harness.ScreenPointOfWorld(inside));
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BALL_BOUNCE_SFX).empty());
    EXPECT_EQ(ZoneIndexOf(1), 2);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level117Solve, ::testing::Values("en", "ar"));

// The green ball driven into the middle box, whose bar is red: it flies back to where its first drag
// began and stays out of reach while any finger is down.
TEST(Level117Test, ABallThroughAWrongBarFliesBackAndCannotBeGrabbedUntilEveryFingerIsUp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 start = PositionOf(harness, "Ball2");
    harness.DragThrough({start, {0.6f, 1.0f, 0.0f}});
    harness.Frames(2);
    ASSERT_GT(glm::distance(PositionOf(harness, "Ball2"), start), 0.5f);

    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const Level117& level = LevelOf();
    const Plumwick::Tools::Dragger& dragger = *level.balls[1].ballDragger.Get();
    const glm::vec3 grip = PositionOf(harness, "Ball2");
    harness.Press(harness.ScreenPointOfWorld(grip));
    MoveFinger(harness, grip, {BOX_X[1], ABOVE_Y, 0.0f});
    MoveFinger(harness, {BOX_X[1], ABOVE_Y, 0.0f}, {BOX_X[1], INSIDE_Y, 0.0f});
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BALL_BOUNCE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(dragger.isActive);
    EXPECT_GT(PositionOf(harness, "Ball2").y, INSIDE_Y + 1.0f)
        << "the ball is not taken down with the finger";

    harness.RunFor(0.6);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball2"), start), 0.01f)
        << "back where its first drag began, not where the second did";
    EXPECT_FALSE(level.IsAnyBallResetting());
    EXPECT_EQ(ZoneIndexOf(1), -1);
    harness.RunFor(0.5);
    EXPECT_FALSE(dragger.isActive) << "the first finger is still down";

    // A second finger comes down on the empty paper; the first lets go and grabs the ball again.
    const glm::vec3 paper{-1.5f, 2.6f, 0.0f};
    const glm::vec3 away{-0.8f, 2.2f, 0.0f};
    harness.Press(harness.ScreenPointOfWorld(paper), SECOND_FINGER);
    harness.Release(harness.ScreenPointOfWorld({BOX_X[1], INSIDE_Y, 0.0f}));
    harness.Press(harness.ScreenPointOfWorld(start));
    MoveFinger(harness, start, away);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball2"), start), 0.01f) << "a finger is still down";
    harness.Release(harness.ScreenPointOfWorld(away));
    harness.RunFor(0.5);
    EXPECT_FALSE(dragger.isActive) << "the second finger is still down";
    harness.Release(harness.ScreenPointOfWorld(paper), SECOND_FINGER);
    harness.RunFor(0.05);
    EXPECT_FALSE(dragger.isActive) << "0.1 s after the last finger is up";
    harness.RunFor(0.1);
    EXPECT_TRUE(dragger.isActive);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.DragThrough({start, away});
    harness.Frames(2);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball2"), away), 0.05f) << "free to drag again";
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level117Test, ABallLetGoDuringItsFlightBackCanBeTakenAgainOnceItLands) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 start = PositionOf(harness, "Ball1");
    // The red ball down through the left box's green bar.
    DragIntoBox(harness, "Ball1", 0);
    const Plumwick::Tools::Dragger& dragger = *LevelOf().balls[0].ballDragger.Get();
    EXPECT_FALSE(dragger.isActive);
    harness.RunFor(0.5);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball1"), start), 0.01f);
    harness.RunFor(0.15);
    EXPECT_TRUE(dragger.isActive);
    EXPECT_FALSE(dragger.IsDragging());
}

// Taps the bar until it shows the colour.
void TurnBarTo(LevelHarness& harness, int bar, BallColor color) {
    for (int tap = 0; tap < 3 && LevelOf().bars[static_cast<size_t>(bar)].currentColor != color; ++tap) {
        TapBar(harness, bar + 1);
    }
    ASSERT_EQ(LevelOf().bars[static_cast<size_t>(bar)].currentColor, color);
}

struct Move {
    int ball;
    int box;
};

struct PlayedZoneCase {
    const char* what;
    // Each ball through a bar turned to its colour, in this order.
    std::vector<Move> moves;
    // The box each ball ends in, -1 for above the bars; the fourth starts in the left box.
    std::vector<int> boxes;
    bool wins;
};

void PrintTo(const PlayedZoneCase& c, std::ostream* os) {
    *os << c.what;
}

class Level117PlayedZones : public ::testing::TestWithParam<PlayedZoneCase> {};

TEST_P(Level117PlayedZones, TheBoxesAreJudgedWhenTheLastDragEnds) {
    const PlayedZoneCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Level117& level = LevelOf();
    ASSERT_EQ(c.boxes.size(), level.balls.size());
    for (size_t i = 0; i + 1 < c.moves.size(); ++i) {
        const Move& move = c.moves[i];
        TurnBarTo(harness, move.box, level.balls[static_cast<size_t>(move.ball)].ballColor);
        DragIntoBox(harness, "Ball" + std::to_string(move.ball + 1), move.box);
        EXPECT_FALSE(level.HasWon()) << c.what << ": not before the last drop";
    }
    const Move& last = c.moves.back();
    TurnBarTo(harness, last.box, level.balls[static_cast<size_t>(last.ball)].ballColor);
    DragIntoBox(harness, "Ball" + std::to_string(last.ball + 1), last.box);
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        EXPECT_EQ(ZoneIndexOf(static_cast<int>(i)), c.boxes[i]) << c.what << ": ball " << i + 1;
    }
    EXPECT_EQ(level.HasWon(), c.wins) << c.what;
    EXPECT_EQ(harness.RunUntilFinished(6.0).has_value(), c.wins) << c.what;
}

// The scene's balls are red, green, blue and blue.
INSTANTIATE_TEST_SUITE_P(
    Played, Level117PlayedZones,
    ::testing::Values(
        PlayedZoneCase{"each colour alone in a box", {{2, 0}, {0, 1}, {1, 2}}, {1, 2, 0, 0}, true},
        PlayedZoneCase{"a ball above the bars", {{0, 1}, {1, 2}}, {1, 2, -1, 0}, false},
        PlayedZoneCase{"two colours in one box", {{0, 0}, {1, 1}, {2, 2}}, {0, 1, 2, 0}, false},
        PlayedZoneCase{
            "the colours need not match the boxes' labels", {{2, 0}, {1, 1}, {0, 2}}, {2, 1, 0, 0}, true}));

struct Placement {
    BallColor color;
    // The box the ball is put in, -1 for above the bars.
    int box;
};

struct ZoneCase {
    const char* what;
    std::vector<Placement> balls;
    bool wins;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.what;
}

class Level117Zones : public ::testing::TestWithParam<ZoneCase> {};

// A rule test: with the scene's four balls no box can be left empty, nor one colour fill two boxes,
// without another fault, so the balls' colours and places are set by hand, then the first is nudged
// inside its box by a real drag, whose end judges the boxes.
TEST_P(Level117Zones, WithBallsSetByHandTheBoxesAreJudgedWhenADragEnds) {
    const ZoneCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Level117& level = LevelOf();
    ASSERT_EQ(c.balls.size(), level.balls.size());
    int inBox[3] = {0, 0, 0};
    for (size_t i = 0; i < c.balls.size(); ++i) {
        const Placement& place = c.balls[i];
        level.balls[i].ballColor = place.color;
        const glm::vec3 at = place.box < 0
                                 ? glm::vec3(-1.5f + static_cast<float>(i), 2.2f, 0.0f)
                                 : glm::vec3(BOX_X[place.box], -1.6f - 0.8f * inBox[place.box]++, 0.0f);
        level.balls[i].ballRoot->SetPosition(at);
    }
    harness.Frames(3);
    for (size_t i = 0; i < c.balls.size(); ++i) {
        EXPECT_EQ(ZoneIndexOf(static_cast<int>(i)), c.balls[i].box) << c.what << ": ball " << i + 1;
    }
    const glm::vec3 first = PositionOf(harness, "Ball1");
    harness.DragThrough({first, first + glm::vec3(0.2f, -0.3f, 0.0f)});
    harness.Frames(2);
    EXPECT_EQ(level.HasWon(), c.wins) << c.what;
    EXPECT_EQ(harness.RunUntilFinished(6.0).has_value(), c.wins) << c.what;
}

constexpr BallColor R = BallColor::Red;
constexpr BallColor G = BallColor::Green;
constexpr BallColor B = BallColor::Blue;

INSTANTIATE_TEST_SUITE_P(
    Rules, Level117Zones,
    ::testing::Values(ZoneCase{"an empty box", {{R, 0}, {R, 0}, {B, 1}, {B, 1}}, false},
                      ZoneCase{"one colour in two boxes", {{R, 0}, {R, 1}, {G, 2}, {G, 2}}, false}));

}  // namespace
