/*
 * Checks language changes and the lookup of level hints. A change goes through
 * ChangeLanguageAsync, and the tests then compare the stored code, the selected locale, the
 * current culture and the codes sent to subscribers. The hint tests write small JSON tables into a
 * temporary folder before the engine starts, so the expected texts are known exactly. Selection,
 * culture and settings overrides are shared by the whole process, which is why the fixtures reset
 * state in TearDown.
 */
#include "game/common/Managers/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/settings/Settings.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Localization;
using Plumwick::LocalizationHelper;
using Plumwick::Testing::FakeSettingsRecord;

// Throws on an unknown code, so a typing error in a test shows up as a failure carrying that code
// instead of a null dereference.
const Engine::Locale& L(const char* code) {
    const Engine::Locale* locale = Engine::Locale::Find(code);
    if (locale == nullptr) {
        throw std::invalid_argument(code);
    }
    return *locale;
}

class LocalizationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationHelper::SetSettingsRecord(_record);
        // The handler writes to _changes through this, so it must not run after the fixture is
        // gone.
        _token = LocalizationHelper::OnLanguageChanged().Subscribe(
            [this](const std::string& code) { _changes.push_back(code); });
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine));
        // The starting locale is selected on Localization directly and not through the helper. The
        // tests rely on this adding neither a save nor an entry in _changes.
        Localization::SetSelectedLocale(L("en"));
    }
    void TearDown() override {
        LocalizationHelper::ResetForTests();
        Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
    }

    // Runs one change to its end without any engine frame. The task completes successfully even
    // when the change itself fails, so callers must look at the record, the selection or the log
    // to learn the outcome.
    void Change(std::string code) {
        const Engine::Task<> change = LocalizationHelper::ChangeLanguageAsync(std::move(code));
        ASSERT_TRUE(change.IsCompletedSuccessfully());
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    std::shared_ptr<FakeSettingsRecord> _record = std::make_shared<FakeSettingsRecord>();
    std::vector<std::string> _changes;
    Engine::EventToken _token;
};

TEST_F(LocalizationHelperTest, AChangeSavesFirstThenSelectsSetsTheCultureAndTellsOnce) {
    std::string selectedAtSave;
    // Notes the selected language at the moment of the save. Seeing "en" there, and "de" only
    // afterwards, proves that the save comes before the selection.
    _record->onSave = [&] { selectedAtSave = LocalizationHelper::CurrentLanguageCode(); };
    Change("de");
    EXPECT_EQ(selectedAtSave, "en");
    EXPECT_EQ(_record->stored.AppLanguageCode, "de");
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "de");
    EXPECT_EQ(Engine::CultureInfo::CurrentCulture()->Name(), "de");
    EXPECT_EQ(LocalizationHelper::CurrentCulture()->Name(), "de");
    EXPECT_EQ(_changes, (std::vector<std::string>{"de"}));
    EXPECT_EQ(_log.Count("--> SelectedLocale is changed : de"), 1u);
}

TEST_F(LocalizationHelperTest, SelectingTheSelectedLanguageSavesAgainButTellsNoOne) {
    Change("fr");
    Change("fr");
    EXPECT_EQ(_record->saves, 2);
    EXPECT_EQ(_changes, (std::vector<std::string>{"fr"}));
    EXPECT_EQ(_log.Count("--> SelectedLocale is changed : fr"), 1u);
}

TEST_F(LocalizationHelperTest, ChineseMeansTraditionalChinese) {
    // The short code is translated before anything else uses it, so the record and the subscribers
    // both get "zh-TW" and never "zh".
    Change("zh");
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "zh-TW");
    EXPECT_EQ(_record->stored.AppLanguageCode, "zh-TW");
    EXPECT_EQ(_changes, (std::vector<std::string>{"zh-TW"}));
}

TEST_F(LocalizationHelperTest, OnlyArabicReadsRightToLeft) {
    // Walks the locales that are really available, so one added later is tested too and is
    // expected to read left to right.
    for (const Engine::Locale& locale : Localization::AvailableLocales()) {
        Change(locale.code);
        EXPECT_EQ(LocalizationHelper::IsCurrentLanguageRTL(), locale.code == "ar") << locale.code;
    }
}

TEST_F(LocalizationHelperTest, AFailedChangeIsLoggedAndChangesNeitherRecordNorSelection) {
    struct Case {
        const char* name;
        const char* code;
        bool failSave;
    };
    // The cases share one fixture, which works because a failed change leaves nothing behind for
    // the next. The second shows that codes are matched by case: "ZH-tw" is refused although
    // "zh-TW" is known.
    for (const Case& c : {Case{"unknown code", "xx", false}, Case{"wrong case", "ZH-tw", false},
                          Case{"save throws", "de", true}}) {
        _log.Clear();
        _record->failSaves = c.failSave;
        Change(c.code);
        EXPECT_EQ(_record->saves, 0) << c.name;
        EXPECT_TRUE(_record->stored.AppLanguageCode.empty()) << c.name;
        EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "en") << c.name;
        EXPECT_TRUE(_changes.empty()) << c.name;
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u) << c.name;
        EXPECT_EQ(_log.Count("LocalizationHelper --> ChangeLanguageAsync() --> "), 1u) << c.name;
    }
}

TEST_F(LocalizationHelperTest, AnOverrideStartsTheChangeWithoutWaiting) {
    // Hands back no task to wait for. The change is already complete on the next line because the
    // fake record saves at once.
    LocalizationHelper::SetLanguageOverride("ja");
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "ja");
    EXPECT_EQ(_record->stored.AppLanguageCode, "ja");
}

TEST(LocalizationHelperTables, NameTheLevelTableOfMainLevelsOnly) {
    EXPECT_EQ(LocalizationHelper::Tables::GetLevelTableReference(Plumwick::LevelType::Main),
              "MainLevelsStringTable");
    // Written as try and catch because EXPECT_THROW cannot look at the message, which must be
    // exactly the parameter name.
    try {
        LocalizationHelper::Tables::GetLevelTableReference(static_cast<Plumwick::LevelType>(1));
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "levelType");
    }
}

// The level texts from a folder of the test's own, written before the engine boots.
class LocalizationHelperHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the folder setting, so it can be overridden.
        Localization::TablesFolder();
        Engine::Settings::Override(Localization::FOLDER_SETTING, _folder.Path().string());
        std::filesystem::create_directories(_folder.Path() / "MainLevelsStringTable");
        // Level 12 has two good entries, an empty third and a fourth that must not be reached.
        // Level 0 answers for unreadable ids, and level 7 exists in English only.
        Write("en.json", R"({"hint_12_1": "Look up", "hint_12_2": "Tilt it", "hint_12_3": "",
                            "hint_12_4": "Never shown", "hint_0_1": "Level zero",
                            "hint_7_1": "English seven"})");
        Write("de.json", R"({"hint_12_1": "Nach oben", "hint_12_2": "Kippen"})");
        _engine.emplace();
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(*_engine));
        Localization::SetSelectedLocale(L("en"));
    }
    void TearDown() override {
        Localization::ResetForTests();
        Engine::Settings::ClearOverrides();
    }
    void Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so it is closed at the end of the statement and the file is
        // complete before the engine reads it.
        std::ofstream(_folder.Path() / "MainLevelsStringTable" / file, std::ios::binary) << text;
    }

    // Declared first and therefore destroyed last, after the engine that reads its files.
    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    // Optional, so that the engine starts in SetUp once the folder setting and the tables are
    // ready, and not with the other members.
    std::optional<Plumwick::Testing::HeadlessEngine> _engine;
};

TEST_F(LocalizationHelperHintTest, HintsRunUpToTheFirstMissingOrEmptyEntry) {
    using Hints = std::vector<std::string>;
    EXPECT_EQ(LocalizationHelper::GetLocalizedHintList("12"), (Hints{"Look up", "Tilt it"}));
    EXPECT_TRUE(LocalizationHelper::GetLocalizedHintList("13").empty());
    // The selected locale's texts; an entry that locale lacks ends the list.
    Localization::SetSelectedLocale(L("de"));
    EXPECT_EQ(LocalizationHelper::GetLocalizedHintList("12"), (Hints{"Nach oben", "Kippen"}));
    // English has a hint for level 7 and German has none. The list is empty, so there is no
    // falling back to another language.
    EXPECT_TRUE(LocalizationHelper::GetLocalizedHintList("7").empty());
    EXPECT_EQ(_log.Count("ParseLevelTypeAndIDNo"), 0u);
}

TEST_F(LocalizationHelperHintTest, AnUnreadableLevelIdIsLoggedAndReadsLevelZero) {
    // "12a" must not be read as 12: the id has to be a number as a whole, otherwise level 0 is
    // used and hint_0_1 is returned.
    for (const char* levelId : {"abc", "", "12a"}) {
        _log.Clear();
        EXPECT_EQ(LocalizationHelper::GetLocalizedHintList(levelId), (std::vector<std::string>{"Level zero"}))
            << levelId;
        EXPECT_EQ(_log.Count("ParseLevelTypeAndIDNo --> levelID format is wrong!"), 1u) << levelId;
    }
}

}  // namespace
