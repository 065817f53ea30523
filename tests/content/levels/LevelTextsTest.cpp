// The texts every built level shows, in every language of the game: its question, its end line and
// its hints, each written in that language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/levels/LevelOrders.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/content/StringTable.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Localization;
using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::LevelScenes;

constexpr const char* TABLE = "MainLevelsStringTable";

// The ids of both level orders.
std::set<std::string> OrderedLevelIds() {
    // Starts from empty tables on each call, so the result doesn't depend on which test ran
    // before. The set merges ids that both groups share; it sorts them as text, "100" before "2",
    // which is fine for callers that only visit each id once.
    LevelOrderTables::ResetForTests();
    Plumwick::Content::RegisterLevelOrders();
    std::set<std::string> ids;
    for (const auto group :
         {LevelOrderTables::LanguageGroup::English, LevelOrderTables::LanguageGroup::Global}) {
        for (const auto& [number, id] : LevelOrderTables::Find(group)->levelOrderDict) {
            ids.insert(id);
        }
    }
    return ids;
}

// Feeds the parameter list of the suite, which GoogleTest works out before any fixture is set up,
// so the locales must be available without a running engine.
std::vector<std::string> LocaleCodes() {
    std::vector<std::string> codes;
    for (const Engine::Locale& locale : Localization::AvailableLocales()) {
        codes.push_back(locale.code);
    }
    return codes;
}

// Runs each TEST_P once per locale code, on an engine that has finished loading its texts.
class LevelTextsTest : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can rely on
    // localization being ready.
    void SetUp() override { ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine)); }
    void TearDown() override { Localization::ResetForTests(); }

    Plumwick::Testing::HeadlessEngine _engine;
};

// Needs no engine, only the two registries. The ids are kept as text in the orders and as numbers
// in the scene registry, so each must parse with std::stoi, which throws on text that doesn't
// start with a number.
TEST(LevelTexts, EveryLevelOfTheOrdersHasItsScene) {
    LevelScenes::ResetForTests();
    Plumwick::Levels::RegisterBuiltLevels();
    for (const std::string& id : OrderedLevelIds()) {
        EXPECT_TRUE(LevelScenes::IsRegistered(std::stoi(id))) << "level " << id;
    }
    LevelScenes::ResetForTests();
}

TEST_P(LevelTextsTest, EveryOrderedLevelHasItsQuestionEndAndHintsInThisLanguage) {
    const std::string& locale = GetParam();
    const Engine::StringTable* table = Localization::GetTable(TABLE, locale);
    const Engine::StringTable* english = Localization::GetTable(TABLE, "en");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(english, nullptr);
    for (const std::string& id : OrderedLevelIds()) {
        // For level 33 these are text_33_1, end_33 and hint_33_1: the first question, the end line
        // and the first hint are required of each level.
        for (const std::string& key :
             std::vector<std::string>{"text_" + id + "_1", "end_" + id, "hint_" + id + "_1"}) {
            SCOPED_TRACE(locale + " " + key);
            const std::string* text = table->GetEntry(key);
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->empty());
            // English is the reference, so comparing it with itself would always fail.
            if (locale != "en") {
                const std::string* source = english->GetEntry(key);
                ASSERT_NE(source, nullptr);
                EXPECT_NE(*text, *source) << "an English copy, not a translation";
            }
        }
        // A level that asks more than one question (charging, then unplugging) has each of them here.
        for (int n = 2;; ++n) {
            // English decides how many questions there are. If it has text_33_2 but no text_33_3,
            // the locale must have the second and the loop ends at the third. A locale that lacks
            // one fails at the assertion, which also ends the test for that locale.
            const std::string key = "text_" + id + "_" + std::to_string(n);
            if (english->GetEntry(key) == nullptr) {
                break;
            }
            SCOPED_TRACE(locale + " " + key);
            const std::string* text = table->GetEntry(key);
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->empty());
        }
    }
}

// Counts matches that don't overlap, because the search resumes behind the last one: "aa" is found
// twice in "aaaa", at 0 and 2. `part` must not be empty, or the search would never move on.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST_P(LevelTextsTest, TrickyMarksAreClosedAndTheLoosePiecesAreAllThere) {
    const std::string& locale = GetParam();
    const Engine::StringTable* table = Localization::GetTable(TABLE, locale);
    ASSERT_NE(table, nullptr);
    const std::string open = "<style=\"tricky\">";
    const std::string close = "</style>";
    for (const std::string& id : OrderedLevelIds()) {
        for (int n = 1;; ++n) {
            const std::string key = "text_" + id + "_" + std::to_string(n);
            // The locale's own table ends this loop, since a question it lacks is already reported
            // by the test above.
            const std::string* text = table->GetEntry(key);
            if (text == nullptr) {
                break;
            }
            // Compares only the number of opening and closing marks, not their order in the text.
            EXPECT_EQ(Occurrences(*text, open), Occurrences(*text, close)) << locale << " " << key;
        }
    }
    // Level 33 lays its loose pieces over these words: three in the question, two on the button;
    // levels 171 and 183 their one loose word or letter.
    const struct {
        const char* key;
        size_t pieces;
    } pieces[] = {{"text_33_1", 3}, {"text_33_2", 2}, {"text_171_1", 1}, {"text_183_1", 1}};
    // The counts are exact, so a translation that marks one word too many fails just like one that
    // drops a mark.
    for (const auto& piece : pieces) {
        const std::string* text = table->GetEntry(piece.key);
        ASSERT_NE(text, nullptr) << locale << " " << piece.key;
        EXPECT_EQ(Occurrences(*text, open), piece.pieces) << locale << " " << piece.key;
        // An opening mark directly followed by its closing one would still count as a piece,
        // although it covers no text.
        EXPECT_EQ(text->find(open + close), std::string::npos)
            << "an empty piece: " << locale << " " << piece.key;
    }
}

// Test names may hold only letters, digits and underscores, so a code such as pt-BR becomes pt_BR.
// The names must stay distinct after the change.
INSTANTIATE_TEST_SUITE_P(Locales, LevelTextsTest, ::testing::ValuesIn(LocaleCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
