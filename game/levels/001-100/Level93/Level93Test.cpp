/*
 * Checks the colour-mixing rules as plain functions, then plays the built level through a harness
 * with real drags, taps and frames. The two rule tests need no scene; the others build a
 * LevelHarness first, because LevelOf, Ball and Platform look into the running level. The drag and
 * paint helpers read positions when called and then run a few frames, so each step starts from
 * where the last one left the balls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level93/Level93.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level93;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 93;
constexpr const char* PAINT_SFX = "93_Paint_Brush";
// Stands for an empty optional in the table; -1 lies outside the colours 0 to 6, so it cannot be
// taken for a painted result.
constexpr int NO_CHANGE = -1;

// Rows: the ball's colour 0 to 6; columns: the button 0 to 3.
constexpr int PAINT_TABLE[7][4] = {
    {0, 1, 2, 3}, {0, NO_CHANGE, 5, 6}, {0, 5, NO_CHANGE, 4}, {0, 6, 4, NO_CHANGE},
    {0, 0, 0, 0}, {0, 0, 0, 0},         {0, 0, 0, 0},
};

// Blank on blank yields 0, a repaint, while a primary on itself yields nothing. Ball 1 with button
// 2 gives 5, and ball 5 with any button gives 0.
TEST(Level93Rules, EveryButtonOnEveryBallColourFollowsTheMixingTable) {
    for (int color = 0; color < 7; ++color) {
        for (int button = 0; button < 4; ++button) {
            const std::optional<int> painted = Level93::PaintedColor(color, button);
            EXPECT_EQ(painted.value_or(NO_CHANGE), PAINT_TABLE[color][button])
                << "ball " << color << ", button " << button;
        }
    }
}

// The whole name has to be numeric: "4a" gives 0, not 4. A minus sign counts, so "-2" is not
// clamped to 0.
TEST(Level93Rules, ANameReadsAsItsNumberAndAnythingElseAsZero) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"0", 0}, {"3", 3}, {"6", 6}, {"12", 12}, {"Stand", 0}, {"", 0}, {"4a", 0}, {"-2", -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level93::NumberOf(c.name), c.number) << '"' << c.name << '"';
    }
}

// Looked up on each call, so no reference is carried over from one test's harness to the next.
Level93& LevelOf() {
    return Plumwick::Testing::TheComponent<Level93>();
}

// The trigger emitter sits on the dragged object itself, whereas _sprite sits on its child, so
// this transform is the one whose parent and position show a placement.
Engine::Transform& Ball(int index) {
    return LevelOf()._balls[static_cast<size_t>(index)]._trigger->GetTransform();
}

// The platform that wants colour `number`.
Engine::Transform& Platform(int number) {
    // Matched by name, not by place in the row: the platforms stand in the order 5, 4, 6, 1, 3, so
    // colour 1 is the fourth.
    for (const auto& platform : LevelOf()._platforms) {
        if (Level93::NumberOf(platform->GetSceneObject().Name()) == number) {
            return *platform.Get();
        }
    }
    // Colour 2 has no platform, so asking for it ends here.
    throw std::logic_error("no platform for colour " + std::to_string(number));
}

// The centre of the scene's paint box; it has to follow if the box is moved.
const glm::vec3 BOX_MIDDLE{0.0f, -0.35f, 0.0f};

void IntoTheBox(LevelHarness& harness, int ball) {
    harness.DragThrough({Ball(ball).Position(), BOX_MIDDLE});
    harness.Frames(3);
}

// The buttons are built in colour order, so the index is also the colour number, 0 being blank.
void Paint(LevelHarness& harness, int button) {
    harness.Tap(harness.ScreenPointOf(LevelOf()._colorBtns[static_cast<size_t>(button)]->GetSceneObject()));
    harness.Frames(2);
}

// Straight up under the platform, then onto it, so no other platform is crossed on the way.
void OntoPlatform(LevelHarness& harness, int ball, int number) {
    // For platform 5 the ball goes to (-2.2, 0.4) and then (-2.2, 2.0). The platform's box starts
    // at y 1.2, and a ball of radius 0.3 at 0.4 reaches only 0.7, so the sideways travel touches
    // none.
    const glm::vec3 target = Platform(number).Position();
    harness.DragThrough(
        {Ball(ball).Position(), {target.x, 0.4f, 0.0f}, target + glm::vec3(0.0f, 0.3f, 0.0f)});
    harness.Frames(3);
}

class Level93Solve : public ::testing::TestWithParam<const char*> {};

// Each ball's buttons start from blank: 2 then 1 makes 2, then 5. The balls stay placed from round
// to round, so the fifth completes the set.
TEST_P(Level93Solve, EachBallMixedInTheBoxAndSetOnItsColoursPlatformWinsAtTheLast) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Platform colour and the buttons that mix it from blank.
    const struct {
        int color;
        std::vector<int> buttons;
    } plan[] = {{5, {2, 1}}, {4, {3, 2}}, {6, {1, 3}}, {1, {1}}, {3, {3}}};
    for (int ball = 0; ball < 5; ++ball) {
        SCOPED_TRACE("ball " + std::to_string(ball));
        IntoTheBox(harness, ball);
        for (const int button : plan[ball].buttons) {
            Paint(harness, button);
        }
        EXPECT_EQ(LevelOf()._balls[static_cast<size_t>(ball)]._curColorNum, plan[ball].color);
        EXPECT_EQ(LevelOf()._balls[static_cast<size_t>(ball)]._sprite->GetColor(),
                  LevelOf()._colors[static_cast<size_t>(plan[ball].color)]);
        OntoPlatform(harness, ball, plan[ball].color);
        EXPECT_EQ(Ball(ball).Parent(), &Platform(plan[ball].color));
        // The ball is let go at 0.3 above the platform, so 0.32 within 1e-4 shows it was moved
        // into place and not just left there.
        EXPECT_NEAR(Ball(ball).LocalPosition().y, Level93::PLACED_LOCAL_Y, 1e-4f);
        // Four right balls must not finish the level; the fifth is left to the timed wait below.
        if (ball < 4) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        }
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level93Solve, ::testing::Values("en", "ar"));

TEST(Level93Test, APrimaryPaintedAgainKeepsItsColourAndOnlyTheBrushSounds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    IntoTheBox(harness, 0);
    Paint(harness, 1);
    // Lets the bump from the first coat end, so the scale read next is the resting one.
    harness.RunFor(0.5);
    Engine::Transform& body = LevelOf()._balls[0]._sprite->GetTransform();
    const glm::vec3 scale = body.LocalScale();
    // Counted after the first coat, so the check below sees just the sound of the second.
    const size_t brushes = Engine::Audio::Silent().PlaysOf(PAINT_SFX).size();
    Paint(harness, 1);
    harness.Frames(3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(PAINT_SFX).size(), brushes + 1);
    EXPECT_EQ(LevelOf()._balls[0]._curColorNum, 1);
    EXPECT_EQ(body.LocalScale(), scale) << "the ball's paint bump did not play";

    // A mix painted with anything washes white; a ball outside the box takes nothing.
    Paint(harness, 2);
    // Red 1 with button 2 mixes to 5; button 3 on that mix then gives 0.
    EXPECT_EQ(LevelOf()._balls[0]._curColorNum, 5);
    Paint(harness, 3);
    EXPECT_EQ(LevelOf()._balls[0]._curColorNum, 0);
    EXPECT_EQ(LevelOf()._balls[0]._sprite->GetColor(), LevelOf()._colors[0]);
    // Ball 1 was never dragged into the box, so none of the taps reached it.
    EXPECT_EQ(LevelOf()._balls[1]._curColorNum, 0);
}

TEST(Level93Test, ABallIsPlacedOnlyOnAFreePlatformItDidNotLeaveOnTheWay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    OntoPlatform(harness, 0, 5);
    ASSERT_EQ(Ball(0).Parent(), &Platform(5)) << "a blank ball is placed, though it does not win";

    // Dragged off its platform, a placed ball is free again; then back on.
    harness.DragThrough({Ball(0).Position(), BOX_MIDDLE});
    harness.Frames(3);
    // Leaving the platform must also clear the parent, or the platform would still carry the ball.
    EXPECT_EQ(Ball(0).Parent(), nullptr);
    OntoPlatform(harness, 0, 5);
    ASSERT_EQ(Ball(0).Parent(), &Platform(5));

    // Onto the taken platform: the second ball stays where it was let go.
    OntoPlatform(harness, 1, 5);
    EXPECT_EQ(Ball(1).Parent(), nullptr);
    // The same point OntoPlatform lets go at. A placed ball would sit just 0.02 higher, inside the
    // 0.05 slack, so the null parent above is what proves it was refused.
    const glm::vec3 dropped = Platform(5).Position() + glm::vec3(0.0f, 0.3f, 0.0f);
    EXPECT_NEAR(Ball(1).Position().x, dropped.x, 0.05f);
    EXPECT_NEAR(Ball(1).Position().y, dropped.y, 0.05f);

    // Across platform 1 onto free platform 3, overlapping both for a moment: leaving 1 forgets 3.
    const glm::vec3 from = Platform(1).Position() + glm::vec3(0.0f, 0.3f, 0.0f);
    // The boxes of platforms 1 and 3 end at x 1.55 and begin at 1.75, a gap of 0.2, so a ball 0.6
    // wide enters 3 before it leaves 1.
    harness.DragThrough({Ball(2).Position(),
                         {from.x, 0.4f, 0.0f},
                         from,
                         Platform(3).Position() + glm::vec3(0.0f, 0.3f, 0.0f)});
    harness.Frames(3);
    EXPECT_EQ(Ball(2).Parent(), nullptr);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
