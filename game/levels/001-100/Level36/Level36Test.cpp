/*
 * Types answers into the field and submits them, checking that the localised word wins in several
 * languages and that a word from another language doesn't.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level36/Level36.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 36;

struct Answer {
    const char* locale;
    const char* typed;
};

class Level36Test : public ::testing::TestWithParam<Answer> {};

TEST_P(Level36Test, TypingTheAnimalInTheLanguageAndSubmittingWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("AnswerField");
    ASSERT_TRUE(harness.Get("AnswerField").GetComponent<Engine::InputField>()->IsFocused());
    harness.Type(GetParam().typed);
    harness.Tap("SubmitButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("36_Wrong_Answer").empty());
}

// The padding and the capitals are part of the test: " Sheep ", SCHAFE and the Arabic word with a
// trailing space must all be accepted, so case and outer spaces don't count.
INSTANTIATE_TEST_SUITE_P(Languages, Level36Test,
                         ::testing::Values(Answer{"en", " Sheep "}, Answer{"de", "SCHAFE"},
                                           Answer{"ja", "ひつじ"}, Answer{"ar", "خراف "}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             // Test names allow only ASCII letters, digits and underscores, so the
                             // locale is used instead of the typed text.
                             return std::string(info.param.locale);
                         });

TEST(Level36Test, TheEnglishWordInAnotherLanguageIsAWrongAnswer) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "fr"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("AnswerField");
    harness.Type("sheep");
    harness.Tap("SubmitButton");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("36_Wrong_Answer").size(), 1u);
    // A wrong answer plays its sound once but leaves the level open.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
