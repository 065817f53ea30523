/*
 * Plays the built level through LevelHarness, tapping balls by object name and letting time run,
 * then checks the state of the lines, balls and centres. The helpers number lines and balls from
 * 1, as the scene's names do, and Hop waits long enough for a move to settle before the next tap.
 * The parameterised suites cover the winning solution in several locales and the routes of single
 * balls. The remaining tests cover ignored taps, the second row of a full line and the corner
 * cutting of a path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level176/Level176.h"
#include "game/levels/101-200/Level176/Level176_Ball.h"
#include "game/levels/101-200/Level176/Level176_Line.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level176;
using Plumwick::Levels::Level176_Ball;
using Plumwick::Levels::Level176_Line;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 176;
// Must equal the name the scene gives to moveSFX, or Moves() counts nothing.
constexpr const char* MOVE_SFX = "147_Move_Whoosh_Short";
// A pulse (two halves of 0.1 s), a 0.4 s hop and the neighbours' 0.3 s shuffle, with room to spare.
constexpr double HOP_SECONDS = 1.0;
constexpr int LINES = 4;

// Plays of the move sound stand for accepted taps: the tests expect one play for each hop and none
// for a tap that is ignored.
size_t Moves() {
    return Engine::Audio::Silent().PlaysOf(MOVE_SFX).size();
}

Level176_Line& Line(int number) {
    return *TheComponent<Level176>()._allLines[static_cast<size_t>(number - 1)];
}

Level176_Ball& Ball(LevelHarness& harness, int number) {
    return *harness.Get("Ball" + std::to_string(number)).GetComponent<Level176_Ball>();
}

std::vector<int> Counts() {
    std::vector<int> counts;
    for (int line = 1; line <= LINES; ++line) {
        counts.push_back(Line(line).CurrentBallCount());
    }
    return counts;
}

// The line the ball is listed on, checking that exactly one line lists it and that it is the
// ball's own.
int LineOf(LevelHarness& harness, int ball) {
    const Level176_Ball& tracked = Ball(harness, ball);
    int found = 0;
    int listings = 0;
    for (int line = 1; line <= LINES; ++line) {
        if (Line(line).Holds(tracked)) {
            found = line;
            ++listings;
        }
    }
    // EXPECT rather than ASSERT lets the helper go on and return a number. A ball listed nowhere
    // gives 0, and its CurrentLine is then expected to be null.
    EXPECT_EQ(listings, 1) << "ball " << ball << " is listed on " << listings << " lines";
    EXPECT_EQ(tracked.CurrentLine.Get(), found > 0 ? &Line(found) : nullptr);
    return found;
}

// The wait matters as much as the tap: a ball that is still pulsing or moving ignores the next
// one.
void Hop(LevelHarness& harness, int ball) {
    harness.Tap("Ball" + std::to_string(ball));
    harness.RunFor(HOP_SECONDS);
}

// The parameter is the locale the level is opened in.
class Level176Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level176Solve, EachTopLeftBallHoppingTwiceFillsBothCentresAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level176& level = TheComponent<Level176>();
    // The routes use travel indexes 0 and 1, so the choice repeats after two hops.
    EXPECT_EQ(level.CycleLength(), 2);
    EXPECT_EQ(Counts(), (std::vector<int>{3, 1, 1, 0}));
    // The scene builds the masks at full size, so a scale of 0 here shows that the level has
    // closed them at its start.
    for (const Level176::CenterOfLines& center : level._centerOfLines) {
        EXPECT_EQ(center.FillMask->GetTransform().LocalScale().x, 0.0f) << "no fill before the win";
    }
    // Created before the first tap so that the count below takes in all six hops.
    HapticsOn haptics;
    for (const int ball : {1, 2, 3}) {
        Hop(harness, ball);
        EXPECT_EQ(LineOf(harness, ball), 2) << "the first hop goes sideways";
        EXPECT_FALSE(harness.FinishStatus().has_value());
        Hop(harness, ball);
        EXPECT_EQ(LineOf(harness, ball), 3) << "the second goes across and down";
    }
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 4, 0}));
    EXPECT_EQ(Moves(), 6u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 6u);

    // Once complete no ball answers any more, and the centres fill.
    Hop(harness, 4);
    // The tap on ball 4 added no play. The second that Hop waited also gives the fill time to
    // finish before the scales are checked.
    EXPECT_EQ(Moves(), 6u);
    EXPECT_EQ(LineOf(harness, 4), 2);
    for (const Level176::CenterOfLines& center : level._centerOfLines) {
        // The scale is compared with a tolerance because it is the end value of an animation.
        EXPECT_NEAR(center.FillMask->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(center.FillerRenderer->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Locales, Level176Solve, ::testing::Values("en", "ja", "ar"));

// The lines one ball visits, hop after hop, from the board's start.
struct Itinerary {
    int ball;
    // The line expected after each hop, without the one the ball starts on.
    std::vector<int> lines;
    const char* why;
};

// Runs in the harness's default locale, as the routes don't depend on the text.
class Level176RouteTest : public ::testing::TestWithParam<Itinerary> {};

TEST_P(Level176RouteTest, EachHopTakesTheRouteOfTheBallsTravelIndexAndWraps) {
    const Itinerary& itinerary = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    int hops = 0;
    for (const int expected : itinerary.lines) {
        Hop(harness, itinerary.ball);
        ++hops;
        EXPECT_EQ(LineOf(harness, itinerary.ball), expected) << itinerary.why << ", hop " << hops;
        // TravelCount itself keeps growing past the cycle length; after five hops it is 5, not 1.
        EXPECT_EQ(Ball(harness, itinerary.ball).TravelCount, hops);
        const glm::vec3 at = harness.Get("Ball" + std::to_string(itinerary.ball)).GetTransform().Position();
        // The ball is listed on this line by now, so GetInsertPosition returns its own slot and
        // not the next free one.
        EXPECT_LT(glm::distance(at, Line(expected).GetInsertPosition(Ball(harness, itinerary.ball))), 1e-3f)
            << "the ball rests on its slot";
    }
    EXPECT_EQ(Moves(), itinerary.lines.size());
    // Moving a single ball can't win: the lower lines start with one ball and would need four.
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Hops, Level176RouteTest,
    ::testing::Values(
        Itinerary{1, {2, 3, 1, 4, 2}, "top left: sideways, across, up the side, across, up the side"},
        Itinerary{4, {1, 4, 2, 3}, "top right: sideways, across, up the side, across"},
        Itinerary{5, {1, 4, 2, 3}, "bottom left: up the side, across, up, across"}));

// A second tap during the pulse must not route the ball a second time from the line it is leaving.
TEST(Level176Test, TapsDuringThePulseAndTheHopAreIgnoredAndEveryCountStaysRight) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // No frame runs between these two taps, so the second meets the pulse that the first has
    // started.
    harness.Tap("Ball4");
    harness.Tap("Ball4");
    EXPECT_TRUE(Ball(harness, 4).PulseTween.IsActive()) << "still in the pulse";
    harness.Frames(6);
    harness.Tap("Ball4");
    harness.RunFor(HOP_SECONDS);
    // One play and one counted hop for three taps.
    EXPECT_EQ(Moves(), 1u);
    EXPECT_EQ(Ball(harness, 4).TravelCount, 1);
    EXPECT_EQ(LineOf(harness, 4), 1);
    EXPECT_EQ(Counts(), (std::vector<int>{4, 0, 1, 0}));
    int total = 0;
    for (const int count : Counts()) {
        total += count;
    }
    // Catches a ball dropped from the lists or listed twice on the way.
    EXPECT_EQ(total, 5);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

// With the top right and bottom left balls added, the top left line holds five, one more than a row.
TEST(Level176Test, ABallPastTheRowLimitSitsAboveTheFirstAndDrawsOneStepHigher) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Hop(harness, 4);
    Hop(harness, 5);
    Level176_Line& line = Line(1);
    // ASSERT, because the entries up to index 4 are read below.
    ASSERT_EQ(line.CurrentBallCount(), 5);
    ASSERT_EQ(line.StackLimit, 4);
    const glm::vec3 first = line.Balls[0]->GetTransform().Position();
    const glm::vec3 last = line.Balls[3]->GetTransform().Position();
    // Four balls sit at -0.63, -0.21, 0.21 and 0.63 from the line's middle; the fifth starts a new
    // row and doesn't shift them.
    EXPECT_NEAR((first.x + last.x) * 0.5f, line.GetTransform().Position().x, 1e-3f) << "the row is centred";
    const glm::vec3 fifth = line.Balls[4]->GetTransform().Position();
    EXPECT_NEAR(fifth.x, first.x, 1e-3f);
    // Index 4 with a limit of 4 is row 1, column 0: the x of the first ball, raised by one
    // LayerOffset of 0.15.
    EXPECT_NEAR(fifth.y, first.y + line.LayerOffset, 1e-3f);
    const auto order = [&](int index) {
        return line.Balls[static_cast<size_t>(index)]->_sprites[0]->SortingOrder();
    };
    // The order is the base plus 2 plus the row, hence +2 for entry 0 and +3 for entry 4.
    EXPECT_EQ(order(0), line.BaseSortingOrder + 2);
    EXPECT_EQ(order(4), line.BaseSortingOrder + 3);
    for (const auto& sprite : line.Balls[4]->_sprites) {
        EXPECT_EQ(sprite->SortingOrder(), line.BaseSortingOrder + 3) << "all three sprites of the ball";
    }
}

// The route from the top left line sideways to the top right one has one corner under the gap.
TEST(Level176Test, ACornerAtOrUnderTheTurnRadiusLimitIsPassedExactlyAndALargerOneIsCut) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level176_Line& from = Line(1);
    Level176_Line& to = Line(2);
    const Level176_Ball& ball = Ball(harness, 1);
    ASSERT_EQ(from.Connections[0].TargetLine.Get(), &to);
    // A reference into the live connection, so setting its radius below changes what the next
    // GetCalculatedPath sees.
    Plumwick::Levels::WaypointSettings& corner = from.Connections[0].Waypoints.at(0);
    const glm::vec3 point = corner.Point;
    // The incoming direction starts at the line's own position, not at the ball's slot, just as
    // the path code does it.
    const glm::vec3 in = glm::normalize(point - from.GetTransform().Position());
    const glm::vec3 out = glm::normalize(to.GetInsertPosition(ball) - point);
    // The limit has to lie from 0.05 up to just under 0.06 for all four cases to hold. With radius
    // 0.4 the corner (0, -0.1) is replaced by about (-0.36, 0.07) and (0.37, 0.06).
    const struct {
        float radius;
        std::vector<glm::vec3> path;
    } cases[] = {
        {0.0f, {point}},
        {0.05f, {point}},
        {0.06f, {point - 0.06f * in, point + 0.06f * out}},
        {0.4f, {point - 0.4f * in, point + 0.4f * out}},
    };
    for (const auto& each : cases) {
        corner.TurnRadius = each.radius;
        const std::optional<std::vector<glm::vec3>> path = from.GetCalculatedPath(to, ball);
        ASSERT_TRUE(path.has_value());
        // Stops before the loop below could index past the end of the expected points.
        ASSERT_EQ(path->size(), each.path.size()) << "radius " << each.radius;
        for (size_t i = 0; i < path->size(); ++i) {
            EXPECT_LT(glm::distance((*path)[i], each.path[i]), 1e-4f)
                << "radius " << each.radius << ", point " << i;
        }
    }
    EXPECT_FALSE(from.GetCalculatedPath(Line(3), ball).has_value()) << "no route to that line";
    // Kept last: clearing the waypoints ends the life of the element that corner refers to.
    from.Connections[0].Waypoints.clear();
    EXPECT_FALSE(from.GetCalculatedPath(to, ball).has_value()) << "a route without corners";
}

}  // namespace
