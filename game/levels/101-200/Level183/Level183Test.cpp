/*
 * Plays the level through the harness with real presses, moves and taps, and checks it by its
 * objects, its public fields and the sounds the silent audio backend recorded. The solving test
 * runs once per language: it finds the letter in the question, drags it out, and follows the
 * flight into the row up to the win. The other test taps balls and checks that one pulse blocks
 * the next and that no win comes of it. Both first run a few frames, because the level sets itself
 * up asynchronously.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level183/Level183.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level183;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 183;
constexpr int SET_UP_FRAMES = 10;
constexpr const char* DROP_SFX = "183_Sub_Bass_Drop";

Level183& LevelOf() {
    return Plumwick::Testing::TheComponent<Level183>();
}

Engine::Transform& Letter(LevelHarness& harness) {
    return harness.Get("Letter").GetTransform();
}

// Counts by sound id, so a check for 1 catches a missing play as well as a repeated one.
size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

struct LanguageCase {
    const char* locale;
    const char* letter;
    // Whether the question is right to left: its words are drawn shaped, in joined presentation forms.
    bool rightToLeft;
    // The letter's side of the question's middle: the second word of a right-to-left question stands
    // well right of it; 0 where the letter stands near the middle.
    float side;
};

// Right-to-left text has to go through the same shaping as the label, or the search for the plain
// letters would find nothing.
std::string AsDrawn(const LanguageCase& language) {
    return language.rightToLeft
               ? KerboStudio::LocalizationExtensions::FontLocalizer::GetRightToLeftFixedText(language.letter)
               : std::string(language.letter);
}

class Level183Solve : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Level183Solve, TheQuestionsLetterPulledOutOfTheQuestionFliesIntoTheRowAndWins) {
    const LanguageCase& language = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, language.locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(SET_UP_FRAMES);
    ASSERT_TRUE(LevelOf().isInitialized);

    Engine::SceneObject& letter = harness.Get("Letter");
    ASSERT_TRUE(letter.ActiveSelf());
    const Engine::TextRenderer& question = *LevelOf()._questionText;
    const Engine::TextRenderer& label = *letter.GetComponent<Engine::TextRenderer>();
    EXPECT_EQ(label.GetFont(), question.GetFont());
    ASSERT_FALSE(label.Text().empty());
    // A search and not a comparison, since the label may hold more than the bare letter.
    EXPECT_NE(label.Text().find(AsDrawn(language)), std::string::npos) << label.Text();
    const glm::vec3 middle = question.GetTransform().Position();
    const glm::vec3 laid = Letter(harness).Position();
    EXPECT_LT(std::abs(laid.y - middle.y), question.RectSize().y / 2.0f);
    if (language.side != 0.0f) {
        // Multiplying by the side lets one comparison serve both directions: with side 1 the
        // letter must stand more than 0.2 right of the middle, with -1 more than 0.2 left of it.
        EXPECT_GT((laid.x - middle.x) * language.side, 0.2f) << "mirrored for right to left";
    }
    EXPECT_LT(std::abs(laid.x - middle.x), question.RectSize().x / 2.0f);
    // Taken before the drag, as the flight changes the scale and the end value is checked against
    // this one.
    const glm::vec3 startScale = Letter(harness).LocalScale();

    // Out of the question, and the drag ends by itself before any release.
    const glm::vec3 below = middle + glm::vec3(0.0f, -2.5f, 0.0f);
    // The letter is grabbed where it was laid, not at a fixed point, because its place differs
    // between languages.
    harness.Press(harness.ScreenPointOfWorld(laid));
    // Twenty small moves with a frame after each let the colliders see the letter cross the
    // border. The question is 2.4 high, so the letter starts at most 3.7 above the end point and
    // sinks by no more than 0.185 a step.
    for (int step = 1; step <= 20; ++step) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(laid + (below - laid) * (static_cast<float>(step) / 20.0f)));
        harness.Frames(1);
    }
    EXPECT_EQ(Plays(DROP_SFX), 1u);
    // The scene leaves _moveDuration at 1 second, so this stops in mid-flight; the 0.6 seconds run
    // after the release bring the total to 1.1, just past the landing.
    harness.RunFor(0.5);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the win waits for the flight";
    EXPECT_FALSE(LevelOf().IsOver());
    harness.Release(harness.ScreenPointOfWorld(below));
    harness.RunFor(0.6);
    EXPECT_LT(glm::length(Letter(harness).Position() - LevelOf()._letterTarget->Position()), 1e-3f)
        << "the finger let go of it when it left its place";
    EXPECT_NEAR(Letter(harness).LocalScale().x, startScale.x * 2.0f, 1e-3f);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Plays(DROP_SFX), 1u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The Arabic case looks for a whole word of three letters, so the piece that is pulled out need
// not be a single character.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level183Solve,
                         ::testing::Values(LanguageCase{"en", "o", false, 0.0f},
                                           LanguageCase{"ar", "كرة", true, 1.0f}));

TEST(Level183Test, BallsOnlyPulseOneAtATimeAndNeverWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(SET_UP_FRAMES);
    Engine::Transform& first = harness.Get("Ball1").GetTransform();
    Engine::Transform& second = harness.Get("Ball2").GetTransform();
    // Serves for both balls, since the scene builds them all at the same scale.
    const glm::vec3 scale = second.LocalScale();
    harness.Tap("Ball1");
    EXPECT_TRUE(LevelOf().isBallPressed);
    harness.Tap("Ball2");
    // Long enough for the first ball to pass 1.02 times its scale on the way to BALL_PULSE, and
    // short enough that the pulse still runs and the second tap must be ignored.
    harness.RunFor(0.2);
    EXPECT_GT(first.LocalScale().x, scale.x * 1.02f);
    EXPECT_FLOAT_EQ(second.LocalScale().x, scale.x) << "no pulse while another runs";
    // Brings the time to 0.7 seconds, enough for 0.3 out and 0.3 back, after which the flag must
    // be clear and the scale restored.
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().isBallPressed);
    EXPECT_NEAR(first.LocalScale().x, scale.x, 1e-4f);
    harness.Tap("Ball2");
    harness.RunFor(0.2);
    EXPECT_GT(second.LocalScale().x, scale.x * 1.02f) << "free again once the pulse is back";
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
    EXPECT_EQ(Plays(DROP_SFX), 0u);
}

}  // namespace
