/*
 * Tests the typed-answer rules twice: first by calling the judging function directly with pairs of
 * entry and answer, then by typing into the field of the open level and pressing submit. The level
 * tests follow the submit button's active flag, which goes off after a right or a wrong answer but
 * stays on after a blank one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/levels/001-100/Level31/Level31.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::TypedAnswerLevel;
using Plumwick::Testing::LevelHarness;
using Verdict = TypedAnswerLevel::Verdict;

constexpr int LEVEL_ID = 31;

// Needs no open level, as the judging function is called on plain strings. "  ToWeL \t" becomes
// "towel" and matches, whereas blanks inside a word stay, so "to wel" is wrong. An entry with
// nothing left after trimming counts as empty, not as wrong.
TEST(TypedAnswerRules, TheEntryIsTrimmedAndLowerCasedButTheAnswerOnlyLowerCased) {
    struct Case {
        const char* typed;
        const char* answer;
        Verdict verdict;
    };
    const Case cases[] = {
        {"towel", "towel", Verdict::Right},  {"  ToWeL \t", "towel", Verdict::Right},
        {"TOWEL", "Towel", Verdict::Right},  {"", "towel", Verdict::Empty},
        {"   \t ", "towel", Verdict::Empty}, {"towels", "towel", Verdict::Wrong},
        {"to wel", "towel", Verdict::Wrong}, {"sponge", "towel", Verdict::Wrong},
        {"towel", " towel", Verdict::Wrong},  // an answer with a blank can never match
        {" 10 ", "10", Verdict::Right},      {"10.", "10", Verdict::Wrong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedAnswerLevel::Judge(c.typed, c.answer, TypedAnswerLevel::SUBMITTED_WORD), c.verdict)
            << "'" << c.typed << "' for '" << c.answer << "'";
    }
}

// The object must carry an input field, as the component is dereferenced unchecked.
Engine::InputField& Field(LevelHarness& harness) {
    return *harness.Get("AnswerField").GetComponent<Engine::InputField>();
}

struct Answer {
    const char* locale;
    const char* typed;
};

class Level31Test : public ::testing::TestWithParam<Answer> {};

TEST_P(Level31Test, TypingTheAnswerWithBlanksAndCapitalsAndSubmittingWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("AnswerField");
    ASSERT_TRUE(Field(harness).IsFocused());
    harness.Type(GetParam().typed);
    harness.Tap("SubmitButton");
    // Submit is off as soon as the right answer is in, before the level has finished.
    EXPECT_FALSE(harness.Get("SubmitButton").GetComponent<Plumwick::Tools::Toucher>()->isActive);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, Level31Test,
                         ::testing::Values(Answer{"en", "  ToWeL "}, Answer{"fr", " SERVIETTE  "}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             // The locale becomes part of the test's name, so it must be unique
                             // among the values and hold only characters that are valid there.
                             return std::string(info.param.locale);
                         });

TEST(Level31Test, AWrongAnswerDropsTheLettersAndLocksSubmitABlankOneDoesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* submit = harness.Get("SubmitButton").GetComponent<Plumwick::Tools::Toucher>();
    auto* drop = harness.Get("AnswerField").GetComponent<InputFieldDropAnimation>();
    ASSERT_NE(drop, nullptr);

    harness.Tap("AnswerField");
    harness.Type("   ");
    harness.Tap("SubmitButton");
    // A blank entry must leave no trace: no lock, no sound and no falling letters. The counts
    // after the wrong word rely on this.
    EXPECT_TRUE(submit->isActive) << "a blank entry is ignored";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("31_Wrong_Answer").empty());
    EXPECT_TRUE(drop->Spawned().empty());

    harness.Tap("AnswerField");
    harness.Type("sponge");
    harness.Tap("SubmitButton");
    EXPECT_EQ(Field(harness).Text(), "") << "the field is cleared";
    // "sponge" has six letters.
    EXPECT_EQ(drop->Spawned().size(), 6u) << "one falling letter each";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("31_Wrong_Answer").size(), 1u);
    EXPECT_FALSE(submit->isActive);

    // Within the lock a right answer is not even looked at.
    harness.Tap("AnswerField");
    // Typing works during the lock; only the button is off. The word stays in the field for the
    // last press.
    harness.Type("towel");
    harness.RunFor(0.5);
    harness.Tap("SubmitButton");
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
    // Adds up to about 2 seconds since the wrong answer (0.5 + 0.5 + 1.0), past the lock of 1.5,
    // while the press above came after only about 0.5.
    harness.RunFor(1.0);
    EXPECT_TRUE(submit->isActive) << "on again after a second and a half";
    // Nothing is typed again: the press that was ignored did not clear the field, so "towel" is
    // judged now.
    harness.Tap("SubmitButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
