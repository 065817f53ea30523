/*
 * Plays level 88 through a harness that taps, drags and runs time, then checks what this did to
 * walls, balls, holders, sounds and haptics. Each test opens the level in its own harness and
 * asserts that it is open before it reaches the live component through LevelOf. BreakWall clears a
 * barrier and DragBall moves a ball from wherever it stands, so most tests break a wall first and
 * drag afterwards. Sound counts come from a shared record, which is cleared just before the action
 * being counted.
 */
#include "game/levels/001-100/Level88/Level88.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level88;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 88;
constexpr const char* DING_SFX = "88_Correct_Ding_Soft";
constexpr const char* SHAKE_SFX = "88_Shake";
constexpr const char* CRACK_SFX = "88_Crack";
constexpr const char* BREAK_SFX = "88_Break_Crack";
// Where the balls wait and where the holders are, by row.
constexpr float BALL_X = -1.9f;
constexpr float HOLDER_X = 1.9f;
// Indexed by ball number minus one: Ball4, the blue one, waits at ROW_Y[3] = -3.1, and its holder
// is at the same height on the other side.
constexpr float ROW_Y[] = {1.1f, -0.3f, -1.7f, -3.1f};
// The paths below meet the zones at x = 0. The bottom one, at -4.3, is lower than the last row at
// -3.1, so a ball can go down the left side and reach it without crossing the centre height of
// -1.5.
constexpr float TOP_ZONE_Y = 1.3f;
constexpr float CENTER_ZONE_Y = -1.5f;
constexpr float BOTTOM_ZONE_Y = -4.3f;

Level88& LevelOf() {
    return Plumwick::Testing::TheComponent<Level88>();
}

// The colour is a tag on a separate object such as "Ball4Colour". The ball's own tag says
// something else: it switches between BALL_TAG and NO_TAG, so the two must not be mixed up in a
// check.
std::string ColourTag(LevelHarness& harness, int ball) {
    const std::string name = "Ball" + std::to_string(ball);
    return harness.Get(name + "Colour").Tag();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Four taps are exactly what an intact wall takes: three add a crack and the fourth breaks it. The
// frames in between keep the taps separate.
void BreakWall(LevelHarness& harness, const std::string& side) {
    for (int tap = 0; tap < 4; ++tap) {
        harness.Tap(side + "Wall");
        harness.Frames(2);
    }
}

// Drags a ball from where it is through the given points, then lets the physics settle.
void DragBall(LevelHarness& harness, int ball, std::vector<glm::vec3> through) {
    // The drag has to begin on the ball itself, so its present position goes in front and callers
    // list just the points that follow.
    through.insert(through.begin(), PositionOf(harness, "Ball" + std::to_string(ball)));
    harness.DragThrough(through, 0.08f);
    harness.RunFor(0.4);
}

TEST(Level88Test, FourTapsCrackThenBreakAWallAndFurtherTapsAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const Level88& level = LevelOf();
    for (int tap = 1; tap <= 3; ++tap) {
        harness.Tap("LeftWall");
        harness.Frames(2);
        for (int crack = 0; crack < 4; ++crack) {
            // Cracks add up from index 0: after tap 2, cracks 0 and 1 show while 2 and 3 do not.
            // Index 3 is still dark after the third tap, because the fourth tap breaks the wall
            // instead.
            EXPECT_EQ(level._leftCracks[static_cast<size_t>(crack)]->ActiveSelf(), crack < tap)
                << "tap " << tap << ", crack " << crack;
        }
        EXPECT_TRUE(level._leftLine->ActiveSelf());
    }
    harness.Tap("LeftWall");
    harness.Frames(2);
    EXPECT_FALSE(level._leftLine->ActiveInHierarchy()) << "the barrier is gone";
    EXPECT_FALSE(harness.Get("LeftCracks").ActiveSelf());
    EXPECT_FALSE(level._leftToucher->isActive);
    EXPECT_TRUE(harness.Get("LeftPiece1").ActiveSelf()) << "the fragments fly";
    EXPECT_TRUE(level._rightLine->ActiveSelf()) << "the other wall stands";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CRACK_SFX).size(), 3u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BREAK_SFX).size(), 1u);
    // All four taps give the same impact, the three cracks as well as the break.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 4u);

    harness.Tap("LeftWall");
    harness.Frames(2);
    // The sum is still 3 cracks + 1 break, so the fifth tap has added neither sound.
    EXPECT_EQ(
        Engine::Audio::Silent().PlaysOf(CRACK_SFX).size() + Engine::Audio::Silent().PlaysOf(BREAK_SFX).size(),
        4u)
        << "a broken wall takes no more taps";
    harness.RunFor(3.0);
    EXPECT_LT(harness.Get("LeftPiece1").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.01f)
        << "the fragments fade out";
}

TEST(Level88Test, AStandingWallKeepsTheBallsOutOfTheMiddle) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragBall(harness, 4, {{0.0f, ROW_Y[3], 0.0f}});
    // The drag aims for x = 0 from a start at -1.9. Ending left of -1.0 shows that the barrier
    // stopped the ball, even if it was pushed up against it.
    EXPECT_LT(PositionOf(harness, "Ball4").x, -1.0f);
}

// One drag of Ball4 and the colour tag it should end with. The path leaves out the starting point,
// which DragBall adds.
struct SwapCase {
    const char* what;
    std::vector<glm::vec3> path;
    const char* tagAfter;
};

class Level88Swap : public ::testing::TestWithParam<SwapCase> {};

// Only a pass through the centre zone and then into the top or bottom zone swaps the colour, once.
TEST_P(Level88Swap, TheBlueBallSwapsOnlyAfterTheCentreThenTheTopOrBottom) {
    const SwapCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Without this the ball would stay on the left and no path could reach x = 0. The right wall
    // can stand, since these paths do not go near the holders.
    BreakWall(harness, "Left");
    Engine::Audio::Silent().ClearRecord();
    DragBall(harness, 4, c.path);
    EXPECT_EQ(ColourTag(harness, 4), c.tagAfter) << c.what;
    // Made a std::string so that the text is compared; two plain character pointers would be
    // compared by address.
    const bool swapped = std::string(c.tagAfter) == Level88::RED_TAG;
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DING_SFX).size(), swapped ? 1u : 0u) << c.what;
    const Engine::Color shown = harness.Get("Ball4").GetComponent<Engine::SpriteRenderer>()->GetColor();
    // The drawn colour is checked as well as the tag, because the two are held on different
    // objects and could drift apart.
    const Engine::Color& expected = swapped ? LevelOf()._red : LevelOf()._blue;
    EXPECT_NEAR(shown.r, expected.r, 0.02f) << c.what;
    EXPECT_NEAR(shown.b, expected.b, 0.02f) << c.what;
}

// The last path has no stop at the centre but crosses y = -1.5 on its way from -3.1 up to 1.3. It
// then dips to 1.3 - 1.2 = 0.1, still above the centre's height, and goes up again; the single
// ding expected shows that the second visit to the top does not count.
INSTANTIATE_TEST_SUITE_P(
    Paths, Level88Swap,
    ::testing::Values(
        SwapCase{"into the bottom zone without the centre",
                 {{BALL_X, BOTTOM_ZONE_Y, 0.0f}, {0.0f, BOTTOM_ZONE_Y, 0.0f}},
                 Level88::BLUE_TAG},
        SwapCase{"centre, then top",
                 {{0.0f, ROW_Y[3], 0.0f}, {0.0f, CENTER_ZONE_Y, 0.0f}, {0.0f, TOP_ZONE_Y, 0.0f}},
                 Level88::RED_TAG},
        SwapCase{"centre, then bottom",
                 {{0.0f, ROW_Y[3], 0.0f}, {0.0f, CENTER_ZONE_Y, 0.0f}, {0.0f, BOTTOM_ZONE_Y, 0.0f}},
                 Level88::RED_TAG},
        SwapCase{"centre, then the top twice swaps once",
                 {{0.0f, ROW_Y[3], 0.0f},
                  {0.0f, TOP_ZONE_Y, 0.0f},
                  {0.0f, TOP_ZONE_Y - 1.2f, 0.0f},
                  {0.0f, TOP_ZONE_Y, 0.0f}},
                 Level88::RED_TAG}));

class Level88Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level88Solve, BreakingTheWallsAndTurningTheBlueBallRedFillsTheFourHoldersAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Both walls have to go: the left one to let the balls into the middle, the right one to let
    // them reach the holders.
    BreakWall(harness, "Left");
    BreakWall(harness, "Right");
    // The blue ball through the middle up to the top, back down and into the last holder.
    DragBall(harness, 4,
             {{0.0f, ROW_Y[3], 0.0f},
              {0.0f, CENTER_ZONE_Y, 0.0f},
              {0.0f, TOP_ZONE_Y, 0.0f},
              {0.0f, ROW_Y[3], 0.0f},
              {HOLDER_X, ROW_Y[3], 0.0f}});
    EXPECT_FALSE(harness.Get("Ball4").ActiveSelf()) << "a red ball vanishes into its holder";
    EXPECT_TRUE(harness.Get("Holder4Filled").ActiveSelf());
    // Ball4 goes first and alone, so a count of 1 can come from no other ball.
    EXPECT_EQ(LevelOf().PlacedCount(), 1);
    for (int ball = 1; ball <= 3; ++ball) {
        // The other three are red from the start and go straight across their own row, with no
        // detour through the zones.
        DragBall(harness, ball, {{HOLDER_X, ROW_Y[ball - 1], 0.0f}});
        EXPECT_FALSE(harness.Get("Ball" + std::to_string(ball)).ActiveSelf()) << "ball " << ball;
    }
    EXPECT_EQ(LevelOf().PlacedCount(), 4);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level88Solve, ::testing::Values("en", "ar"));

// A blue ball in a holder shakes and resets everything; a red ball placed before comes back too.
TEST(Level88Test, ABlueBallInAHolderShakesThenResetsTheWholeLevel) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<Engine::Color> startColors;
    for (int ball = 1; ball <= 4; ++ball) {
        // Kept from before any play, so that the colours after the reset can be compared with the
        // real starting ones; entry 0 belongs to Ball1.
        startColors.push_back(
            harness.Get("Ball" + std::to_string(ball)).GetComponent<Engine::SpriteRenderer>()->GetColor());
        EXPECT_EQ(harness.Get("Ball" + std::to_string(ball)).Tag(), Level88::BALL_TAG);
    }
    BreakWall(harness, "Left");
    BreakWall(harness, "Right");
    // A correct ball is placed first, so that the reset has a filled holder and a hidden ball to
    // undo.
    DragBall(harness, 1, {{HOLDER_X, ROW_Y[0], 0.0f}});
    ASSERT_EQ(LevelOf().PlacedCount(), 1);

    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    DragBall(harness, 4, {{HOLDER_X, ROW_Y[3], 0.0f}});
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(harness.Get("Ball4").ActiveSelf()) << "a blue ball stays out";
    // The tag is taken away while the reset runs and is back to BALL_TAG once the ball is home, as
    // checked further down.
    EXPECT_EQ(harness.Get("Ball4").Tag(), Level88::NO_TAG);
    EXPECT_FALSE(harness.Get("Holder4Filled").ActiveSelf());

    // The shake lasts a second, the balls travel home, and a second later walls and holders are back.
    harness.RunFor(Level88::SHAKE_SECONDS + 0.2);
    // By now the shake has been over for at least 0.2 s, but the restore delay has not run out:
    // balls and count are reset while the holders are still off.
    EXPECT_EQ(LevelOf().PlacedCount(), 0);
    EXPECT_TRUE(harness.Get("Ball1").ActiveSelf());
    EXPECT_FALSE(harness.Get("Holder1Filled").ActiveSelf());
    EXPECT_FALSE(LevelOf()._holders[0]->isActive) << "holders rest while the balls travel home";
    harness.RunFor(Level88::RESTORE_DELAY);
    for (int ball = 1; ball <= 4; ++ball) {
        const glm::vec3 at = PositionOf(harness, "Ball" + std::to_string(ball));
        // The balls are moved back rather than rebuilt, so a small distance from the exact spot is
        // accepted.
        EXPECT_NEAR(at.x, BALL_X, 0.15f) << "ball " << ball;
        EXPECT_NEAR(at.y, ROW_Y[ball - 1], 0.15f) << "ball " << ball;
        EXPECT_EQ(harness.Get("Ball" + std::to_string(ball)).Tag(), Level88::BALL_TAG);
        EXPECT_EQ(ColourTag(harness, ball), ball < 4 ? Level88::RED_TAG : Level88::BLUE_TAG);
        const Engine::Color shown =
            harness.Get("Ball" + std::to_string(ball)).GetComponent<Engine::SpriteRenderer>()->GetColor();
        // Compared exactly, unlike the swap test with its 0.02 margin: the reset must leave no
        // trace of a tint.
        EXPECT_EQ(shown, startColors[static_cast<size_t>(ball - 1)])
            << "the reset state is the start state, ball " << ball;
    }
    for (const Engine::Ref<Plumwick::Tools::TriggerEmitter>& holder : LevelOf()._holders) {
        EXPECT_TRUE(holder->isActive);
    }
    EXPECT_TRUE(LevelOf()._leftLine->ActiveSelf());
    EXPECT_TRUE(LevelOf()._leftLine->GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(LevelOf()._leftToucher->isActive);
    EXPECT_TRUE(harness.Get("LeftCracks").ActiveSelf());
    EXPECT_FALSE(LevelOf()._leftCracks[0]->ActiveSelf());
    // A wrong ball costs progress but does not end the level, so there is no finish status yet.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The walls break again, from the first crack.
    BreakWall(harness, "Left");
    // Four taps are enough again, which shows that the tap count was reset along with the cracks.
    EXPECT_FALSE(LevelOf()._leftLine->ActiveSelf());
}

}  // namespace
