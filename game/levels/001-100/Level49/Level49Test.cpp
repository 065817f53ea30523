/*
 * Types answers into the level as a player would and checks how it finishes. The winning case runs
 * once for each listed language, since the digits must be accepted in all of them, while the wrong
 * entries run in the harness's default language.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/levels/001-100/Level49/Level49.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level49;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 49;

// The field is tapped first so that it receives the typed text; the button then submits it.
void Submit(LevelHarness& harness, const std::string& typed) {
    harness.Tap("AnswerField");
    harness.Type(typed);
    harness.Tap("SubmitButton");
}

class Level49Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level49Test, TheDigitsTenWithBlanksAroundThemWinInEveryLanguage) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(harness.Get("Level49").GetComponent<Level49>()->CorrectAnswer(), "10");
    Submit(harness, " 10 ");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The language code becomes the last part of the test's name, such as /ar, instead of a bare
// index. GoogleTest wants letters, digits or underscores there, so a code like "pt-BR" would have
// to be converted.
INSTANTIATE_TEST_SUITE_P(Languages, Level49Test, ::testing::Values("en", "ar", "ja", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Each wrong entry sounds and locks the button for a second and a half.
TEST(Level49Test, TheWordTenAndTenWithAFullStopAreWrong) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    size_t wrong = 0;
    for (const char* typed : {"ten", "10.", "16"}) {
        SCOPED_TRACE(typed);
        Submit(harness, typed);
        // The counter goes up inside the comparison, so the expected number of plays is 1, 2 and 3
        // over the three entries.
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf("49_Wrong_Answer").size(), ++wrong);
        // An empty result means the level is still unfinished. The wait outlasts the lock by a
        // tenth of a second, so the button works again for the next entry.
        EXPECT_EQ(harness.RunUntilFinished(Plumwick::Levels::TypedAnswerLevel::WRONG_LOCK_SECONDS + 0.1),
                  std::nullopt);
    }
    Submit(harness, "10");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
