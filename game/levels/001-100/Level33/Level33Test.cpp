/*
 * Plays Level33 through a LevelHarness by setting the device's acceleration, letting time run and
 * tapping the button, then reads the scene by object name. The parameterised test turns the device
 * to both sides, in either order and in several languages, and checks that the button wins only
 * once both texts are mended. Two further tests cover a repeated turn to one side and a Start that
 * lacks its orientation detector. The helpers at the top measure the world positions of text
 * pieces, so the checks follow what is drawn rather than the level's own flags alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level33/Level33.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level33;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 33;
// Gravity readings one unit long: -y is the upright device, and the sign of x tells which side it
// has been turned to.
const glm::vec3 PORTRAIT{0.0f, -1.0f, 0.0f};
const glm::vec3 LANDSCAPE_LEFT{-1.0f, 0.0f, 0.0f};
const glm::vec3 LANDSCAPE_RIGHT{1.0f, 0.0f, 0.0f};
// The detector's smoothing and hold time, and the pieces' slides after it.
constexpr double TURN_SECONDS = 1.5;

const Level33& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level33").GetComponent<Level33>();
}

// The acceleration stays set after this returns, so later runs and taps happen in the same pose
// until the next Hold.
void Hold(LevelHarness& harness, const glm::vec3& gravity) {
    harness.Device().acceleration = gravity;
    harness.RunFor(TURN_SECONDS);
}

glm::vec3 PositionOf(LevelHarness& harness, const char* name) {
    return harness.Get(name).GetTransform().Position();
}

// The world x of a side of a world text's first drawn character.
float FirstCharacterX(LevelHarness& harness, const char* name, bool right) {
    const Engine::TextRenderer& text = *harness.Get(name).GetComponent<Engine::TextRenderer>();
    // The character boxes come from the text's mesh, so it is rebuilt before they are read. The
    // corners are in the text's own space and are taken through its transform to be comparable
    // with other objects.
    text.ForceMeshUpdate();
    // A text with no characters makes at() throw, which fails the test instead of measuring
    // nothing.
    const Engine::CharacterInfo& first = text.GetTextInfo().characters.at(0);
    return text.GetTransform()
        .TransformPoint(glm::vec3(right ? first.bottomRight : first.bottomLeft, 0.0f))
        .x;
}

// The world x of the right end of a world text's drawn characters.
float RightEndX(LevelHarness& harness, const char* name) {
    const Engine::TextRenderer& text = *harness.Get(name).GetComponent<Engine::TextRenderer>();
    text.ForceMeshUpdate();
    // Starts far to the left so that any real corner replaces it. A text without characters
    // returns this value unchanged.
    float right = -1e9f;
    for (const Engine::CharacterInfo& character : text.GetTextInfo().characters) {
        right = std::max(right, text.GetTransform().TransformPoint(glm::vec3(character.topRight, 0.0f)).x);
    }
    return right;
}

// The world width of a world text's first drawn character.
float FirstCharacterWidth(LevelHarness& harness, const char* name) {
    return FirstCharacterX(harness, name, true) - FirstCharacterX(harness, name, false);
}

// One run: the language the level opens in, and whether the right or the left turn comes first.
struct Case {
    const char* locale;
    bool rightFirst;
};

class Level33Test : public ::testing::TestWithParam<Case> {};

// Walks the whole solution: pieces out of place, one turn, the opposite turn, then the win, with a
// tap after each stage that must not finish the level yet.
TEST_P(Level33Test, TurningToBothSidesMendsBothTextsInEitherOrderAndThenTheButtonWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = PORTRAIT;
    harness.RunFor(1.0);
    const Level33& level = LevelOf(harness);
    ASSERT_TRUE(harness.Get("PieceLE").ActiveSelf()) << "the pieces are laid over their words";
    EXPECT_GT(glm::length(PositionOf(harness, "PieceLE") - PositionOf(harness, "PieceLESpot")), 0.1f)
        << "a piece starts off its place";
    EXPECT_GT(FirstCharacterX(harness, "ButtonWordFirst", false),
              FirstCharacterX(harness, "ButtonWordRest", false))
        << "the first letter starts at the far end";

    harness.Tap("FinishButton");
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "the button is inert until both are mended";

    const glm::vec3 sides[] = {GetParam().rightFirst ? LANDSCAPE_RIGHT : LANDSCAPE_LEFT,
                               GetParam().rightFirst ? LANDSCAPE_LEFT : LANDSCAPE_RIGHT};
    Hold(harness, sides[0]);
    // Exactly one of the two flags must be set. The check leaves open which, because that depends
    // on the side turned to first.
    EXPECT_NE(level.LevelTextIsCorrect(), level.FinishTextIsCorrect()) << "one side mends one text";
    harness.Tap("FinishButton");
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
    // Goes back through portrait, so the second side is entered from upright just like the first.
    Hold(harness, PORTRAIT);
    Hold(harness, sides[1]);
    EXPECT_TRUE(level.LevelTextIsCorrect());
    EXPECT_TRUE(level.FinishTextIsCorrect());
    // One slide sound for each mended text, two in all.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("33_Slide").size(), 2u);

    // The question's pieces stand on their words, and the first letter stands before the rest.
    EXPECT_LT(glm::length(PositionOf(harness, "PieceLE") - PositionOf(harness, "PieceLESpot")), 1e-3f);
    EXPECT_LT(glm::length(PositionOf(harness, "PieceV") - PositionOf(harness, "PieceVSpot")), 1e-3f);
    // The gap between the first letter and the rest is bounded on both sides. If the rest starts
    // at x = 1.00 and its first letter is 0.40 wide, the first letter's right end may lie between
    // 0.50 and 1.01.
    const float firstRight = RightEndX(harness, "ButtonWordFirst");
    const float restLeft = FirstCharacterX(harness, "ButtonWordRest", false);
    EXPECT_LE(firstRight, restLeft + 0.01f) << "the letters do not overlap";
    EXPECT_LE(restLeft - firstRight, 1.25f * FirstCharacterWidth(harness, "ButtonWordRest"))
        << "no more than a letter apart, so they read as one word";
    EXPECT_NEAR(PositionOf(harness, "ButtonWordFirst").y, PositionOf(harness, "ButtonWordRest").y, 1e-3f);

    // The button's fill and the green square are checked a second later, once the change that
    // follows the second mend has had time to play.
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(harness.Get("FinishButtonFill").GetComponent<Engine::SpriteRenderer>()->Size().y,
                    Level33::FILL_HEIGHT);
    EXPECT_TRUE(harness.Get("GreenSquareLeft").ActiveSelf());
    // Compares transform addresses: the piece must hang under the button itself, not merely lie
    // near it.
    EXPECT_EQ(harness.Get("PieceEL").GetTransform().Parent(), &harness.Get("FinishButton").GetTransform());
    harness.Tap("FinishButton");
    EXPECT_EQ(harness.RunUntilFinished(3.0), LevelFinishStatus::Success);
}

// English runs in both orders; Arabic and Japanese take one order each.
INSTANTIATE_TEST_SUITE_P(Orders, Level33Test,
                         ::testing::Values(Case{"en", true}, Case{"en", false}, Case{"ar", true},
                                           Case{"ja", false}));

// The left turn mends the button's word, so the level text is the one that must still be wrong at
// the end.
TEST(Level33Test, EachSideMendsItsTextOnlyOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = PORTRAIT;
    harness.RunFor(1.0);
    Hold(harness, LANDSCAPE_LEFT);
    // Taken after the first turn, so a second shift on the repeated turn would show up as a
    // difference from these values.
    const float firstX = PositionOf(harness, "ButtonWordFirst").x;
    const float wordX = PositionOf(harness, "ButtonWord").x;
    EXPECT_NEAR(wordX, 0.2f, 1e-3f) << "the word moved along once";
    Hold(harness, PORTRAIT);
    Hold(harness, LANDSCAPE_LEFT);
    EXPECT_FLOAT_EQ(PositionOf(harness, "ButtonWordFirst").x, firstX);
    EXPECT_FLOAT_EQ(PositionOf(harness, "ButtonWord").x, wordX);
    // A repeated mend would also be heard: the count must stay at one after two left turns.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("33_Slide").size(), 1u);
    // Lying flat or upside down mends nothing.
    Hold(harness, {0.0f, 0.0f, -1.0f});
    Hold(harness, {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(LevelOf(harness).LevelTextIsCorrect());
    harness.Tap("FinishButton");
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

// Builds the real scene and then clears one reference before the level starts, so that Start
// itself meets the missing detector.
TEST(Level33Test, AnErrorInTheStartIsLoggedAndLeavesTheLevelInert) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "en");
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel33Scene(scene);
            Engine::FindObjectOfType<Level33>()->orientationDetector = nullptr;
        });
    };
    // Set up before the harness boots the level, because the expected error is logged during that
    // boot.
    CapturingLogSink log;
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    bool named = false;
    for (const std::string& line : log.Lines(Engine::LogSeverity::Error)) {
        // All three words must occur in the same line; spread over several errors they would not
        // count.
        named =
            named || (line.find("Level33") != std::string::npos && line.find("Start") != std::string::npos &&
                      line.find("orientationDetector") != std::string::npos);
    }
    EXPECT_TRUE(named) << "the error names the level, the step and the missing piece";
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Exception).empty()) << "nothing was thrown on";
    // Both turns are tried, since either could have mended a text had the level been listening.
    Hold(harness, LANDSCAPE_RIGHT);
    Hold(harness, LANDSCAPE_LEFT);
    EXPECT_FALSE(LevelOf(harness).LevelTextIsCorrect());
    harness.Tap("FinishButton");
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
