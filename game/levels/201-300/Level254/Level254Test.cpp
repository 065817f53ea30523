/*
 * Checks the level at two depths: ShotVelocity directly with fixed numbers, and the whole scene by
 * dragging the cue through a harness. Strike turns a target position into a drag path, and the
 * tests then run the simulation and read the level's counters, sprites and positions. The waits
 * are tied to the level's animation and reset delays, and the geometry to the sizes in the scene
 * builder, so a change there may need one here.
 */
#include "game/levels/201-300/Level254/Level254.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level254;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 254;
// Half the ball size of 0.5 used by the scene; Strike relies on it to find the contact point.
constexpr float BALL_RADIUS = 0.25f;
// Where the cue travels between shots: its upper end stays clear of every ball.
constexpr float CUE_LANE_Y = -2.75f;
const char* const BALLS[] = {"BlueBall", "OrangeBall", "PurpleBall"};

Level254& LevelOf() {
    return Plumwick::Testing::TheComponent<Level254>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Strikes the ball toward `aim` with the cue: a slanted shot with the cue's upper corner on that
// side, a straight one with its upper end; the cue comes in along the line through the ball's centre
// and stops just past the contact.
void Strike(LevelHarness& harness, const std::string& ball, const glm::vec3& aim) {
    const glm::vec3 centre = PositionOf(harness, ball);
    // The target must differ from the ball's position in x or y, since a zero vector cannot be
    // normalised.
    const glm::vec3 direction = glm::normalize(glm::vec3(aim.x - centre.x, aim.y - centre.y, 0.0f));
    const glm::vec3 scale = harness.Get("WhiteBar").GetTransform().LocalScale();
    float side = 0.0f;
    // Shots within 0.05 of vertical use the middle of the cue's upper end. A shot to the right
    // uses the upper right corner, which meets the ball at its lower left.
    if (direction.x > 0.05f) {
        side = 1.0f;
    } else if (direction.x < -0.05f) {
        side = -1.0f;
    }
    const glm::vec3 tip{0.5f * scale.x * side, 0.5f * scale.y, 0.0f};
    // Places the cue's centre so that the tip just touches the ball. For blue aimed at its box,
    // the direction is about (0.41, 0.91) and the tip offset (0.125, 0.7), so the cue's centre
    // comes to about (-1.23, -1.93).
    const glm::vec3 atContact = centre - BALL_RADIUS * direction - tip;
    // Down below the balls first and along under them, so the cue meets no other ball on its way.
    const glm::vec3 from = PositionOf(harness, "WhiteBar");
    // Backs off 0.8 along the shot line; the last drag point lies 0.2 beyond contact, so the cue
    // is sure to press into the ball.
    const glm::vec3 approach = atContact - 0.8f * direction;
    harness.DragThrough({from,
                         {from.x, CUE_LANE_Y, 0.0f},
                         {approach.x, CUE_LANE_Y, 0.0f},
                         approach,
                         atContact + 0.2f * direction},
                        0.08f);
}

glm::vec3 BoxAt(LevelHarness& harness, const std::string& box) {
    return PositionOf(harness, box);
}

TEST(Level254Rules, AStruckBallLeavesTheContactPointThroughItsCentre) {
    // The cases cover straight and slanted hits, a centre only 0.25 away that still gets full
    // speed, identical points, and a gap of 0.000005 that falls below the minimum distance and
    // gives no velocity.
    const struct {
        glm::vec2 contact;
        glm::vec2 centre;
        glm::vec2 velocity;
    } cases[] = {
        {{0.0f, -1.0f}, {0.0f, 0.0f}, {0.0f, 10.0f}}, {{1.0f, 0.0f}, {0.0f, 0.0f}, {-10.0f, 0.0f}},
        {{-0.6f, -0.8f}, {0.0f, 0.0f}, {6.0f, 8.0f}}, {{2.0f, 3.25f}, {2.0f, 3.5f}, {0.0f, 10.0f}},
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}},   {{0.0f, 0.0f}, {0.000005f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const glm::vec2 velocity = Level254::ShotVelocity(c.contact, c.centre, 10.0f);
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f) << c.contact.x << "," << c.contact.y;
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f) << c.contact.x << "," << c.contact.y;
    }
}

// Solves the level in one run, blue, orange, then purple, and confirms that no explosion happens
// on the way.
TEST(Level254, EachBallStruckIntoItsOwnBoxSolves) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Strike(harness, "BlueBall", BoxAt(harness, "BlueBox"));
    // One second leaves room for the short roll plus 0.8 seconds of slide, delay and fade, so the
    // ball should be centred and invisible by then.
    harness.RunFor(1.0);
    ASSERT_EQ(LevelOf().BallsInBoxesCount(), 1);
    EXPECT_LT(glm::distance(PositionOf(harness, "BlueBall"), BoxAt(harness, "BlueBox")), 1e-3f);
    EXPECT_NEAR(harness.Get("BlueBall").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f, 1e-3f);
    Strike(harness, "OrangeBall", BoxAt(harness, "OrangeBox"));
    harness.RunFor(1.0);
    ASSERT_EQ(LevelOf().BallsInBoxesCount(), 2);
    Strike(harness, "PurpleBall", BoxAt(harness, "PurpleBox"));
    EXPECT_FALSE(LevelOf().IsLevelFailed());
    // ExplodeAndFail plays the Warning haptic, so a count of zero shows that it did not run.
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Warning), 0u);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level254, ABallInTheWrongBoxOrOffTheTableExplodesAndTheTableResets) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (const char* ball : BALLS) {
        starts.push_back(PositionOf(harness, ball));
    }
    const glm::vec3 cueStart = PositionOf(harness, "WhiteBar");
    const struct {
        const char* name;
        const char* ball;
        glm::vec3 aim;
    } wrongs[] = {
        {"into the purple box", "BlueBall", BoxAt(harness, "PurpleBox")},
        {"straight off the top edge", "OrangeBall",
         PositionOf(harness, "OrangeBall") + glm::vec3{0.0f, 1.0f, 0.0f}},
    };
    // The second pass starts from the table the first one reset, so it also proves that a reset
    // table can be played. Boxing purple clears the way as well: blue's line to the purple box
    // passes about 0.49 from purple's start, less than two radii.
    for (const auto& wrong : wrongs) {
        // A boxed ball first, so the reset is seen to take it out again.
        Strike(harness, "PurpleBall", BoxAt(harness, "PurpleBox"));
        harness.RunFor(1.0);
        ASSERT_EQ(LevelOf().BallsInBoxesCount(), 1) << wrong.name;

        Strike(harness, wrong.ball, wrong.aim);
        bool failed = false;
        // Polls frame by frame because the failed flag lasts just half a second; a single longer
        // wait could miss it.
        for (int frame = 0; frame < 120 && !failed; ++frame) {
            harness.Frames(1);
            failed = LevelOf().IsLevelFailed();
        }
        ASSERT_TRUE(failed) << wrong.name;
        EXPECT_FALSE(harness.Get(wrong.ball).GetComponent<Engine::SpriteRenderer>()->Enabled()) << wrong.name;
        // Slightly more than the reset delay of 0.5 seconds, so the table is checked right after
        // it is restored.
        harness.RunFor(0.55);
        EXPECT_FALSE(LevelOf().IsLevelFailed()) << wrong.name;
        EXPECT_EQ(LevelOf().BallsInBoxesCount(), 0) << wrong.name;
        EXPECT_LT(glm::distance(PositionOf(harness, "WhiteBar"), cueStart), 1e-3f) << wrong.name;
        for (size_t i = 0; i < std::size(BALLS); ++i) {
            EXPECT_LT(glm::distance(PositionOf(harness, BALLS[i]), starts[i]), 1e-3f)
                << wrong.name << BALLS[i];
            EXPECT_TRUE(harness.Get(BALLS[i]).GetComponent<Engine::SpriteRenderer>()->Enabled());
        }
    }
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Having failed twice, the level must still be winnable, which shows that listeners, bodies
    // and the counter survived the resets.
    Strike(harness, "BlueBall", BoxAt(harness, "BlueBox"));
    harness.RunFor(1.0);
    Strike(harness, "OrangeBall", BoxAt(harness, "OrangeBox"));
    harness.RunFor(1.0);
    Strike(harness, "PurpleBall", BoxAt(harness, "PurpleBox"));
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
