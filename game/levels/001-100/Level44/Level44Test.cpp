/*
 * Plays the typed-answer level through the harness, from tapping the field to tapping the submit
 * button. One parameterized test checks the accepted word in several languages, and a second test
 * checks that the word of another language does not win.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/levels/001-100/Level44/Level44.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level44;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 44;

struct Answer {
    const char* locale;
    const char* typed;
    const char* answer;
};

class Level44Test : public ::testing::TestWithParam<Answer> {};

TEST_P(Level44Test, TypingWhatSheepCountWinsInThePlayersLanguage) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    // Compared before typing, so a wrong table entry shows up here and not just as a missing win.
    EXPECT_EQ(harness.Get("Level44").GetComponent<Level44>()->CorrectAnswer(), GetParam().answer);
    harness.Tap("AnswerField");
    harness.Type(GetParam().typed);
    harness.Tap("SubmitButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("44_Wrong_Answer").empty());
}

// The English input has outer spaces and a capital, the German one is all capitals, so winning
// also needs trimming and case folding.
INSTANTIATE_TEST_SUITE_P(Languages, Level44Test,
                         ::testing::Values(Answer{"en", " People ", "people"},
                                           Answer{"de", "MENSCHEN", "menschen"}, Answer{"ja", "人", "人"}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param.locale);
                         });

TEST(Level44Test, TheWordOfAnotherLanguageIsWrong) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "de"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("AnswerField");
    harness.Type("people");
    harness.Tap("SubmitButton");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("44_Wrong_Answer").size(), 1u);
    // An empty result means the level is still running after 2 seconds: a wrong word does not end
    // it.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
