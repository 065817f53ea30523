/*
 * Plays level 98 by real drags through the harness and checks the order, the penalty and the win.
 * DropOnto makes a move and waits for the shapes to settle, and KnockedOut reads the result from
 * the collider. One test plays the full solution, a table of first moves covers each kind of
 * outcome, and two more check the choice of target and the reset. Every case opens a fresh level,
 * so no step carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level98/Level98.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level98;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Shape = Level98::ShapeType;

constexpr int LEVEL_ID = 98;
constexpr const char* POOF = "45_Poof_Explosion_Pop";
constexpr const char* RESET = "98_Switch_Turn";

// Goes through all 25 pairs, equal shapes included, so a missing or extra win shows up. The
// triangle at index 4 must beat the circle, as (4 + 1) % 5 is 0.
TEST(Level98Rules, EachShapeBeatsOnlyTheNextOfTheCycle) {
    const Shape cycle[] = {Shape::Circle, Shape::Hexagon, Shape::Pentagon, Shape::Square, Shape::Triangle};
    for (int a = 0; a < 5; ++a) {
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(Level98::Beats(cycle[a], cycle[t]), t == (a + 1) % 5) << a << " onto " << t;
        }
    }
}

// Drops the named shape on the other, held at its middle so it lies under the finger.
void DropOnto(LevelHarness& harness, const std::string& attacker, const std::string& target) {
    harness.Drag(harness.ScreenPointOf(harness.Get(attacker)), harness.ScreenPointOf(harness.Get(target)),
                 15);
    // Longer than the 0.18 s a shape takes to return, and shorter than the 1 s wait before a
    // reset.
    harness.RunFor(0.3);  // the way home
}

// Tells it by the disabled collider. During a wrong order the level disables every collider, so
// this is then true for each shape, knocked out or not.
bool KnockedOut(const LevelHarness& harness, const std::string& name) {
    const Engine::Collider2D* collider = harness.Get(name).GetComponent<Engine::Collider2D>();
    return collider != nullptr && !collider->Enabled();
}

TEST(Level98Test, TheFourKnockOutsInOrderThenTheSquaresTakeEachOtherAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level98& level = TheComponent<Level98>();
    const glm::vec3 hexagonHome = harness.Get("Hexagon").GetTransform().Position();
    const struct {
        const char* attacker;
        const char* target;
    } steps[] = {
        {"Hexagon", "Pentagon"}, {"Circle", "Hexagon"}, {"Triangle", "Circle"}, {"SquareA", "Triangle"}};
    int number = 0;
    for (const auto& step : steps) {
        DropOnto(harness, step.attacker, step.target);
        ++number;
        EXPECT_EQ(level.StepIndex(), number) << step.attacker << " onto " << step.target;
        EXPECT_TRUE(KnockedOut(harness, step.target)) << step.target;
        // The count grows through the loop: one poof for each knock-out so far.
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(POOF).size(), static_cast<size_t>(number));
        // Checked after the first step only, because the hexagon is the target of the second.
        if (number == 1) {
            EXPECT_LT(glm::distance(harness.Get("Hexagon").GetTransform().Position(), hexagonHome), 1e-3f)
                << "the attacker went home";
        }
    }
    // All four steps are done, but the squares still stand, so the level must not have ended.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    DropOnto(harness, "SquareA", "SquareB");
    EXPECT_TRUE(KnockedOut(harness, "SquareA"));
    EXPECT_TRUE(KnockedOut(harness, "SquareB"));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The first move of a fresh level and what it leads to.
struct FirstMove {
    const char* attacker;
    const char* target;
    int stepIndex;
    bool targetOut;
    bool wrongOrder;
};

class Level98FirstMoveTest : public ::testing::TestWithParam<FirstMove> {};

TEST_P(Level98FirstMoveTest, LeadsToItsOutcome) {
    const FirstMove& move = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level98& level = TheComponent<Level98>();
    const glm::vec3 targetHome = harness.Get(move.target).GetTransform().Position();
    DropOnto(harness, move.attacker, move.target);
    EXPECT_EQ(level.StepIndex(), move.stepIndex);
    // Both outcomes leave the target's collider off: a knock-out for good, a wrong order until the
    // reset.
    EXPECT_EQ(KnockedOut(harness, move.target), move.targetOut || move.wrongOrder);
    // The drop has waited just 0.3 s, so the reset after 1 s is still to come and the lock must
    // hold.
    EXPECT_EQ(level.Locked(), move.wrongOrder);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(POOF).size(), move.targetOut || move.wrongOrder ? 1u : 0u);
    // A wrong order counts here too: the target only fades and never leaves its home.
    if (!move.targetOut) {
        EXPECT_LT(glm::distance(harness.Get(move.target).GetTransform().Position(), targetHome), 1e-3f);
    }
    // With the 0.3 s from the drop this passes the 1 s delay, so a wrong order has been reset by
    // now.
    harness.RunFor(1.0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(RESET).size(), move.wrongOrder ? 1u : 0u);
    EXPECT_FALSE(level.Locked());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Level98FirstMoveTest,
    ::testing::Values(FirstMove{"Hexagon", "Pentagon", 1, true, false},   // the first step
                      FirstMove{"Circle", "Hexagon", 0, false, true},     // the second step, too soon
                      FirstMove{"Pentagon", "SquareA", 0, false, true},   // beats, never in the order
                      FirstMove{"Circle", "Pentagon", 0, false, false},   // does not beat: both back
                      FirstMove{"Pentagon", "Hexagon", 0, false, false},  // beaten the other way
                      FirstMove{"SquareA", "SquareB", 0, false,
                                false}));  // the squares, shapes still left: both back

// The square is laid 0.8 to the right of the pentagon. A drop at 0.3 is 0.3 from the pentagon and
// 0.5 from the square, so the pentagon goes out; a drop at 0.5 turns these distances round.
TEST(Level98Test, OfTwoShapesInReachTheNearerIsTheTarget) {
    const struct {
        float dropX;  // from the pentagon, toward the square laid beside it
        bool pentagonOut;
    } cases[] = {{0.3f, true}, {0.5f, false}};
    for (const auto& c : cases) {
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        const glm::vec3 pentagon = harness.Get("Pentagon").GetTransform().Position();
        harness.Get("SquareA").GetTransform().SetPosition(pentagon + glm::vec3(0.8f, 0.0f, 0.0f));
        harness.Frames(1);
        harness.Drag(harness.ScreenPointOf(harness.Get("Hexagon")),
                     harness.ScreenPointOfWorld(pentagon + glm::vec3(c.dropX, 0.0f, 0.0f)), 15);
        harness.RunFor(0.3);
        EXPECT_EQ(KnockedOut(harness, "Pentagon"), c.pentagonOut) << c.dropX;
        // Out in neither case: a hexagon does not beat a square, so the second drop ends with both
        // going home and the step still at 0.
        EXPECT_FALSE(KnockedOut(harness, "SquareA")) << c.dropX;
        EXPECT_EQ(TheComponent<Level98>().StepIndex(), c.pentagonOut ? 1 : 0) << c.dropX;
    }
}

// The hexagon on the pentagon is the first step. The triangle does beat the circle, but the circle
// on the hexagon is due, so the drop costs the whole progress.
TEST(Level98Test, AWrongOrderBringsBackEveryKnockedOutShapeAndTheOrderStartsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level98& level = TheComponent<Level98>();
    DropOnto(harness, "Hexagon", "Pentagon");
    ASSERT_EQ(level.StepIndex(), 1);
    DropOnto(harness, "Triangle", "Circle");  // the third step as the second
    EXPECT_TRUE(level.Locked());
    // Locked: a drop during the wait is nothing.
    DropOnto(harness, "Circle", "Hexagon");
    // Still 1 and not 0, since the step goes back only when the reset fires.
    EXPECT_EQ(level.StepIndex(), 1);
    harness.RunFor(1.0);
    EXPECT_FALSE(level.Locked());
    EXPECT_EQ(level.StepIndex(), 0);
    // Three ways of being off: the pentagon was truly knocked out, the circle was only shown so,
    // and the hexagon was just locked with the rest.
    for (const char* name : {"Pentagon", "Circle", "Hexagon"}) {
        EXPECT_FALSE(KnockedOut(harness, name)) << name << " is back";
    }
    // And the order runs from its first step again.
    DropOnto(harness, "Hexagon", "Pentagon");
    // Reaching 1 again needs the pentagon back as a live target, not merely visible.
    EXPECT_EQ(level.StepIndex(), 1);
}

}  // namespace
