/*
 * Checks the level in two ways: the static text rules directly, with tables of words, and the
 * whole level by tapping named objects through a harness and letting time run. The played tests
 * compare the visible label, the chapter index, the sounds played and the finish status. They
 * depend on the names given by the scene builder, on its colour for finished words and on the
 * level's default timings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level141/Level141.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using Plumwick::Levels::Level141;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 141;
// Has to match the sound name in the scene, or the checks that expect no such sound would pass
// without testing anything.
constexpr const char* WRONG_SOUND = "141_Wrong_Shape";
// Listed in chapter order, since the winning test uses the chapter index to pick the object to
// tap.
const char* const CORRECT[] = {"Chapter1Heart", "Chapter2Star", "Chapter3Triangle", "Chapter4Circle"};

TEST(Level141Rules, AWordLosesTheMarksATranslationLeavesAtItsEnds) {
    // Each pair holds the input and the expected result.
    const std::pair<const char*, const char*> cases[] = {
        {"heart", "heart"},
        {" star, ", "star"},
        {"circle.", "circle"},
        {"\xD9\x82\xD9\x84\xD8\xA8\xD8\x8C", "\xD9\x82\xD9\x84\xD8\xA8"},  // Arabic comma
        {"\xE5\x86\x86\xE3\x80\x82", "\xE5\x86\x86"},                      // ideographic full stop
        {"tri.angle", "tri.angle"},                                        // only the ends
        {" ,. ", ""},
    };
    for (const auto& [word, trimmed] : cases) {
        EXPECT_EQ(Level141::TrimmedWord(word), trimmed) << word;
    }
}

TEST(Level141Rules, TheLineCommasEveryWordButTheLastAndColoursTheDoneOnes) {
    // Full green makes the expected tag easy to check: the channels 0, 1, 0 become 00FF00.
    const Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    struct Case {
        std::vector<std::string> words;
        std::set<int> done;
        const char* line;
    };
    // Covers a finished word at the start, none finished, a finished last word that has no comma,
    // a blank in the middle and a single word.
    const Case cases[] = {
        {{"one", "two", "three"}, {0}, "<color=#00FF00>one,</color> two, three"},
        {{"one", "two", "three"}, {}, "one, two, three"},
        {{"one", "two", "three"}, {2}, "one, two, <color=#00FF00>three</color>"},
        {{"one", "", "three"}, {}, "one, three"},  // a blank word is left out
        {{"one"}, {0}, "<color=#00FF00>one</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level141::Line(c.words, c.done, green), c.line);
    }
}

// Reads what the player sees, which can differ from CachedLevelText when the text is shaped.
std::string Label(LevelHarness& harness) {
    return harness.Get("QuestionText").GetComponent<Engine::UIText>()->Text();
}

TEST(Level141Test, TappingTheNamedShapeOfEachChapterWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Label(harness), "heart, star, triangle, circle");
    Level141& level = TheComponent<Level141>();

    for (int chapter = 0; chapter < 4; ++chapter) {
        ASSERT_EQ(level.CurrentChapterIndex(), chapter);
        harness.Tap(CORRECT[chapter]);
        if (chapter < 3) {
            // Long enough for the fall and the slide: with the default timings the last shape
            // lands after 0.85 seconds and the slide takes 0.5, about 1.35 in all. There is no
            // slide after the fourth tap, hence the condition.
            harness.RunFor(1.5);
            EXPECT_FALSE(level.IsTransitioning()) << "chapter " << chapter + 1 << " has slid in";
        }
        if (chapter == 1) {
            EXPECT_EQ(Label(harness),
                      "<color=#2ECC71>heart,</color> <color=#2ECC71>star,</color> triangle, circle")
                << "the done words are coloured";
        }
    }
    // Enough for the last fall of 0.85 seconds, after which HandleWin writes the line without
    // tags.
    harness.RunFor(1.0);
    EXPECT_EQ(Label(harness), "heart, star, triangle, circle") << "plain again at the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).empty());
}

TEST(Level141Test, AWrongShapeOnlyShakesAndTapsDuringTheChangeAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level141& level = TheComponent<Level141>();
    // Kept for the comparison after the wrong tap, which must not change the line.
    const std::string line = Label(harness);

    harness.Tap("Chapter1Circle");
    harness.RunFor(1.0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).size(), 1u);
    EXPECT_EQ(level.CurrentChapterIndex(), 0);
    EXPECT_EQ(Label(harness), line);
    // No value means that the level is still being played.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Tap("Chapter1Heart");
    harness.Tap("Chapter1Drop");  // falling away already
    // Drop is a wrong shape, so if taps were not blocked during the change, the count would rise
    // to two.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SOUND).size(), 1u);
    harness.RunFor(1.5);
    EXPECT_EQ(level.CurrentChapterIndex(), 1) << "the level plays on";
}

TEST(Level141Test, TheLineIsBuiltFromTheWordsOfThePlayersLanguage) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "ar"));
    ASSERT_TRUE(harness.LevelOpen());
    // The cached line is in reading order, before any shaping, and joins the words with the same
    // plain comma and space as in other languages.
    EXPECT_EQ(TheComponent<Level141>().CachedLevelText(),
              "\xD9\x82\xD9\x84\xD8\xA8, \xD9\x86\xD8\xAC\xD9\x85\xD8\xA9, "
              "\xD9\x85\xD8\xAB\xD9\x84\xD8\xAB, \xD8\xAF\xD8\xA7\xD8\xA6\xD8\xB1\xD8\xA9");
    EXPECT_EQ(Label(harness),
              FontLocalizer::GetRightToLeftFixedText(TheComponent<Level141>().CachedLevelText()))
        << "shown joined and right to left, as the localizer writes Arabic";
}

}  // namespace
