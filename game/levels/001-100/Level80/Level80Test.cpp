/*
 * Drives level 80 through a LevelHarness, both by real drags and by hand-fired trigger events. The
 * solve test drags all six balls into the boxes in English and Arabic and follows the level from
 * the first drop to its finish. The count test skips physics and invokes a box's trigger emitter
 * directly, so each contact order is exact. The last test follows one ball as it floats, falls and
 * floats again. Harness steps run in order, and later checks rely on the state that earlier drags
 * left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level80/Level80.h"
#include "game/levels/001-100/Level80/Level80_Ball.h"
#include "game/levels/001-100/Level80/Level80_Box.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level80;
using Plumwick::Levels::Level80_Ball;
using Plumwick::Levels::Level80_Box;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 80;
// Into each box, below its rim.
constexpr float DROP_Y = -2.7f;
// Centres of the left, middle and right box, in the same order as the level's box list, so one
// index serves both DropIntoBox and BoxAt.
constexpr float BOX_X[] = {-1.8f, 0.0f, 1.8f};

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Dereferences the component directly, so the named object must exist and carry a Level80_Ball.
Level80_Ball& BallNamed(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Level80_Ball>();
}

// Reads the box through the open level's own list; the index isn't checked and must lie within it.
Level80_Box& BoxAt(int index) {
    return *TheComponent<Level80>().boxes[static_cast<size_t>(index)].Get();
}

// Leads the ball by its middle to the point and lets go.
void DragBall(LevelHarness& harness, const std::string& name, const glm::vec3& world) {
    // The drag starts at the ball's current position, so this works wherever earlier steps left
    // it. The two extra frames let the level react before the caller checks anything.
    harness.DragThrough({PositionOf(harness, name), world});
    harness.Frames(2);
}

// The second of running time lets the ball fall and settle. Use DragBall alone when the moment
// right after release matters.
void DropIntoBox(LevelHarness& harness, const std::string& name, int box) {
    DragBall(harness, name, {BOX_X[box], DROP_Y, 0.0f});
    harness.RunFor(1.0);
}

class Level80Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level80Solve, BallsDroppedIntoTheBoxesToTheirNumbersWinAndLockTheBalls) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    const Level80& level = TheComponent<Level80>();
    Engine::SceneObject& cover = harness.Get("CodeCover");
    harness.RunFor(1.5);
    EXPECT_TRUE(cover.ActiveSelf()) << "the cover stays while its ball rests on it";

    // Forgets earlier sounds, so the count below covers this drop alone.
    Engine::Audio::Silent().ClearRecord();
    DropIntoBox(harness, "Ball0", 0);
    harness.RunFor(0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("80_Sub_Bass").size(), 1u)
        << "the contact its own physics switch reopens is no second entry";
    EXPECT_FALSE(cover.ActiveSelf()) << "taking the ball off fades the cover away";
    const Level80_Ball& first = BallNamed(harness, "Ball0");
    EXPECT_TRUE(first.insideBox);
    EXPECT_EQ(first.circleRigidbody.Get()->BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(first.CircleCollider.Get()->IsTrigger());
    // Released at -2.7, the ball must have fallen more than 1.1 units to pass this.
    EXPECT_LT(PositionOf(harness, "Ball0").y, -3.8f) << "a ball let go inside a box falls to its floor";
    EXPECT_EQ(BoxAt(0).HoldingBallCount(), 1);

    for (const char* name : {"Ball1", "Ball2", "Ball3"}) {
        DropIntoBox(harness, name, 1);
    }
    // Five of the six balls are now placed as 1, 3 and 1. The right box still lacks one, so the
    // level must not be over yet.
    DropIntoBox(harness, "Ball4", 2);
    EXPECT_EQ(BoxAt(1).HoldingBallCount(), 3);
    EXPECT_EQ(BoxAt(2).HoldingBallCount(), 1);
    EXPECT_FALSE(level.IsOver());

    // DragBall rather than DropIntoBox: its extra second would run past the short gap between
    // winning and locking that the next two checks look at.
    DragBall(harness, "Ball5", {BOX_X[2], DROP_Y, 0.0f});
    ASSERT_TRUE(level.IsOver()) << "the last correct placement wins at once";
    EXPECT_TRUE(level.balls[5].Get()->circleDragger.Get()->isActive) << "the balls lock a moment later";
    harness.RunFor(1.0);
    // Checks the state that SetBallForWinCondition leaves on each ball: dragger off, colour tween
    // aimed at the win colour, body kinematic again.
    for (const Engine::Ref<Level80_Ball>& ball : level.balls) {
        EXPECT_FALSE(ball.Get()->circleDragger.Get()->isActive) << "balls are locked by then";
        EXPECT_EQ(ball.Get()->circleColorChanger.Get()->targetColor, level.winColor);
        EXPECT_EQ(ball.Get()->circleRigidbody.Get()->BodyType(), Engine::RigidbodyType2D::Kinematic);
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level80Solve, ::testing::Values("en", "ar"));

// One trigger event to replay on the box, as an entry or an exit.
struct Contact {
    bool enters;
    // A ball's index, or -1 for a collider that is no ball.
    int ball;
};

// A sequence of contacts and what the box must report after the last one. `count` is the number of
// distinct balls still inside, and `correct` tells whether that equals the box's number.
struct CountCase {
    const char* what;
    std::vector<Contact> contacts;
    int count;
    bool correct;
};

class Level80Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Level80Counts, ABoxCountsDistinctBallsAgainstItsNumber) {
    const CountCase& c = GetParam();
    // Declared before the harness, so it exists before the level opens and is destroyed after the
    // level is gone.
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The left box needs one ball.
    Level80_Box& box = BoxAt(0);
    ASSERT_EQ(box.CorrectHoldingBallCount, 1);
    Plumwick::Tools::TriggerEmitter& emitter = *box.BoxTriggerEmitter.Get();
    for (const Contact& contact : c.contacts) {
        // A negative index picks the box's own floor, a real collider that belongs to no ball.
        Engine::Collider2D& collider =
            contact.ball < 0
                ? *harness.Get("Box0Floor").GetComponent<Engine::Collider2D>()
                : *BallNamed(harness, "Ball" + std::to_string(contact.ball)).CircleCollider.Get();
        if (contact.enters) {
            emitter.onTriggerEnter2D.Invoke(collider);
        } else {
            emitter.onTriggerExit2D.Invoke(collider);
        }
    }
    EXPECT_EQ(box.HoldingBallCount(), c.count) << c.what;
    EXPECT_EQ(box.HasCorrectAmountBall(), c.correct) << c.what;
    // Contacts reach the left box alone, so even a correct count there must not end the level.
    EXPECT_FALSE(TheComponent<Level80>().IsOver());
    // Looking at the first contact is enough, because the one case with a foreign collider has it
    // as its sole contact. In the other cases the message must be absent.
    const bool stranger = !c.contacts.empty() && c.contacts.front().ball < 0;
    EXPECT_EQ(log.Contains("Level80: Couldn't find the ball that entered the box trigger!"), stranger)
        << c.what;
}

// With a required number of 1, entering balls 1 and 2 and then removing 2 takes the count through
// 1, 2 and 1, so the box is correct, then wrong, then correct again.
INSTANTIATE_TEST_SUITE_P(
    Contacts, Level80Counts,
    ::testing::Values(
        CountCase{"one ball", {{true, 1}}, 1, true},
        CountCase{"a ball entering twice is counted once", {{true, 1}, {true, 1}}, 1, true},
        CountCase{"one ball too many does not count", {{true, 1}, {true, 2}}, 2, false},
        CountCase{"taking the extra ball out counts again", {{true, 1}, {true, 2}, {false, 2}}, 1, true},
        CountCase{"a ball never counted leaving changes nothing", {{true, 1}, {false, 3}}, 1, true},
        CountCase{"a collider that is no ball is logged", {{true, -1}}, 0, false}));

TEST(Level80Test, ABallTakenOutOfItsBoxFloatsWhereItIsLetGo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    Level80_Ball& ball = BallNamed(harness, "Ball1");
    Engine::Rigidbody2D& body = *ball.circleRigidbody.Get();
    DropIntoBox(harness, "Ball1", 1);
    ASSERT_EQ(BoxAt(1).HoldingBallCount(), 1);
    ASSERT_FLOAT_EQ(body.GravityScale(), 1.0f);

    // Picked up it floats; let go inside the box it falls again.
    const glm::vec2 grip = harness.ScreenPointOf(harness.Get("Ball1"));
    harness.Press(grip);
    // A nudge of 10 screen units counts as a drag yet keeps the ball inside the box, which is why
    // gravity returns on release.
    harness.MoveTo(grip + glm::vec2(0.0f, 10.0f));
    EXPECT_FLOAT_EQ(body.GravityScale(), 0.0f);
    harness.Release(grip + glm::vec2(0.0f, 10.0f));
    EXPECT_FLOAT_EQ(body.GravityScale(), 1.0f);
    harness.RunFor(0.5);

    // Let go between the boxes and the balls' area it stays there.
    DragBall(harness, "Ball1", {0.0f, -1.2f, 0.0f});
    EXPECT_EQ(BoxAt(1).HoldingBallCount(), 0);
    EXPECT_FALSE(ball.insideBox);
    // Taken after the release, so the distance measures drift alone. With gravity on, a second of
    // falling would far exceed the 0.01 tolerance.
    const glm::vec3 letGo = PositionOf(harness, "Ball1");
    harness.RunFor(1.0);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball1"), letGo), 0.01f) << "outside a box it floats";

    // Back into the balls' area it is a floating trigger again.
    DragBall(harness, "Ball1", {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(body.BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(ball.CircleCollider.Get()->IsTrigger());
    // No result within the second means that moving a ball in and out has not finished the level.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
