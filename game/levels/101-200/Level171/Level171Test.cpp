/*
 * Drives level 171 through the harness as a player would, by dragging the word and then reading
 * the level's own state and the finish status. Each test opens the level and lets some frames pass
 * before it reads a position, since the drags start from where the word lies by then. One suite
 * drops the word on the target and follows the settling up to the win, in a left-to-right and a
 * right-to-left language. The other releases it outside, checks that nothing is won or undone, and
 * then wins from that spot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level171/Level171.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level171;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 171;
constexpr int SET_UP_FRAMES = 10;

Level171& LevelOf() {
    return Plumwick::Testing::TheComponent<Level171>();
}

// A live reference, so a position read from it later reflects a drag made in between; Target hands
// back a copy instead.
Engine::Transform& Word(LevelHarness& harness) {
    return harness.Get("Word").GetTransform();
}

glm::vec3 Target(LevelHarness& harness) {
    return harness.Get("Target").GetTransform().Position();
}

struct LanguageCase {
    const char* locale;
    const char* word;
    // Whether the question is right to left: its words are drawn shaped, in joined presentation forms.
    bool rightToLeft;
    // The word's side of the question's middle: the second word of a right-to-left question stands
    // well right of it; 0 where the word stands near the middle.
    float side;
};

// The label holds the shaped forms of a right-to-left word, so a search for the plain spelling
// would not find it.
std::string AsDrawn(const LanguageCase& language) {
    return language.rightToLeft
               ? KerboStudio::LocalizationExtensions::FontLocalizer::GetRightToLeftFixedText(language.word)
               : std::string(language.word);
}

class Level171Solve : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Level171Solve, TheQuestionsWordDroppedWhereTheCirclesMeetSettlesAndWins) {
    const LanguageCase& language = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, language.locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(SET_UP_FRAMES);
    ASSERT_TRUE(LevelOf().isInitialized);

    // The word is laid over its place in the question, in the question's font.
    Engine::SceneObject& word = harness.Get("Word");
    ASSERT_TRUE(word.ActiveSelf());
    const Engine::TextRenderer& question = *LevelOf().questionText;
    EXPECT_EQ(word.GetComponent<Engine::TextRenderer>()->GetFont(), question.GetFont());
    ASSERT_FALSE(word.GetComponent<Engine::TextRenderer>()->Text().empty());
    EXPECT_NE(word.GetComponent<Engine::TextRenderer>()->Text().find(AsDrawn(language)), std::string::npos)
        << word.GetComponent<Engine::TextRenderer>()->Text();
    const glm::vec3 questionMiddle = question.GetTransform().Position();
    const glm::vec3 laid = Word(harness).Position();
    EXPECT_LT(std::abs(laid.y - questionMiddle.y), question.RectSize().y / 2.0f);
    if (language.side != 0.0f) {
        // Multiplying by the side lets one comparison serve both directions: with 1 the word must
        // lie more than 0.5 to the right, with -1 it would have to lie as far to the left.
        EXPECT_GT((laid.x - questionMiddle.x) * language.side, 0.5f) << "mirrored for right to left";
    }
    EXPECT_LT(std::abs(laid.x - questionMiddle.x), question.RectSize().x / 2.0f);

    // The path begins at the word's own position so that the press lands on it.
    harness.DragThrough({laid, Target(harness)});
    harness.Frames(2);
    EXPECT_FALSE(LevelOf()._dragger->isActive) << "a settled word is not taken again";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the win waits for the settling";
    // The extra 0.05 s carries the run just past the end of the settling, so the word must by then
    // rest on the pivot and the level be over.
    harness.RunFor(Level171::SETTLE_SECONDS + 0.05);
    EXPECT_LT(glm::length(Word(harness).Position() - LevelOf()._letterPivot->Position()), 1e-4f);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level171Solve,
                         ::testing::Values(LanguageCase{"en", "ball", false, 0.0f},
                                           LanguageCase{"ar", "الكرة", true, 1.0f}));

struct MissCase {
    const char* name;
    // Through the target first, then out again before the release.
    bool crossesTheTarget;
};

class Level171Miss : public ::testing::TestWithParam<MissCase> {};

TEST_P(Level171Miss, AReleaseOutsideTheTargetIsNoMove) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(SET_UP_FRAMES);
    // About 2.9 units from the target's position (the root of 1.6² + 2.4²), below it and to the
    // right.
    const glm::vec3 outside = Target(harness) + glm::vec3(1.6f, -2.4f, 0.0f);
    if (GetParam().crossesTheTarget) {
        // The word enters the target and leaves it with no release between, so this shows that the
        // place of release decides, not the places passed.
        harness.DragThrough({Word(harness).Position(), Target(harness), outside});
    } else {
        harness.DragThrough({Word(harness).Position(), outside});
    }
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().isDragEntered);
    EXPECT_TRUE(LevelOf()._dragger->isActive) << "the word stays loose";
    // Checked only for the path through the target, the one that can have changed the colour on
    // its way.
    if (GetParam().crossesTheTarget) {
        EXPECT_EQ(LevelOf()._draggerText->GetColor(), LevelOf()._defaultColor)
            << "the colour of outside again";
    }
    const glm::vec3 left = Word(harness).Position();
    // Depth is left out, and half a unit of slack allows for the word not lying exactly at the
    // release point.
    EXPECT_LT(glm::length(glm::vec2(left.x - outside.x, left.y - outside.y)), 0.5f) << "no return, no reset";
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    // It is still the word that wins, from where it was left.
    harness.DragThrough({Word(harness).Position(), Target(harness)});
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Releases, Level171Miss,
                         ::testing::Values(MissCase{"Beside", false}, MissCase{"InAndOutAgain", true}),
                         [](const ::testing::TestParamInfo<MissCase>& info) { return info.param.name; });

}  // namespace
