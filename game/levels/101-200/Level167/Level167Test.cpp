/*
 * Plays level 167 through a harness that presses, drags and taps like a finger, and checks the
 * rule for choosing a way directly as well. The scene tests open the level, drag boxes onto spots
 * by object name, tap the triangle and step single frames until the run ends, then look at the
 * balls, spots and boxes. The failure tests go on past the reset and win the same level, so state
 * left over from a failed run shows up. Names and positions come from the built scene, so a rename
 * there breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level167/Level167.h"
#include "game/levels/101-200/Level167/Level167_Ball.h"
#include "game/levels/101-200/Level167/Level167_DraggableBox.h"
#include "game/levels/101-200/Level167/Level167_PathNode.h"
#include "game/levels/101-200/Level167/Level167_SnapSpot.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level167;
using Plumwick::Levels::Level167_Ball;
using Plumwick::Levels::Level167_DraggableBox;
using Plumwick::Levels::Level167_PathNode;
using Plumwick::Levels::Level167_SnapSpot;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 167;
constexpr float FINGER_STEP = 0.25f;
// Longer than any run of the scene, launch delay included.
constexpr double RUN_SECONDS = 6.0;

// Throws instead of using an ASSERT_ macro, because those return without a value and can't be used
// in a function that returns a reference.
Level167& OpenLevel(const LevelHarness& harness) {
    Level167* level = Engine::FindObjectOfType<Level167>();
    if (!harness.LevelOpen() || level == nullptr) {
        throw std::logic_error("level 167 is not open");
    }
    return *level;
}

glm::vec3 PositionOf(const LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// The component is used without a null check, so the name must belong to an object with a
// Level167_SnapSpot.
bool Occupied(const LevelHarness& harness, const std::string& spot) {
    return harness.Get(spot).GetComponent<Level167_SnapSpot>()->IsOccupied();
}

// A finger carries the box over the world point, holds a moment and lets go; the box settles.
void DropBoxAt(LevelHarness& harness, const std::string& box, const glm::vec3& target) {
    // The finger starts at the box's present position, so a box can be moved again from wherever
    // an earlier drop left it.
    glm::vec3 finger = PositionOf(harness, box);
    harness.Press(harness.ScreenPointOfWorld(finger));
    // Moves in steps of 0.25 so that the drag is seen as a path and not one jump. Only x and y
    // count, since box and target may lie at different depths. From Box1's start to SpotMiddle is
    // about 3.62, which takes 14 steps and leaves 0.12 for the final move. The loop stops before
    // the distance can reach zero, so normalize never gets a zero vector.
    while (glm::length(glm::vec2(target - finger)) > FINGER_STEP) {
        finger += glm::normalize(glm::vec3(glm::vec2(target - finger), 0.0f)) * FINGER_STEP;
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
    }
    harness.MoveTo(harness.ScreenPointOfWorld(target));
    harness.Frames(3);
    harness.Release(harness.ScreenPointOfWorld(target));
    // Waits out the snap, with 0.1 s to spare, so that callers read a settled position.
    harness.RunFor(Level167_DraggableBox::SNAP_SECONDS + 0.1);
}

void DropBoxOn(LevelHarness& harness, const std::string& box, const std::string& spot) {
    DropBoxAt(harness, box, PositionOf(harness, spot));
}

class Level167Solve : public ::testing::TestWithParam<const char*> {};

// The box on SpotMiddle closes the way up at NodeM1, so the triangle turns right for the red ball
// and takes the green one on the way to NodeR2. It comes back to NodeM2 heading left, where the
// box on SpotLeft closes the straight way; the right turn leads up to the blue ball, and at NodeM3
// only the left turn remains, to the yellow one.
TEST_P(Level167Solve, BoxesOnTheMiddleAndTheLeftSendTheTriangleThroughTheColoursInOrder) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    Level167& level = OpenLevel(harness);
    harness.RunFor(0.3);
    DropBoxOn(harness, "Box1", "SpotMiddle");
    DropBoxOn(harness, "Box2", "SpotLeft");
    // Compared in x and y only: boxes and spots are placed at different depths.
    EXPECT_LT(glm::length(glm::vec2(PositionOf(harness, "Box1") - PositionOf(harness, "SpotMiddle"))), 1e-4f);
    EXPECT_TRUE(Occupied(harness, "SpotMiddle"));
    EXPECT_FALSE(Occupied(harness, "SpotPark1")) << "the box left its parking place";

    // Taken balls end under the triangle, switched off: held here before the run.
    std::vector<std::pair<std::string, Engine::SceneObject*>> balls;
    for (const char* name :
         {"BallRed", "BallGreen", "BallBlue", "BallYellow", "BallYellowDecoy", "BallGreenDecoy"}) {
        balls.emplace_back(name, &harness.Get(name));
    }
    harness.Tap("Triangle");
    EXPECT_TRUE(level.IsMoving());
    // At most 360 frames, 6 s at 60 frames a second, so a run that never ends fails at the
    // assertion below instead of hanging.
    for (int frame = 0; frame < 60 * RUN_SECONDS && !level.IsOver(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsOver());
    // One past the last index of the four-colour target order: all have been collected.
    EXPECT_EQ(level.CurrentColorIndex(), 4);
    // A ball is switched off only when its collect tween completes, and the level can be over
    // before the last one has.
    harness.RunFor(Level167_Ball::COLLECT_SECONDS + 0.05);
    for (const auto& [name, ball] : balls) {
        // Both directions in one check: decoys must still be active, and the other balls must not
        // be.
        EXPECT_EQ(ball->ActiveSelf(), name.find("Decoy") != std::string::npos) << name;
    }
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndAGlobalLocale, Level167Solve, ::testing::Values("en", "ar"));

struct FailureCase {
    const char* name;
    // Dropped in list order before the tap; an empty list leaves both boxes parked.
    std::vector<std::pair<const char*, const char*>> boxesOnSpots;
    const char* reason;
    // Where the triangle stands when it blows up.
    const char* lastNode;
};

class Level167Failure : public ::testing::TestWithParam<FailureCase> {};

// A wrong colour or a dead end: the triangle fades out, nothing is won, and a second later the
// triangle, the boxes and the balls are back where they started.
TEST_P(Level167Failure, TheTriangleBlowsUpAndTheLevelStartsOverASecondLater) {
    const FailureCase& failure = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level167& level = OpenLevel(harness);
    harness.RunFor(0.3);
    const glm::vec3 triangleStart = PositionOf(harness, "Triangle");
    const glm::vec3 box1Start = PositionOf(harness, "Box1");
    const glm::vec3 box2Start = PositionOf(harness, "Box2");
    for (const auto& [box, spot] : failure.boxesOnSpots) {
        DropBoxOn(harness, box, spot);
    }
    // Created before the tap so that it catches the message of this run.
    CapturingLogSink log;
    harness.Tap("Triangle");
    // A second tap during the run changes nothing.
    harness.RunFor(0.2);
    // Comes 0.2 s after the first tap, within the launch delay of 0.4 s. If it started a second
    // run, the reason could be logged twice, which the count of one below rules out.
    harness.Tap("Triangle");

    auto* sprite = harness.Get("TriangleSprite").GetComponent<Engine::SpriteRenderer>();
    for (int frame = 0; frame < 60 * RUN_SECONDS && level.IsMoving(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_FALSE(level.IsMoving());
    EXPECT_EQ(log.Count(failure.reason), 1u);
    // The current node is the last one reached, not the one ahead. The yellow decoy lies between
    // NodeM1 and NodeM2, so hitting it still reports NodeM1.
    EXPECT_EQ(level.CurrentNode(), harness.Get(failure.lastNode).GetComponent<Level167_PathNode>());
    harness.RunFor(Level167::EXPLODE_FADE_SECONDS + 0.05);
    EXPECT_NEAR(sprite->GetColor().a, 0.0f, 0.01f);
    // The toucher stays off between the explosion and the reset, so no new run can be tapped in
    // that gap.
    EXPECT_FALSE(harness.Get("Triangle").GetComponent<Plumwick::Tools::Toucher>()->isActive);

    // Together with the 0.45 s above this makes 1.35 s since the explosion, past the reset delay
    // of 1 s and the 0.2 s fade that follows it.
    harness.RunFor(Level167::RESET_DELAY - Level167::EXPLODE_FADE_SECONDS + 0.3);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Exact equality, with no tolerance: the reset has to restore the stored start positions, not
    // move things back by an offset.
    EXPECT_EQ(PositionOf(harness, "Triangle"), triangleStart);
    EXPECT_EQ(PositionOf(harness, "Box1"), box1Start);
    EXPECT_EQ(PositionOf(harness, "Box2"), box2Start);
    EXPECT_TRUE(Occupied(harness, "SpotPark1"));
    EXPECT_TRUE(Occupied(harness, "SpotPark2"));
    for (const char* spot : {"SpotMiddle", "SpotLeft", "SpotRight"}) {
        EXPECT_FALSE(Occupied(harness, spot)) << spot;
    }
    for (const char* ball :
         {"BallRed", "BallGreen", "BallBlue", "BallYellow", "BallYellowDecoy", "BallGreenDecoy"}) {
        EXPECT_TRUE(harness.Get(ball).ActiveSelf()) << ball;
    }
    EXPECT_NEAR(sprite->GetColor().a, 1.0f, 0.01f);
    EXPECT_TRUE(harness.Get("Triangle").GetComponent<Plumwick::Tools::Toucher>()->isActive);
    EXPECT_EQ(level.CurrentColorIndex(), 0);

    // The level plays on: the right boxes now win.
    DropBoxOn(harness, "Box1", "SpotMiddle");
    DropBoxOn(harness, "Box2", "SpotLeft");
    harness.Tap("Triangle");
    EXPECT_EQ(harness.RunUntilFinished(RUN_SECONDS + 5.0), LevelFinishStatus::Success);
}

// The case names become test names, which GoogleTest limits to letters, digits and underscores and
// requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    WrongMoves, Level167Failure,
    ::testing::Values(
        // Straight up the middle the first ball is yellow.
        FailureCase{"WrongColourFirst", {}, Level167::WRONG_COLOR, "NodeM1"},
        // Red and green collected, then straight on to the left: a second green.
        FailureCase{"WrongColourLater", {{"Box1", "SpotMiddle"}}, Level167::WRONG_COLOR, "NodeM2"},
        // Both ways out of the first junction blocked.
        FailureCase{"DeadEnd", {{"Box1", "SpotMiddle"}, {"Box2", "SpotRight"}}, Level167::NO_PATH, "NodeM1"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(Level167Test, ABoxDroppedOnATakenSpotOrOnNothingGoesBackToWhereItStood) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    OpenLevel(harness);
    harness.RunFor(0.3);
    const glm::vec3 box2Start = PositionOf(harness, "Box2");
    DropBoxOn(harness, "Box2", "SpotPark1");
    EXPECT_EQ(PositionOf(harness, "Box2"), box2Start) << "the spot holds the other box";
    EXPECT_TRUE(Occupied(harness, "SpotPark2"));

    // Box1 first gets a new accepted place, so the next drop can tell whether a box returns to its
    // latest spot or to its very first one.
    DropBoxOn(harness, "Box1", "SpotRight");
    // No spot lies near this point. The box must go back to SpotRight, and SpotPark1 must stay
    // free.
    DropBoxAt(harness, "Box1", {2.0f, 3.0f, 0.0f});
    EXPECT_LT(glm::length(glm::vec2(PositionOf(harness, "Box1") - PositionOf(harness, "SpotRight"))), 1e-4f);
    EXPECT_TRUE(Occupied(harness, "SpotRight"));
    EXPECT_FALSE(Occupied(harness, "SpotPark1"));
}

struct WayCase {
    const char* name;
    // Counted counter-clockwise from the positive x axis, so 90 means heading up.
    float currentDegrees;
    std::vector<float> wayDegrees;
    std::optional<size_t> expected;
};

glm::vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

class Level167Way : public ::testing::TestWithParam<WayCase> {};

TEST_P(Level167Way, TheWayOnFollowsStraightThenRightThenLeftThenTheFirst) {
    const WayCase& way = GetParam();
    std::vector<glm::vec2> directions;
    for (const float degrees : way.wayDegrees) {
        // Turns a relative angle into a direction in the plane. With heading 90, the ways -90, 10
        // and 90 become 0, 100 and 180 degrees: right, nearly up and left.
        directions.push_back(Direction(way.currentDegrees + degrees));
    }
    EXPECT_EQ(Level167::ChooseWay(Direction(way.currentDegrees), directions), way.expected);
}

// Angles of the ways are relative to the current heading; positive turns left.
INSTANTIATE_TEST_SUITE_P(
    Rules, Level167Way,
    ::testing::Values(WayCase{"StraightBeatsEveryTurn", 90.0f, {-90.0f, 10.0f, 90.0f}, 1},
                      WayCase{"FirstStraightInListOrder", 0.0f, {-15.0f, 5.0f}, 0},
                      WayCase{"ClockwiseBeatsCounterClockwise", 0.0f, {90.0f, -90.0f}, 1},
                      WayCase{"GentlestClockwise", 0.0f, {-120.0f, -45.0f, 30.0f}, 1},
                      WayCase{"FirstCounterClockwiseNotTheGentlest", 180.0f, {90.0f, 45.0f}, 0},
                      WayCase{"ExactlyTwentyIsNeitherStraightNorATurn", 0.0f, {20.0f, -20.0f, 21.0f}, 2},
                      WayCase{"OnlyTwentiesFallToTheFirst", 0.0f, {20.0f, -20.0f}, 0},
                      WayCase{"ASingleWayWhateverItsTurn", 0.0f, {170.0f}, 0},
                      WayCase{"NoWay", 0.0f, {}, std::nullopt}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

struct FirstSegmentCase {
    const char* name;
    float triangleDegrees;
    const char* expectedNode;
};

class Level167FirstSegment : public ::testing::TestWithParam<FirstSegmentCase> {};

// From the start node the reference is the triangle's up: a turned triangle takes another way.
TEST_P(Level167FirstSegment, TheFirstWayIsMeasuredFromTheTrianglesUp) {
    const FirstSegmentCase& segment = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level167& level = OpenLevel(harness);
    harness.RunFor(0.3);
    const glm::vec3 at = PositionOf(harness, "Triangle");
    // Adds a bare node to the open scene. It has no neighbours until the test gives it some.
    auto node = [](const std::string& name, const glm::vec3& position) -> Level167_PathNode& {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Level167_PathNode>();
    };
    Level167_PathNode& start = node("TestStart", at);
    // WayUp is listed first on purpose. Facing up-right (-45), WayUp is 45 degrees to the left and
    // WayLeft 135, and among left turns the list order decides, not the smaller angle.
    start.Neighbors = {&node("WayUp", at + glm::vec3(0.0f, 1.0f, 0.0f)),
                       &node("WayLeft", at + glm::vec3(-1.0f, 0.0f, 0.0f))};
    // Swapped in before the tap, because a run begins at whatever _startNode holds at that time.
    level._startNode = &start;
    harness.Get("Triangle")
        .GetTransform()
        .SetRotation(glm::angleAxis(glm::radians(segment.triangleDegrees), glm::vec3(0.0f, 0.0f, 1.0f)));

    harness.Tap("Triangle");
    // Ends at the first node reached, so later choices don't affect the result.
    for (int frame = 0; frame < 60 * RUN_SECONDS && level.CurrentNode() == &start; ++frame) {
        harness.Frames(1);
    }
    EXPECT_EQ(level.CurrentNode(), harness.Get(segment.expectedNode).GetComponent<Level167_PathNode>());
}

INSTANTIATE_TEST_SUITE_P(Headings, Level167FirstSegment,
                         ::testing::Values(FirstSegmentCase{"FacingUp", 0.0f, "WayUp"},
                                           FirstSegmentCase{"FacingLeft", 90.0f, "WayLeft"},
                                           // Both are left turns: the first listed.
                                           FirstSegmentCase{"FacingUpRight", -45.0f, "WayUp"}),
                         [](const ::testing::TestParamInfo<FirstSegmentCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
