/*
 * Plays the typed-answer level by filling the field and tapping submit, then watches the finish
 * status and the wrong-answer sound. One test wins once per language; the other takes a single
 * running level through a blank, a wrong and a right answer, and its steps depend on that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/levels/001-100/Level94/Level94.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level94;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 94;
constexpr const char* WRONG_SOUND = "94_Wrong_Answer";

// The field is tapped first so the text goes to it. No finish is awaited here; callers run the
// time themselves.
void Submit(LevelHarness& harness, const std::string& typed) {
    harness.Tap("AnswerField");
    harness.Type(typed);
    harness.Tap("SubmitButton");
}

// The typed text differs from the expected answer in blanks and case, as "  ShEeP " does from
// "sheep".
struct Answer {
    const char* locale;
    const char* typed;
    const char* answer;
};

class Level94Test : public ::testing::TestWithParam<Answer> {};

TEST_P(Level94Test, TheWordInThePlayersLanguageWinsWhateverItsBlanksAndCase) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(harness.Get("Level94").GetComponent<Level94>()->CorrectAnswer(), GetParam().answer);
    Submit(harness, GetParam().typed);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Level94Test,
                         ::testing::Values(Answer{"en", "  ShEeP ", "sheep"}, Answer{"ru", " овца\t", "овца"},
                                           Answer{"ja", "ひつじ", "ひつじ"}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             // Names each case by its locale, so a failure shows the language.
                             return std::string(info.param.locale);
                         });

// Russian: the English word is a wrong answer there, and the level stays playable after it.
TEST(Level94Test, TheEnglishWordElsewhereIsWrongAndTheRightOneWinsAfterTheLock) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "ru"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* submit = harness.Get("SubmitButton").GetComponent<Plumwick::Tools::Toucher>();
    auto* drop = harness.Get("AnswerField").GetComponent<InputFieldDropAnimation>();
    ASSERT_NE(drop, nullptr);

    Submit(harness, "   ");
    // An active button and no sound tell an ignored entry from a wrong one.
    EXPECT_TRUE(submit->isActive) << "blanks only are not an answer";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).empty());

    Submit(harness, "sheep");
    EXPECT_EQ(harness.Get("AnswerField").GetComponent<Engine::InputField>()->Text(), "");
    EXPECT_EQ(drop->Spawned().size(), 5u) << "each letter falls";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).size(), 1u);
    EXPECT_FALSE(submit->isActive);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // With the second already run this makes 1.6 seconds, just past the lock of 1.5.
    harness.RunFor(0.6);
    ASSERT_TRUE(submit->isActive) << "the lock lasts a second and a half";
    // Upper-case Cyrillic, so case folding has to reach beyond ASCII.
    Submit(harness, "ОВЦА");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
