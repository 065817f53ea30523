/*
 * Plays Level107 in its built scene with drags and taps, and checks the label, the winning route
 * and the two ways to burst the ball. Two further tests call the static helpers directly and need
 * no scene. Aim turns a launcher, Fire taps its disc, and the harness then runs the clock before
 * anything is judged. Sound counts serve as the record of shots, catches and bursts; they add up
 * within a test, so later checks expect totals, not single events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level107/Level107.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/text/DroppingText.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level107;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 107;
constexpr const char* SHOOT = "107_Shoot";
constexpr const char* CATCH = "107_Catch";
constexpr const char* BURST = "107_Burst";
// Between the fire disc's edge at 0.4 and the ring's edge at 0.9, so the finger takes hold of the
// ring and does not press the disc.
constexpr float GRIP_RADIUS = 0.65f;

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Turns the launcher's barrel from pointing up to point at `target`: a finger on the ring, circling
// the launcher the short way.
void Aim(LevelHarness& harness, int launcher, const glm::vec3& target) {
    const std::string name = "Launcher" + std::to_string(launcher);
    const glm::vec3 centre = PositionOf(harness, name);
    // The arc starts at the barrel's untouched position, straight up. Aim therefore fits a
    // launcher that has not been turned yet, and the tests aim each one at most once per scene.
    const float from = glm::half_pi<float>();
    // From launcher 0 to launcher 1 this is atan2(2.1, 3.2), about 0.58, so the finger sweeps some
    // 0.99 radians clockwise from 1.57. From launcher 1 to the button it is about 2.21, a sweep of
    // 0.64 the other way.
    const float to = std::atan2(target.y - centre.y, target.x - centre.x);
    std::vector<glm::vec3> arc;
    constexpr int STEPS = 24;
    // Runs up to and including STEPS, giving 25 points, so the last one lies exactly in the
    // target's direction.
    for (int i = 0; i <= STEPS; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / STEPS;
        arc.push_back(centre + GRIP_RADIUS * glm::vec3(std::cos(angle), std::sin(angle), 0.0f));
    }
    harness.DragThrough(arc, 0.05f);
}

// Where a letter's glyph shows.
glm::vec3 GlyphOf(LevelHarness& harness, const std::string& letter) {
    return harness.Get(letter)
        .GetComponent<Plumwick::Tools::DroppingText>()
        ->WorldText->GetTransform()
        .Position();
}

// Only taps; whether a shot follows depends on the level's state, which the tests use to check
// that empty launchers stay silent.
void Fire(LevelHarness& harness, int launcher) {
    harness.Tap("Launcher" + std::to_string(launcher) + "Fire");
}

TEST(Level107Rules, TheLabelWrapsEveryCharacterButSpacesAndOnlyThoseBecomeLetters) {
    struct Case {
        const char* text;
        const char* label;
        std::vector<std::string> letters;
    };
    const Case cases[] = {
        {"AB", "<style=\"tricky\">A</style><style=\"tricky\">B</style>", {"A", "B"}},
        {"A B", "<style=\"tricky\">A</style> <style=\"tricky\">B</style>", {"A", "B"}},
        {"   ", "   ", {}},
        {"\xC3\x9C", "<style=\"tricky\">\xC3\x9C</style>", {"\xC3\x9C"}},  // one character, two bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level107::TrickyLabel(c.text), c.label) << c.text;
        EXPECT_EQ(Level107::LetterCharacters(c.text), c.letters) << c.text;
    }
}

// Index 8 gives the same direction as 0, and 13 the same as 5, so the index may exceed the number
// of directions.
TEST(Level107Rules, FixedPieceDirectionsComeInTurnAndWrapAfterEight) {
    EXPECT_EQ(Level107::FixedPieceDirection(0), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(Level107::FixedPieceDirection(3), glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(Level107::FixedPieceDirection(7), glm::vec2(-0.7071f, -0.7071f));
    EXPECT_EQ(Level107::FixedPieceDirection(8), Level107::FixedPieceDirection(0));
    EXPECT_EQ(Level107::FixedPieceDirection(13), Level107::FixedPieceDirection(5));
}

TEST(Level107Test, TheLabelIsOneLetterObjectPerCharacterOverTheButton) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Gives the asynchronous start time to make the letters; the scene itself holds only their
    // inactive template.
    harness.RunFor(0.5);
    EXPECT_EQ(harness.Get("ShootMeText").GetComponent<Engine::TextRenderer>()->Text(),
              Level107::TrickyLabel("SHOOT ME"));
    const char* const names[] = {"Letter_S_0", "Letter_H_1", "Letter_O_2", "Letter_O_3",
                                 "Letter_T_4", "Letter_M_5", "Letter_E_6"};
    // Far left of the scene, so the first letter passes the comparison too.
    float previousX = -100.0f;
    const glm::vec3 button = PositionOf(harness, "ShootMeButton");
    for (const char* name : names) {
        const glm::vec3 at = GlyphOf(harness, name);
        EXPECT_GT(at.x, previousX) << name << " stands right of the letter before it";
        EXPECT_NEAR(at.y, button.y, 0.3f) << name;
        previousX = at.x;
    }
    // The number in a name counts letters, not characters: M is character 6 of the text but letter
    // 5. A space treated as a letter would have taken that 5.
    EXPECT_EQ(harness.Find("Letter_ _5"), nullptr) << "a space is no letter";
    EXPECT_EQ(TheComponent<Level107>().droppingTexts.size(), 7u);
}

TEST(Level107Test, ShootingByWayOfTheSecondLauncherIntoTheButtonWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level107& level = TheComponent<Level107>();
    ASSERT_EQ(level.CurrentLauncherIndex(), 0);

    Aim(harness, 0, PositionOf(harness, "Launcher1"));
    EXPECT_FALSE(level.BallLaunched()) << "turning the launcher does not fire it";
    EXPECT_EQ(Plays(SHOOT), 0u);
    Fire(harness, 0);
    // Has to cover the flight and the glide into the launcher's middle, since the position is
    // checked right after.
    harness.RunFor(1.2);
    EXPECT_EQ(Plays(SHOOT), 1u);
    EXPECT_EQ(Plays(CATCH), 1u);
    ASSERT_EQ(level.CurrentLauncherIndex(), 1) << "the second launcher caught the ball";
    EXPECT_FALSE(level.BallLaunched());
    EXPECT_TRUE(level.launchers[1].hasBall);
    const glm::vec3 ball = PositionOf(harness, "Ball");
    const glm::vec3 start = PositionOf(harness, "Launcher1BallStart");
    // Compared in x and y only, so the ball's depth plays no part.
    EXPECT_NEAR(glm::distance(glm::vec2(ball), glm::vec2(start)), 0.0f, 1e-3f) << "glided into its middle";

    Fire(harness, 0);  // the first launcher is empty now
    harness.Frames(2);
    EXPECT_EQ(Plays(SHOOT), 1u);

    Aim(harness, 1, PositionOf(harness, "ShootMeButton"));
    Fire(harness, 1);
    harness.RunFor(1.0);
    EXPECT_TRUE(level.HasWon());
    EXPECT_EQ(Plays(BURST), 0u);
    EXPECT_LT(GlyphOf(harness, "Letter_S_0").y, PositionOf(harness, "ShootMeButton").y - 1.0f)
        << "the letters drop";
    // The win is known at the hit, but the finish status comes later, hence the extra time.
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level107Test, AWallBurstsTheBallAndTheLevelStartsOverAtTheFirstLauncher) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level107& level = TheComponent<Level107>();

    Fire(harness, 1);  // holds no ball
    harness.Frames(2);
    EXPECT_EQ(Plays(SHOOT), 0u);

    // Caught by the second launcher, then fired from it straight up into the screen's top.
    Aim(harness, 0, PositionOf(harness, "Launcher1"));
    Fire(harness, 0);
    harness.RunFor(1.2);
    ASSERT_EQ(level.CurrentLauncherIndex(), 1);
    Fire(harness, 1);
    // Must end after the burst but before the reset, as the checks below look at the time in
    // between; the next run carries the level past it.
    harness.RunFor(1.0);
    EXPECT_EQ(Plays(BURST), 1u);
    EXPECT_TRUE(level.IsFailResetInProgress());
    EXPECT_FALSE(harness.Get("BallFace").GetComponent<Engine::SpriteRenderer>()->Enabled()) << "burst";
    Fire(harness, 1);
    Fire(harness, 0);
    EXPECT_EQ(Plays(SHOOT), 2u) << "taps while the reset is pending are ignored";

    harness.RunFor(1.0);
    EXPECT_FALSE(level.IsFailResetInProgress());
    EXPECT_EQ(level.CurrentLauncherIndex(), 0);
    EXPECT_TRUE(level.launchers[0].hasBall);
    EXPECT_FALSE(level.launchers[1].hasBall);
    EXPECT_TRUE(harness.Get("BallFace").GetComponent<Engine::SpriteRenderer>()->Enabled());
    const glm::vec3 ball = PositionOf(harness, "Ball");
    const glm::vec3 start = PositionOf(harness, "Launcher0BallStart");
    EXPECT_NEAR(glm::distance(glm::vec2(ball), glm::vec2(start)), 0.0f, 1e-3f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The launchers keep their aim: the first still points at the second, which catches again.
    Fire(harness, 0);
    harness.RunFor(1.2);
    // The total includes the catch before the burst, so 2 means one new catch without aiming
    // again.
    EXPECT_EQ(Plays(CATCH), 2u);
    EXPECT_EQ(level.CurrentLauncherIndex(), 1);
}

// The straight line to the button meets the wall's underside near x = -1.2, well inside its span
// from -2.8 to -0.1.
TEST(Level107Test, TheWallBetweenTheFirstLauncherAndTheButtonBurstsADirectShot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level107& level = TheComponent<Level107>();
    Aim(harness, 0, PositionOf(harness, "ShootMeButton"));
    Fire(harness, 0);
    harness.RunFor(0.5);
    EXPECT_EQ(Plays(BURST), 1u);
    EXPECT_FALSE(level.HasWon());
    harness.RunFor(1.0);
    EXPECT_EQ(level.CurrentLauncherIndex(), 0);
    EXPECT_FALSE(level.BallLaunched()) << "ready to shoot again";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
