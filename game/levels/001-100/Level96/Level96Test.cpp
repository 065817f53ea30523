/*
 * Plays level 96 through the harness with real drags and taps, then checks ball data, positions,
 * sounds and the finish status. Place and DropAt bring the balls into the areas, "Submit" asks for
 * the verdict, and the tests read the state straight from the Level96 component. Timing checks use
 * the level's own durations plus small margins, so they follow a change to those values. The
 * helpers look the level up afresh on each call, so they need a harness with the level open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level96/Level96.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level96;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 96;
// The sound names repeat those in the scene builder. If one changes there alone, the play counts
// here no longer match.
constexpr const char* CLICK_SFX = "96_Button_Click";
constexpr const char* SHAKE_SFX = "96_Wrong_Shake";

Level96& LevelOf() {
    return Plumwick::Testing::TheComponent<Level96>();
}

Level96::BallData& Data(int ball) {
    return LevelOf().balls[static_cast<size_t>(ball)];
}

// Goes through the trigger because that component sits on the ball's own object, not on one of its
// children.
Engine::Transform& Ball(int ball) {
    return Data(ball).trigger->GetTransform();
}

// The middle lies between the two slot columns, 0.6 from the nearest slot centre. A placed ball
// has a radius of 0.35 and so does not cover this point, which lets every ball be dropped here in
// turn.
glm::vec3 AreaMiddle(LevelHarness& harness, int side) {
    return harness.Get(side == Level96::LEFT ? "LeftArea" : "RightArea").GetTransform().Position();
}

// The drag starts at the ball's present position, so this also works for a ball that already sits
// in a slot. The frames afterwards let the release take effect before anything is checked.
void DropAt(LevelHarness& harness, int ball, const glm::vec3& point) {
    harness.DragThrough({Ball(ball).Position(), point});
    harness.Frames(3);
}

// Balls 0.. onto the left, the next ones onto the right.
void Place(LevelHarness& harness, int left, int right) {
    // Place(harness, 6, 4) sends balls 0 to 5 left and 6 to 9 right, while 10 and 11 stay at their
    // starting places.
    for (int i = 0; i < left + right; ++i) {
        DropAt(harness, i, AreaMiddle(harness, i < left ? Level96::LEFT : Level96::RIGHT));
    }
}

glm::vec3 SlotPosition(int side, int slot) {
    const auto& slots = side == Level96::LEFT ? LevelOf().leftPositions : LevelOf().rightPositions;
    return slots[static_cast<size_t>(slot)]->Position();
}

size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

class Level96Solve : public ::testing::TestWithParam<const char*> {};

// The parameter is the language the level is opened in.
TEST_P(Level96Solve, SixLeftAndFourRightWinAndTheTwoLeftOverBurst) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Place(harness, 6, 4);
    for (int i = 0; i < 10; ++i) {
        const int side = i < 6 ? Level96::LEFT : Level96::RIGHT;
        // Balls fill each side in the order they are dropped, so ball 7 is expected in slot 7 - 6
        // = 1 on the right.
        const int slot = i < 6 ? i : i - 6;
        EXPECT_EQ(Data(i).curSide, side) << "ball " << i;
        EXPECT_EQ(Data(i).index, slot) << "ball " << i;
        EXPECT_LT(glm::length(Ball(i).Position() - SlotPosition(side, slot)), 1e-3f) << "ball " << i;
    }
    EXPECT_EQ(Plays(CLICK_SFX), 10u);
    // The right counts alone do not finish the level; it waits for the submit button.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Tap("Submit");
    for (int i = 10; i < 12; ++i) {
        EXPECT_FALSE(Data(i).srSelf->Enabled()) << "ball " << i;
        EXPECT_FALSE(Data(i).srChild0->Enabled()) << "ball " << i;
    }
    EXPECT_TRUE(Data(0).srSelf->Enabled()) << "placed balls stay";
    EXPECT_EQ(Plays(SHAKE_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level96Solve, ::testing::Values("en", "ar"));

TEST(Level96Test, ALeftOverBallsPiecesFlyOutwardTurnAndFadeAway) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Place(harness, 6, 4);
    // Child 1 is "Pieces", so this relies on the order in which BuildBall adds the children: face,
    // pieces, halo.
    Engine::Transform& pieces = Ball(11).GetChild(1);
    // The pieces and their centre must be collected before the tap, since the burst detaches the
    // pieces and they can no longer be found as children.
    std::vector<Engine::Transform*> flying(pieces.Children().begin(), pieces.Children().end());
    ASSERT_EQ(flying.size(), 4u);
    const glm::vec3 centre = pieces.Position();
    harness.Tap("Submit");
    harness.Frames(1);
    for (Engine::Transform* piece : flying) {
        EXPECT_TRUE(piece->GetSceneObject().ActiveSelf());
        EXPECT_EQ(piece->Parent(), nullptr) << "detached to fly";
    }
    // Halfway through the flight the pieces must be well away from the centre, where they began
    // about 0.22 out (0.154 on each axis), and already fading.
    harness.RunFor(LevelOf().duration * 0.5);
    for (Engine::Transform* piece : flying) {
        const glm::vec3 out = piece->Position() - centre;
        EXPECT_GT(glm::length(glm::vec2(out)), 0.8f);
        EXPECT_LT(piece->GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.9f);
    }
    harness.RunFor(LevelOf().duration * 0.5 + 0.1);
    for (Engine::Transform* piece : flying) {
        EXPECT_FALSE(piece->GetSceneObject().ActiveSelf()) << "gone at the end of its flight";
    }
}

// The counts are balls dropped on each side, not slots filled, and the two differ once a side gets
// more than six.
struct CountCase {
    int left;
    int right;
    bool wins;
};

class Level96Count : public ::testing::TestWithParam<CountCase> {};

TEST_P(Level96Count, OnlySixLeftAndFourRightInSlotsWinAnyOtherCountShakesAndBringsEveryBallHome) {
    const CountCase& c = GetParam();
    // Caps the drops at the six slots a side has: seven left and four right count as 6 and 4,
    // which wins.
    EXPECT_EQ(Level96::IsRightCount(std::min(c.left, 6), std::min(c.right, 6)), c.wins);
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 12; ++i) {
        starts.push_back(Ball(i).Position());
    }
    Place(harness, c.left, c.right);
    // Runs only for a case with more than six on the left: with seven, ball 6 is the one checked.
    // The distance ignores z because the area sits at a depth of 0.5.
    for (int i = Level96::SLOTS_PER_SIDE; i < c.left; ++i) {
        EXPECT_EQ(Data(i).index, Level96::SIDE_FULL) << "ball " << i << " found the left side full";
        EXPECT_LT(glm::length(glm::vec2(Ball(i).Position() - AreaMiddle(harness, Level96::LEFT))), 0.05f)
            << "it stays where it was let go";
    }
    harness.Tap("Submit");
    if (c.wins) {
        EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
        return;
    }
    EXPECT_EQ(Plays(SHAKE_SFX), 1u);
    Plumwick::Tools::Toucher& submit = *LevelOf().submitBtn.Get();
    EXPECT_FALSE(submit.isActive);
    // The data is cleared at once, while the balls are still on their way home.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Data(i).curSide, Level96::NO_SIDE);
        EXPECT_EQ(Data(i).index, Level96::NO_SLOT);
    }
    // The shake, then the flight home.
    harness.RunFor(LevelOf().shakeDuration + LevelOf().returnDuration + 0.1);
    for (int i = 0; i < 12; ++i) {
        // The balls are built without a parent, so home means detached from the side as well as
        // back in position.
        EXPECT_EQ(Ball(i).Parent(), nullptr) << "ball " << i;
        EXPECT_LT(glm::length(Ball(i).Position() - starts[static_cast<size_t>(i)]), 1e-3f) << "ball " << i;
    }
    // With the defaults this checks at about 3.3 s and again at 3.7 s after the tap. The button
    // must wake in between, which fits a delay of 2.0 s that begins once the balls are home at 1.5
    // s.
    harness.RunFor(LevelOf().reEnableDelay - 0.3);
    EXPECT_FALSE(submit.isActive) << "still waiting";
    harness.RunFor(0.4);
    EXPECT_TRUE(submit.isActive);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Every slot is free again: the next ball takes the first one.
    DropAt(harness, 11, AreaMiddle(harness, Level96::RIGHT));
    // Ball 11 is not placed in either losing case, so it comes from its start. Slot 0 on the right
    // was taken before the submit and has to be free by now.
    EXPECT_EQ(Data(11).index, 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, Level96Count,
                         ::testing::Values(CountCase{5, 4, false}, CountCase{6, 5, false},
                                           // The seventh on the left finds no slot and does not count.
                                           CountCase{7, 4, true}));

TEST(Level96Test, ABallMovedWithinItsSideKeepsItsSlotSilentlyAndOneTakenOutFreesIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Place(harness, 3, 0);
    // Taken after the three placements, so that only a sound from the next drop would change the
    // count.
    const size_t clicks = Plays(CLICK_SFX);
    // Within the left area, over the last slot: back to its own, the first, without a sound.
    DropAt(harness, 0, SlotPosition(Level96::LEFT, 5));
    EXPECT_EQ(Data(0).index, 0);
    EXPECT_LT(glm::length(Ball(0).Position() - SlotPosition(Level96::LEFT, 0)), 1e-3f);
    EXPECT_EQ(Plays(CLICK_SFX), clicks);

    // Out below the areas: no side, and the slot is free for the next ball.
    const glm::vec3 outside{0.0f, -1.15f, 0.0f};
    // At y = -1.15 the top of the ball is at -0.8, just below the areas' edge at -0.7, so it has
    // left the trigger completely.
    DropAt(harness, 0, outside);
    EXPECT_EQ(Data(0).curSide, Level96::NO_SIDE);
    EXPECT_EQ(Data(0).index, Level96::NO_SLOT);
    EXPECT_NEAR(Ball(0).Position().y, outside.y, 0.05f) << "stays where it was let go";
    DropAt(harness, 5, AreaMiddle(harness, Level96::LEFT));
    // Slots 1 and 2 are still held by balls 1 and 2, so this shows that the freed gap is filled
    // before the unused slot 3.
    EXPECT_EQ(Data(5).index, 0);
}

}  // namespace
