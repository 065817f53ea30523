/*
 * Exercises Localization from start-up to lookup: initialisation that completes during a later
 * engine frame, choice of locale, fallback to English, and reading of the table folders.
 * Localization keeps its state in statics, so both fixtures reset it after each test.
 * LocalizationTest boots an engine as a member and reads TestStringTable, while
 * LocalizationFolderTest lets each test write its tables first and only then create an engine.
 * Problems are checked through the captured log, often by count, because a repeated lookup must
 * not repeat its message.
 */
#include "engine/content/Localization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "engine/async/JobPool.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/LocalizedString.h"
#include "engine/settings/Settings.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Locale;
using Engine::Localization;
using Engine::LocalizedString;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FramesUntilLocalized;
using Plumwick::Testing::HeadlessEngine;

constexpr const char* TABLE = "TestStringTable";

// Throws on an unknown code, so a mistyped locale fails the test with its name instead of
// dereferencing null.
const Locale& L(const char* code) {
    const Locale* locale = Locale::Find(code);
    if (locale == nullptr) {
        throw std::invalid_argument(code);
    }
    return *locale;
}

class LocalizationTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the engine and the log sink still exist during the
    // reset.
    void TearDown() override { Localization::ResetForTests(); }

    // Declared before the engine so that it also captures what is logged at boot, and is destroyed
    // after it.
    CapturingLogSink _log;
    HeadlessEngine _engine;
};

TEST(Locales, AreTheTwentyOfTheContentWithEnglishFirst) {
    std::vector<std::string> codes;
    for (const Locale& locale : Localization::AvailableLocales()) {
        codes.push_back(locale.code);
        EXPECT_FALSE(locale.nativeName.empty()) << locale.code;
    }
    // The comparison covers order as well as content.
    EXPECT_EQ(codes,
              (std::vector<std::string>{"en", "ar", "cs", "de", "es", "fr", "hu", "id", "it", "ja",
                                        "ko", "pl", "pt", "ro", "ru", "th", "tr", "vi", "zh", "zh-TW"}));
    // Codes compare exactly.
    EXPECT_EQ(Locale::Find("zh-tw"), nullptr);
    EXPECT_EQ(Locale::Find("EN"), nullptr);
}

TEST(Locales, OnlyArabicReadsRightToLeft) {
    for (const Locale& locale : Localization::AvailableLocales()) {
        EXPECT_EQ(locale.rightToLeft, locale.code == "ar") << locale.code;
    }
    // The flag on the locale and the one on its culture are separate, and they must agree.
    ASSERT_NE(L("ar").Culture(), nullptr);
    EXPECT_TRUE(L("ar").Culture()->IsRightToLeft());
}

// English gets an empty list, so a lookup that fails in English ends there and does not try
// English again.
TEST(Locales, FallBackToEnglishExceptEnglishItself) {
    EXPECT_TRUE(Localization::FallbackLocales(L("en")).empty());
    const auto fallbacks = Localization::FallbackLocales(L("th"));
    ASSERT_EQ(fallbacks.size(), 1u);
    EXPECT_EQ(fallbacks[0]->code, "en");
}

TEST_F(LocalizationTest, InitialisationEndsAtALaterFrameWithEnglishSelected) {
    EXPECT_FALSE(Localization::IsInitialized());
    EXPECT_EQ(Localization::SelectedLocale(), nullptr);
    EXPECT_EQ(Localization::GetTable(TABLE, "en"), nullptr);
    const auto initialization = Localization::InitializeAsync();
    // Starting never completes within the same call; frames have to run first.
    EXPECT_FALSE(initialization.IsCompleted());

    ASSERT_TRUE(FramesUntilLocalized(_engine));
    EXPECT_TRUE(initialization.IsCompletedSuccessfully());
    // Asking again gives the same operation and does not start a second load.
    EXPECT_EQ(Localization::InitializeAsync(), initialization);
    ASSERT_NE(Localization::SelectedLocale(), nullptr);
    EXPECT_EQ(Localization::SelectedLocale()->code, "en");
    const auto names = Localization::TableNames();
    for (const char* name : {"MainLevelsStringTable", "GeneralStringTable", TABLE}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(LocalizationTest, SynchronousReadBeforeInitialisationIsEmptyAndLogsOnce) {
    const LocalizedString yes(TABLE, "yes");
    EXPECT_EQ(yes.GetLocalizedString(), "");
    EXPECT_EQ(yes.GetLocalizedString(), "");
    // Two reads, one line: the warning is given once for this key.
    EXPECT_EQ(_log.Count("TestStringTable/yes"), 1u);

    ASSERT_TRUE(FramesUntilLocalized(_engine));
    // The same object works once the tables are in, so a string may be created before
    // initialisation.
    EXPECT_EQ(yes.GetLocalizedString(), "Yes");
}

TEST_F(LocalizationTest, AsynchronousReadsAwaitInitialisation) {
    // The choice is made before there are tables, and both reads below must follow it.
    Localization::SetSelectedLocale(L("de"));
    const LocalizedString no(TABLE, "no");
    const auto text = no.GetLocalizedStringAsync();
    const auto table = Localization::GetTableAsync(TABLE);
    EXPECT_FALSE(text.IsCompleted());
    EXPECT_FALSE(table.IsCompleted());

    ASSERT_TRUE(FramesUntilLocalized(_engine));
    // The reads wait on initialisation itself, so they are given one more frame to finish after
    // it.
    _engine.Frame();
    ASSERT_TRUE(text.IsCompletedSuccessfully());
    EXPECT_EQ(text.Result(), "Nein");
    ASSERT_TRUE(table.IsCompletedSuccessfully());
    ASSERT_NE(table.Result(), nullptr);
    EXPECT_EQ(table.Result()->LocaleCode(), "de");
    // A locale chosen before the tables came in stays chosen.
    EXPECT_EQ(Localization::SelectedLocale()->code, "de");
}

struct Lookup {
    const char* locale;
    const char* key;
    const char* text;
};

TEST_F(LocalizationTest, ReadsTheSelectedLocalesText) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    for (const Lookup& lookup :
         {Lookup{"en", "yes", "Yes"}, Lookup{"de", "yes", "Ja"}, Lookup{"ja", "no", "いいえ"},
          Lookup{"ar", "yes", "نعم"}, Lookup{"zh", "language", "语言"}, Lookup{"zh-TW", "language", "語言"},
          Lookup{"tr", "no", "Hayır"}}) {
        Localization::SetSelectedLocale(L(lookup.locale));
        EXPECT_EQ(LocalizedString(TABLE, lookup.key).GetLocalizedString(), lookup.text) << lookup.locale;
        // Without a locale code GetTable follows the selected locale, so it must change along with
        // the strings.
        const auto* table = Localization::GetTable(TABLE);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->GetEntry(lookup.key), nullptr);
        EXPECT_EQ(*table->GetEntry(lookup.key), lookup.text);
    }
}

TEST_F(LocalizationTest, EveryLocaleHasItsOwnTranslation) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    for (const Locale& locale : Localization::AvailableLocales()) {
        const auto* table = Localization::GetTable(TABLE, locale.code);
        ASSERT_NE(table, nullptr) << locale.code;
        const std::string* language = table->GetEntry("language");
        ASSERT_NE(language, nullptr) << locale.code;
        EXPECT_FALSE(language->empty());
        // The word Language may appear in the English table and in no other, so a table copied
        // without being translated fails here.
        EXPECT_EQ(*language == "Language", locale.code == "en") << locale.code;
    }
}

// The lookup falls back for the reader of a LocalizedString, and the log line tells the
// translators' gap once although the text is read twice.
TEST_F(LocalizationTest, AKeyALocaleLacksComesFromEnglishWithOneLogLine) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    Localization::SetSelectedLocale(L("ko"));
    const LocalizedString onlyEnglish(TABLE, "english_only");
    EXPECT_EQ(onlyEnglish.GetLocalizedString(), "Only in English");
    EXPECT_EQ(onlyEnglish.GetLocalizedString(), "Only in English");
    EXPECT_EQ(_log.Count("english_only"), 1u);
    // The table itself has no fallback: its entry is absent.
    EXPECT_EQ(Localization::GetTable(TABLE)->GetEntry("english_only"), nullptr);
}

TEST_F(LocalizationTest, AKeyNoLocaleHasGivesTheMissingMarkAndLogsOnce) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    // Covers both a table that exists but lacks the key and a table that does not exist; the
    // outcome is the same.
    for (const char* table : {TABLE, "NoSuchTable"}) {
        const LocalizedString missing(table, "nowhere");
        const std::string text = missing.GetLocalizedString();
        EXPECT_NE(text.find(Localization::MISSING_TRANSLATION), std::string::npos) << text;
        missing.GetLocalizedString();
        // The table's name is part of the searched text, so the two passes are counted apart.
        EXPECT_EQ(_log.Count("'nowhere' in " + std::string(table)), 1u);
    }
}

TEST_F(LocalizationTest, ALocaleOverrideWinsOverTheSelectedLocale) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    Localization::SetSelectedLocale(L("de"));
    LocalizedString yes(TABLE, "yes");
    yes.localeOverride = "fr";
    EXPECT_EQ(yes.GetLocalizedString(), "Oui");
    // An override that names no known locale is logged and ignored. The text then comes from the
    // selected German, not straight from English.
    yes.localeOverride = "xx";
    EXPECT_EQ(yes.GetLocalizedString(), "Ja");
    EXPECT_EQ(_log.Count("'xx'"), 1u);
}

TEST_F(LocalizationTest, SelectingRejectsAnUnknownLocaleAndIgnoresTheSameOne) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    int raised = 0;
    Localization::SelectedLocaleChanged().Subscribe([&](const Locale&) { ++raised; });
    // The rejected locale must leave the selection alone and raise no event; the count is checked
    // after the next line.
    EXPECT_THROW(Localization::SetSelectedLocale(Locale{"xx", "X", "X", false}), std::invalid_argument);
    // English is already selected after initialisation, so choosing it again is no change.
    Localization::SetSelectedLocale(L("en"));
    EXPECT_EQ(raised, 0);
    Localization::SetSelectedLocale(L("pl"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Localization::SelectedLocale()->code, "pl");
}

// Tables from a folder of the test's own, written before the engine boots.
class LocalizationFolderTest : public ::testing::Test {
protected:
    // The setting has to be in place before an engine is created, which is why the engine is not a
    // member of this fixture and each test creates its own after writing its files.
    void SetUp() override {
        Localization::TablesFolder();
        Engine::Settings::Override(Localization::FOLDER_SETTING, _folder.Path().string());
        std::filesystem::create_directories(_folder / "Menu");
    }
    // The override is cleared as well, or later tests would look for their tables in this test's
    // folder.
    void TearDown() override {
        Localization::ResetForTests();
        Engine::Settings::ClearOverrides();
    }
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete on return. Folders are not created here; a test makes its
    // sub-folders first.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(_folder / relative, std::ios::binary) << text;
    }

    Plumwick::Testing::TemporaryFolder _folder;
    CapturingLogSink _log;
};

TEST_F(LocalizationFolderTest, BadFilesAreLoggedAndTheirTextsComeFromEnglish) {
    // One fault for each file: a value that is not a text, a text cut short, an empty translation,
    // and a code that is no locale.
    Write("Menu/en.json", R"({"play": "Play", "quit": "Quit", "count": 3})");
    Write("Menu/de.json", R"({"play": "Spielen", "quit": )");
    Write("Menu/fr.json", R"({"play": "", "quit": "Quitter"})");
    Write("Menu/xx.json", R"({"play": "?"})");
    HeadlessEngine engine;
    ASSERT_TRUE(FramesUntilLocalized(engine));

    // Three problems are looked for below, but just one line in all has error severity.
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains("de.json could not be read"));
    EXPECT_TRUE(_log.Contains("'count' is not a text"));
    EXPECT_TRUE(_log.Contains("xx.json is for no locale"));
    // Play and quit are kept and count is skipped, so one bad value does not cost the file its
    // other texts.
    EXPECT_EQ(Localization::GetTable("Menu", "en")->Count(), 2u);

    // The German file has a readable play before the point where it breaks off, yet a file that
    // does not parse contributes nothing.
    Localization::SetSelectedLocale(L("de"));
    EXPECT_EQ(LocalizedString("Menu", "play").GetLocalizedString(), "Play");
    // An empty text counts as missing.
    Localization::SetSelectedLocale(L("fr"));
    EXPECT_EQ(LocalizedString("Menu", "play").GetLocalizedString(), "Play");
    EXPECT_EQ(LocalizedString("Menu", "quit").GetLocalizedString(), "Quitter");
}

TEST_F(LocalizationFolderTest, SubFoldersJoinTheirTableAndAKeyGivenTwiceKeepsTheTablesOwnText) {
    std::filesystem::create_directories(_folder / "Menu" / "Settings");
    std::filesystem::create_directories(_folder / "Menu" / "Shop");
    Write("Menu/en.json", R"({"play": "Play"})");
    Write("Menu/Settings/en.json", R"({"sound": "Sound", "play": "Play again"})");
    Write("Menu/Settings/de.json", R"({"sound": "Ton"})");
    Write("Menu/Shop/en.json", R"({"buy": "Buy"})");
    HeadlessEngine engine;
    ASSERT_TRUE(FramesUntilLocalized(engine));

    // Play, sound and buy: the second play is dropped, not counted.
    EXPECT_EQ(Localization::GetTable("Menu", "en")->Count(), 3u);
    EXPECT_EQ(LocalizedString("Menu", "play").GetLocalizedString(), "Play");
    EXPECT_EQ(LocalizedString("Menu", "buy").GetLocalizedString(), "Buy");
    EXPECT_EQ(_log.Count("Localization: " + (_folder / "Menu" / "Settings" / "en.json").string() +
                         ": 'play' is given twice; the first text is kept"),
              1u);
    Localization::SetSelectedLocale(L("de"));
    EXPECT_EQ(LocalizedString("Menu", "sound").GetLocalizedString(), "Ton");
    // Sub-folders are parts of their table, not tables of their own.
    EXPECT_EQ(Localization::TableNames().size(), 1u);
}

// The folders are read as Menu/a, Menu/a/z, Menu/b, and the first text for a key is kept. So hint
// comes from a, and title, which a lacks, from a/z. The folders and files are made with b first,
// so creation order would give another result.
TEST_F(LocalizationFolderTest, SubFoldersAreReadInNameOrderWhateverTheirDepth) {
    std::filesystem::create_directories(_folder / "Menu" / "b");
    std::filesystem::create_directories(_folder / "Menu" / "a" / "z");
    Write("Menu/b/en.json", R"({"title": "from b", "hint": "from b"})");
    Write("Menu/a/z/en.json", R"({"title": "from a/z", "hint": "from a/z"})");
    Write("Menu/a/en.json", R"({"hint": "from a"})");
    HeadlessEngine engine;
    ASSERT_TRUE(FramesUntilLocalized(engine));

    EXPECT_EQ(LocalizedString("Menu", "hint").GetLocalizedString(), "from a");
    EXPECT_EQ(LocalizedString("Menu", "title").GetLocalizedString(), "from a/z");
    // The repeats are hint in a/z, then title and hint in b.
    EXPECT_EQ(_log.Count("is given twice"), 3u);
}

// By default the frame waits for the loading job, so exactly one frame is enough and tests stay
// repeatable.
TEST_F(LocalizationFolderTest, OnTheVirtualClockTheFirstFrameTakesTheTablesIn) {
    Write("Menu/en.json", R"({"play": "Play"})");
    HeadlessEngine engine;
    EXPECT_FALSE(Localization::IsInitialized());
    engine.Frame();
    ASSERT_TRUE(Localization::IsInitialized());
    EXPECT_EQ(LocalizedString("Menu", "play").GetLocalizedString(), "Play");
}

TEST_F(LocalizationFolderTest, WithoutTheWaitTheTablesArriveOnceTheirJobIsDone) {
    Write("Menu/en.json", R"({"play": "Play"})");
    // Set before the engine is created, so that loading runs without the wait from the first frame
    // on.
    Localization::SetVirtualClockWaitsForTables(false);
    HeadlessEngine engine;
    // The limit is measured in real time because the job runs in real time while the engine's
    // clock is virtual. A load that never ends fails the assertion below and does not hang the
    // test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    while (!Localization::IsInitialized() && std::chrono::steady_clock::now() < deadline) {
        Engine::JobPool::WaitForActivity(std::chrono::milliseconds(100));
        engine.Frame();
        ++frames;
    }
    ASSERT_TRUE(Localization::IsInitialized());
    // Tables are taken in by a frame, so creating the engine alone must not have finished the
    // initialisation.
    EXPECT_GE(frames, 1);
    EXPECT_EQ(LocalizedString("Menu", "play").GetLocalizedString(), "Play");
    EXPECT_EQ(Localization::TableNames(), std::vector<std::string>{"Menu"});
}

TEST_F(LocalizationFolderTest, AMissingFolderStillEndsInitialisation) {
    // Replaces the folder set in SetUp with one that does not exist.
    Engine::Settings::Override(Localization::FOLDER_SETTING, (_folder / "absent").string());
    HeadlessEngine engine;
    ASSERT_TRUE(FramesUntilLocalized(engine));
    EXPECT_TRUE(_log.Contains("no string tables in"));
    EXPECT_TRUE(Localization::TableNames().empty());
    // With no tables at all a lookup still gives a visible text holding the missing mark.
    EXPECT_NE(LocalizedString("Menu", "play").GetLocalizedString().find(Localization::MISSING_TRANSLATION),
              std::string::npos);
}

}  // namespace
