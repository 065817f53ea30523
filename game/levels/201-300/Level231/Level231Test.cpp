#include "game/levels/201-300/Level231/Level231.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level231;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 231;
constexpr const char* CLICK_SFX = "Chess_Piece_Place";
// On the green strip well below the box, and on the strip where it still overlaps the box's foot.
constexpr float BELOW_BOX_Y = -3.5f;
constexpr float BOX_FOOT_Y = -2.8f;
// Inside the box, clear of every slot.
const glm::vec3 INSIDE_BOX{0.0f, -1.2f, 0.0f};

Level231& LevelOf() {
    return Plumwick::Testing::TheComponent<Level231>();
}

Engine::Rigidbody2D& BodyOf(LevelHarness& harness, const std::string& ball) {
    return *harness.Get(ball).GetComponent<Engine::Rigidbody2D>();
}

Plumwick::Tools::DraggerWithPhysics& DraggerOf(LevelHarness& harness, const std::string& ball) {
    return *harness.Get(ball).GetComponent<Plumwick::Tools::DraggerWithPhysics>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

void PinBelowBox(LevelHarness& harness, const std::string& ball, float x) {
    DragAndHold(harness, ball, {x, BELOW_BOX_Y, 0.0f});
    harness.Frames(6);
}

class Level231Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level231Solve, EveryBallLetGoOnTheStripIsPinnedForGoodAndTheLastOneWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    const struct {
        const char* ball;
        float x;
    } drops[] = {{"Ball1", -1.4f}, {"Ball2", 0.0f}, {"Ball3", 1.4f}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.ball);
        EXPECT_FALSE(LevelOf().HasWon());
        PinBelowBox(harness, drop.ball, drop.x);
        Engine::Rigidbody2D& body = BodyOf(harness, drop.ball);
        EXPECT_TRUE(LevelOf().IsPinned(&body));
        EXPECT_EQ(body.BodyType(), drop.ball == drops[2].ball ? Engine::RigidbodyType2D::Dynamic
                                                              : Engine::RigidbodyType2D::Kinematic);
        EXPECT_LT(PlanarDistance(PositionOf(harness, drop.ball), {drop.x, BELOW_BOX_Y, 0.0f}), 0.3f);
        // It left the box on the way down, so it can never be taken back.
        EXPECT_TRUE(LevelOf().IsLocked(&DraggerOf(harness, drop.ball)));
    }
    EXPECT_TRUE(LevelOf().HasWon());
    for (const char* ball : {"Ball1", "Ball2", "Ball3"}) {
        EXPECT_FALSE(DraggerOf(harness, ball).isActive) << ball;
    }
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Locales, Level231Solve, ::testing::Values("en", "ar"));

TEST(Level231WrongMoves, ABallLeftInsideTheBoxFliesBackToItsSlotAndNothingWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    PinBelowBox(harness, "Ball1", -1.4f);
    PinBelowBox(harness, "Ball2", 0.0f);

    DragAndHold(harness, "Ball3", INSIDE_BOX);
    EXPECT_TRUE(LevelOf().IsReturning(&BodyOf(harness, "Ball3")));
    EXPECT_TRUE(LevelOf().DelayedWinCheckPending());
    harness.RunFor(3.0);
    // The middle slot is free now and nearest.
    EXPECT_LT(PlanarDistance(PositionOf(harness, "Ball3"), PositionOf(harness, "Ball2Slot")), 0.2f);
    EXPECT_FALSE(LevelOf().IsReturning(&BodyOf(harness, "Ball3")));
    EXPECT_FALSE(LevelOf().DelayedWinCheckPending()) << "the check ran and found a ball in the box";
    EXPECT_FALSE(LevelOf().HasWon());
    EXPECT_FALSE(harness.FinishStatus().has_value());
    EXPECT_TRUE(DraggerOf(harness, "Ball3").isActive) << "it can be tried again";
}

TEST(Level231WrongMoves, ABallLetGoOffTheStripOutsideTheBoxIsSentBackIntoIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    // Across the strip and out to the right bumper in one drag: only a release on the strip pins.
    const glm::vec3 strip{0.0f, BELOW_BOX_Y, 0.0f};
    const glm::vec3 bumper = PositionOf(harness, "RightBumper");
    std::vector<glm::vec3> path = {PositionOf(harness, "Ball2")};
    path.insert(path.end(), 12, strip);
    path.insert(path.end(), 12, bumper);
    harness.DragThrough(path);
    Engine::Rigidbody2D& body = BodyOf(harness, "Ball2");
    EXPECT_FALSE(LevelOf().IsPinned(&body));
    EXPECT_TRUE(LevelOf().IsReturning(&body));
    harness.RunFor(3.0);
    EXPECT_LT(PlanarDistance(PositionOf(harness, "Ball2"), PositionOf(harness, "Ball2Slot")), 0.2f);
    EXPECT_FALSE(LevelOf().HasWon());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level231Slots, AReleasedBallTakesTheNearestSlotNoOtherBallHolds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    // Let go beside the middle slot: that one and the right one are held, so it goes home left.
    DragAndHold(harness, "Ball1", PositionOf(harness, "Ball2Slot") + glm::vec3(0.0f, -0.9f, 0.0f));
    harness.RunFor(1.5);
    EXPECT_LT(PlanarDistance(PositionOf(harness, "Ball1"), PositionOf(harness, "Ball1Slot")), 0.2f);

    // Pinned below the right slot, which its ball holds: the left slot is still the free one.
    PinBelowBox(harness, "Ball1", 1.4f);
    glm::vec2 target{0.0f};
    ASSERT_TRUE(LevelOf().GetNearestFreeSlot(BodyOf(harness, "Ball1"), target));
    EXPECT_LT(glm::distance(target, glm::vec2(PositionOf(harness, "Ball1Slot"))), 0.01f);
    // A ball's own slot counts as free for it.
    ASSERT_TRUE(LevelOf().GetNearestFreeSlot(BodyOf(harness, "Ball3"), target));
    EXPECT_LT(glm::distance(target, glm::vec2(PositionOf(harness, "Ball3Slot"))), 0.01f);
}

TEST(Level231Pins, ABallPinnedWithoutLeavingTheBoxCanBeTakenBackUpAndADragCancelsThePendingCheck) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    Engine::Rigidbody2D& body = BodyOf(harness, "Ball3");
    DragAndHold(harness, "Ball3", {1.0f, BOX_FOOT_Y, 0.0f});
    harness.Frames(6);
    ASSERT_TRUE(LevelOf().IsPinned(&body));
    EXPECT_FALSE(LevelOf().IsLocked(&DraggerOf(harness, "Ball3")));
    // Held in place while other balls move.
    DragAndHold(harness, "Ball1", INSIDE_BOX);
    ASSERT_TRUE(LevelOf().DelayedWinCheckPending());
    harness.RunFor(0.5);
    EXPECT_LT(PlanarDistance(PositionOf(harness, "Ball3"), {1.0f, BOX_FOOT_Y, 0.0f}), 0.3f);

    // Picking it up unpins it and cancels the pending check; letting it go in the box sends it home.
    harness.Press(harness.ScreenPointOf(harness.Get("Ball3")));
    harness.Frames(6);
    EXPECT_FALSE(LevelOf().IsPinned(&body));
    EXPECT_EQ(body.BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(LevelOf().DelayedWinCheckPending());
    const glm::vec2 inside = harness.ScreenPointOfWorld(INSIDE_BOX);
    harness.MoveTo(inside);
    harness.Frames(24);
    harness.Release(inside);
    harness.Frames(6);
    EXPECT_TRUE(LevelOf().DelayedWinCheckPending()) << "the release arms a new check";
    harness.RunFor(2.0);
    EXPECT_LT(PlanarDistance(PositionOf(harness, "Ball3"), PositionOf(harness, "Ball3Slot")), 0.2f);
    EXPECT_FALSE(LevelOf().HasWon());
}

TEST(Level231Clicks, TwoBallsTouchingClickOnceForThePair) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(6);
    Engine::Audio::Silent().ClearRecord();
    // Pressed into the middle ball: both hear the touch, one click plays.
    DragAndHold(harness, "Ball1", PositionOf(harness, "Ball2") + glm::vec3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CLICK_SFX).size(), 1u);
}

}  // namespace
