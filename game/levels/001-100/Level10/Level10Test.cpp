/*
 * Checks level 10 in two ways. The Level10Test cases play the level with simulated shakes, taps
 * and time, and read the level's two letter lists to see how far it has got. Level10ContentTest
 * opens no level: it reads the string table of each available locale and checks that the question
 * can supply the answer. Shakes meant to count are followed by a wait longer than the detector's
 * cooldown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/content/StringTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "game/levels/001-100/Level10/Level10.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/text/DroppingText.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::Level10;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::Shake;

constexpr int LEVEL_ID = 10;
constexpr const char* TABLE = "MainLevelsStringTable";

// The phone held still long enough for the detector to settle, then the level has read its texts.
Level10& OpenAndSettle(LevelHarness& harness) {
    // The resting pose is set before time runs, so the detector starts from a still phone and not
    // from a jump.
    harness.Device().acceleration = FLAT;
    harness.RunFor(1.0);
    Level10* level = Engine::FindObjectOfType<Level10>();
    if (!harness.LevelOpen() || level == nullptr) {
        // Throws because ASSERT macros cannot be used in a function that returns a value.
        throw std::logic_error("level 10 is not open");
    }
    return *level;
}

std::vector<std::string> Texts(const std::vector<Engine::Ref<Plumwick::Tools::DroppingText>>& letters) {
    std::vector<std::string> texts;
    for (const auto& letter : letters) {
        texts.push_back(letter->WorldText->Text());
    }
    return texts;
}

class Level10Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level10Test, ShakingOutTheOtherLettersThenTheAnswerShowsTheButtonThatWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    Level10& level = OpenAndSettle(harness);
    ASSERT_EQ(level.droppingTexts.size(), 5u)
        << "every locale's question has five letters besides the answer";
    // Compared with the character count, this shows that every character of the answer found a
    // letter of its own.
    const size_t answerLetters = level.answerDroppingTexts.size();
    ASSERT_EQ(answerLetters, level.answerCharacters.size());

    // Two, two, one: the question empties in three shakes.
    for (const size_t left : {3u, 1u, 0u}) {
        Shake(harness, FLAT, 3.0f, 1);
        EXPECT_EQ(level.droppingTexts.size(), left);
        // Outlasts the 0.2 s cooldown, so the next shake is accepted.
        harness.RunFor(0.3);
    }
    // The shake that empties the first list drops nothing from the second. The level looks for an
    // empty list at the start of a shake, so the answer needs one more.
    EXPECT_EQ(level.answerDroppingTexts.size(), answerLetters) << "the answer letters are still standing";
    Engine::SceneObject* button = harness.Find("AnswerButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf());

    Shake(harness, FLAT, 3.0f, 1);
    EXPECT_TRUE(level.answerDroppingTexts.empty()) << "the fourth shake drops the answer";
    // Half a second is inside the button's one-second delay, and the further 0.7 s brings the
    // total to 1.2 s, past it.
    harness.RunFor(0.5);
    EXPECT_FALSE(button->ActiveSelf()) << "the button waits a second";
    harness.RunFor(0.7);
    ASSERT_TRUE(button->ActiveSelf());

    harness.Tap("AnswerButton");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// The three locales cover a cased alphabet, a right-to-left script with joined letters, and a
// script without case.
INSTANTIATE_TEST_SUITE_P(EnglishArabicAndJapanese, Level10Test, ::testing::Values("en", "ar", "ja"));

TEST(Level10Test, TheAnswerLettersLineUpInAnswerOrder) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level10& level = OpenAndSettle(harness);

    EXPECT_EQ(Texts(level.answerDroppingTexts), (std::vector<std::string>{"y", "e", "s"}));
    // Question order, with the three answer letters already taken out.
    EXPECT_EQ(Texts(level.droppingTexts), (std::vector<std::string>{"r", "a", "n", "h", "q"}));
    std::vector<float> targetX;
    for (const auto& letter : level.answerDroppingTexts) {
        // Reads the landing point and not the letter, so the row can be checked before anything
        // has dropped.
        targetX.push_back(letter->DroppingTextPoint->Position().x);
    }
    ASSERT_EQ(targetX.size(), 3u);
    EXPECT_LT(targetX[0], targetX[1]);
    EXPECT_LT(targetX[1], targetX[2]);
}

TEST(Level10Test, ARightToLeftAnswerStartsOnTheRightOfItsRow) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "ar"));
    Level10& level = OpenAndSettle(harness);

    ASSERT_EQ(level.answerDroppingTexts.size(), 3u) << "each shaped letter was matched to its plain letter";
    const float first = level.answerDroppingTexts.front()->DroppingTextPoint->Position().x;
    const float last = level.answerDroppingTexts.back()->DroppingTextPoint->Position().x;
    // A larger x is further right, so the answer's first letter lies to the right of its last.
    EXPECT_GT(first, last);
}

TEST(Level10Test, AShakeDuringTheCooldownAndTheButtonBeforeTheDropDoNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level10& level = OpenAndSettle(harness);

    Shake(harness, FLAT, 3.0f, 1);
    ASSERT_EQ(level.droppingTexts.size(), 3u);
    // No time is run between the two shakes, so this one meets a detector that is still off and
    // the count stays at 3.
    Shake(harness, FLAT, 3.0f, 1);
    EXPECT_EQ(level.droppingTexts.size(), 3u) << "within 0.2 s of the last accepted shake";

    Engine::SceneObject* button = harness.Find("AnswerButton");
    ASSERT_NE(button, nullptr);
    // Taps the spot where the button will later stand, while it is still inactive.
    harness.Tap(harness.ScreenPointOf(*button));
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level10Test, AfterTheAnswerHasDroppedFurtherShakesDoNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level10& level = OpenAndSettle(harness);
    // Three shakes empty the question (5, 3, 1, 0) and the fourth drops the answer.
    for (int shake = 0; shake < 4; ++shake) {
        Shake(harness, FLAT, 3.0f, 1);
        harness.RunFor(0.3);
    }
    ASSERT_TRUE(level.droppingTexts.empty());
    ASSERT_TRUE(level.answerDroppingTexts.empty());
    // Counted before the extra shake, so that the later comparison shows whether it made a sound.
    const size_t shakeSounds = Engine::Audio::Silent().PlaysOf(level.shakeSFX).size();
    EXPECT_EQ(shakeSounds, 3u) << "the shake that drops the answer makes no shake sound";

    Shake(harness, FLAT, 3.0f, 1);
    harness.RunFor(0.3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.shakeSFX).size(), shakeSounds);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "only the button wins";
}

// Seconds of frames until the object's active state is `active`, at most `limit`.
double SecondsUntil(LevelHarness& harness, const Engine::SceneObject& object, bool active, double limit) {
    // Counts in frames of 1/60 s. If the state is never reached the result is the limit itself,
    // 360 frames or 6.0 s for a limit of 6, which is why the caller checks for less than the
    // limit.
    int frames = 0;
    for (; frames < static_cast<int>(limit * 60) && object.ActiveSelf() != active; ++frames) {
        harness.Frames(1);
    }
    return frames / 60.0;
}

TEST(Level10Test, TheShakingHintShowsAfterFifteenSecondsAndTheFirstShakeStopsItsLoop) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    OpenAndSettle(harness);
    Engine::SceneObject* hint = harness.Find("ShakeHint");
    ASSERT_NE(hint, nullptr);

    // The loop began with the level, a few seconds before the harness handed it over.
    harness.RunFor(10.0);
    // The ten seconds and the time spent opening still fall short of the 15 s delay; the next wait
    // of up to 6 s crosses it.
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_LT(SecondsUntil(harness, *hint, true, 6.0), 6.0) << "shown 15 s after the start";
    // The tolerance of 0.1 s is six frames, room for a wait that ends on a frame boundary.
    EXPECT_NEAR(SecondsUntil(harness, *hint, false, 4.0), 3.0, 0.1) << "three seconds on";
    EXPECT_NEAR(SecondsUntil(harness, *hint, true, 4.0), 2.0, 0.1) << "two seconds off";

    Shake(harness, FLAT, 3.0f, 1);
    harness.RunFor(6.0);
    EXPECT_TRUE(hint->ActiveSelf()) << "the loop stopped where it was";
}

TEST(Level10Test, AnAnswerCharacterWithoutATrickyLetterIsLoggedAndTheLevelStillPlays) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // The replacement must be registered before the engine boots. It runs the real scene builder
    // and then swaps the answer string, so the level's own set-up reads the new one.
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel10Scene(scene);
            // Most characters of the end line have no tricky letter in the question.
            Engine::FindObjectOfType<Level10>()->answerString = Engine::LocalizedString(TABLE, "end_10");
        });
    };
    // Created before the harness, so it is already listening when the level logs during set-up.
    CapturingLogSink log;
    LevelHarness harness(options);
    Level10& level = OpenAndSettle(harness);

    EXPECT_TRUE(log.Contains("has no tricky letter")) << "the content fault is named";
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Exception).empty()) << "the set-up did not throw";
    // Each character with a letter joins the row once, at its first occurrence.
    EXPECT_EQ(Texts(level.answerDroppingTexts), (std::vector<std::string>{"h", "a", "s", "n"}));
    // Four of the eight English letters are in the row here, so two shakes empty the question and
    // the third drops the answer. The fourth finds the detector off and changes nothing.
    for (int shake = 0; shake < 4; ++shake) {
        Shake(harness, FLAT, 3.0f, 1);
        harness.RunFor(0.3);
    }
    EXPECT_TRUE(level.droppingTexts.empty());
    harness.RunFor(1.0);
    harness.Tap("AnswerButton");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level10Test, UnbalancedTrickyTagsAreLoggedAndMakeNoLetters) {
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level10& level = OpenAndSettle(harness);
    // Taken from a level that is already set up, to show that a refused question leaves its
    // letters alone.
    const size_t standing = level.droppingTexts.size();

    // Two opening tags against one closing tag.
    EXPECT_FALSE(level.GenerateLetterPlaces("A<style=\"tricky\">b</style> c<style=\"tricky\">d"));
    EXPECT_TRUE(log.Contains(Level10::UNBALANCED_TAGS_ERROR));
    EXPECT_EQ(level.droppingTexts.size(), standing) << "no new letters for a broken question";
}

// The tricky letters of a question, in order.
std::vector<std::string> TrickyLetters(const std::string& question) {
    // Walks from tag to tag and keeps the text between each pair. An opening tag without a closing
    // one ends the walk, and its text is left out.
    std::vector<std::string> letters;
    const std::string open = Level10::TRICKY_OPEN_TAG;
    const std::string close = Level10::TRICKY_CLOSE_TAG;
    for (size_t at = question.find(open); at != std::string::npos; at = question.find(open, at)) {
        at += open.size();
        const size_t end = question.find(close, at);
        if (end == std::string::npos) {
            break;
        }
        letters.push_back(question.substr(at, end - at));
        at = end + close.size();
    }
    return letters;
}

// Moves on by one byte after a match, so it would count overlapping matches too. The tags cannot
// overlap themselves, so the result agrees with the level's own count.
size_t Count(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

class Level10ContentTest : public ::testing::TestWithParam<std::string> {
protected:
    // The string tables load over several frames, so each test waits for them before it asks for
    // one.
    void SetUp() override { ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine)); }
    // Localisation is shared by the whole process and is reset here, while the engine member still
    // exists.
    void TearDown() override { Engine::Localization::ResetForTests(); }

    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_P(Level10ContentTest, EachAnswerCharacterHasItsTrickyLetterInTheQuestion) {
    const Engine::StringTable* table = Engine::Localization::GetTable(TABLE, GetParam());
    ASSERT_NE(table, nullptr);
    const std::string* question = table->GetEntry("question_10");
    const std::string* answer = table->GetEntry("answer_10");
    ASSERT_NE(question, nullptr);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(Count(*question, Level10::TRICKY_OPEN_TAG), Count(*question, Level10::TRICKY_CLOSE_TAG));

    const std::vector<std::string> letters = TrickyLetters(*question);
    for (const std::string& letter : letters) {
        // Counts code points and not bytes, so a letter outside ASCII still counts as one.
        EXPECT_EQ(Engine::Utf8::Decode(letter).size(), 1u) << "one letter per mark: " << letter;
    }
    // Lower-cases the answer in the same way as the level's set-up. The question's letters are
    // compared as written, so a capital among them would fail here.
    const auto culture = Engine::CultureInfo::GetCulture(GetParam());
    std::set<std::string> seen;
    size_t answerLetters = 0;
    for (const char32_t character : Engine::Utf8::Decode(*answer)) {
        const std::string lower = culture->ToLower(Engine::Utf8::Encode(std::u32string(1, character)));
        // Insert reports false for a character seen before. The level puts a letter in the row
        // just once, so a repeat would leave the word short.
        EXPECT_TRUE(seen.insert(lower).second) << "a repeated character would not show in the row: " << lower;
        EXPECT_NE(std::find(letters.begin(), letters.end(), lower), letters.end())
            << "'" << lower << "' of the answer '" << *answer << "' has no tricky letter";
        ++answerLetters;
    }
    // Ensures at least one letter outside the answer, so the first shake does not drop the answer
    // straight away.
    EXPECT_GT(letters.size(), answerLetters) << "some letters must fall before the answer";
}

// Called while googletest registers the tests, before any SetUp has run, so the list of locales
// has to be available without a running engine.
std::vector<std::string> LocaleCodes() {
    std::vector<std::string> codes;
    for (const Engine::Locale& locale : Engine::Localization::AvailableLocales()) {
        codes.push_back(locale.code);
    }
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLocale, Level10ContentTest, ::testing::ValuesIn(LocaleCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // Googletest accepts only letters, digits and underscores in a test
                             // name, so a code such as "pt-BR" becomes "pt_BR".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
