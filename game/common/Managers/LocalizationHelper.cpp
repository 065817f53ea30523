/*
 * Switches the game's language and answers questions about the selected one. A change runs in a
 * fixed order: save the code in the settings record, select the locale, set the process culture,
 * then raise the change event. The settings record must be set before a change, or the change is
 * logged as an error and dropped. Hint texts come from the level string table, found by keys built
 * from the level's number. The record and the event live in function-level statics shared by all
 * callers.
 */
#include "game/common/Managers/LocalizationHelper.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/StringTable.h"
#include "engine/log/Log.h"
#include "game/common/Managers/ISettingsRecordAccess.h"

namespace Plumwick {

namespace {

// Returns a reference, so setting and resetting act on the one stored pointer. As a local static
// it is built on first call and does not depend on the initialisation order of other files.
std::shared_ptr<ISettingsRecordAccess>& SettingsRecordSlot() {
    static std::shared_ptr<ISettingsRecordAccess> s_settingsRecord;
    return s_settingsRecord;
}

Engine::Event<const std::string&>& LanguageChangedEvent() {
    static Engine::Event<const std::string&> s_onLanguageChanged;
    return s_onLanguageChanged;
}

struct ParsedLevelId {
    LevelType type = LevelType::Main;
    int idNo = 0;
};

// The level flow's parse of a level id, until the level manager that owns it exists.
ParsedLevelId ParseLevelTypeAndIDNo(const std::string& levelId) {
    ParsedLevelId parsed;
    const char* const end = levelId.data() + levelId.size();
    const auto result = std::from_chars(levelId.data(), end, parsed.idNo);
    // The whole text must be a number: "12" gives 12, while "12a" stops before the end and an
    // overlong number reports a range error. The reset to 0 below matters for "12a", where 12 has
    // already been stored.
    if (levelId.empty() || result.ec != std::errc{} || result.ptr != end) {
        Engine::Log::Error("ParseLevelTypeAndIDNo --> levelID format is wrong!");
        parsed.idNo = 0;
    }
    return parsed;
}

}  // namespace

std::string LocalizationHelper::Tables::GetLevelTableReference(LevelType levelType) {
    if (levelType == LevelType::Main) {
        return MAIN_LEVELS_STRING_TABLE;
    }
    throw std::out_of_range("levelType");
}

const Engine::StringTable* LocalizationHelper::Tables::GetLevelTable(LevelType levelType) {
    return GetTable(GetLevelTableReference(levelType));
}

const Engine::StringTable* LocalizationHelper::Tables::GetTable(std::string_view tableReference) {
    return Engine::Localization::GetTable(tableReference);
}

std::string LocalizationHelper::CurrentLanguageCode() {
    const Engine::Locale* const selected = Engine::Localization::SelectedLocale();
    if (selected == nullptr) {
        throw std::logic_error("LocalizationHelper: no locale is selected yet");
    }
    return selected->code;
}

bool LocalizationHelper::IsCurrentLanguageRTL() {
    // Compares the full code, so a regional code such as "ar-EG" does not match.
    return CurrentLanguageCode() == "ar";
}

std::shared_ptr<const Engine::CultureInfo> LocalizationHelper::CurrentCulture() {
    const Engine::Locale* const selected = Engine::Localization::SelectedLocale();
    if (selected != nullptr) {
        if (auto culture = selected->Culture()) {
            return culture;
        }
    }
    return Engine::CultureInfo::CurrentCulture();
}

Engine::Event<const std::string&>& LocalizationHelper::OnLanguageChanged() {
    return LanguageChangedEvent();
}

Engine::Task<> LocalizationHelper::ChangeLanguageAsync(std::string languageCode) {
    if (languageCode == "zh") {
        languageCode = "zh-TW";
    }
    // An unknown code arrives in the other overload as a null locale, and is logged there.
    return ChangeLanguageAsync(Engine::Localization::GetLocale(languageCode));
}

Engine::Task<> LocalizationHelper::ChangeLanguageAsync(const Engine::Locale* locale) {
    try {
        if (locale == nullptr) {
            throw std::invalid_argument("no available locale has the language code");
        }
        const std::shared_ptr<ISettingsRecordAccess> settingsRecord = SettingsRecord();
        if (!settingsRecord) {
            throw std::logic_error("no settings record to keep the language in");
        }
        // The locale list lives for the whole run, so the pointer outlives the save.
        const std::string code = locale->code;
        Engine::Task<bool> save =
            settingsRecord->SaveAsync([code](ShellSettingsValues& values) { values.AppLanguageCode = code; });
        // Awaited before anything is selected, so an exception from the save leaves locale and
        // culture as they were. The returned bool is not looked at: a save that reports false
        // still lets the change go on.
        co_await save;

        // Read after the await, since the selection may have moved while the save was running.
        const Engine::Locale* const selected = Engine::Localization::SelectedLocale();
        const bool changed = selected == nullptr || !(*selected == *locale);
        if (changed) {
            Engine::Localization::SetSelectedLocale(*locale);
            Engine::Log::Info("--> SelectedLocale is changed : " + code);
        }
        // Done even when the locale was already selected, which brings a differing process culture
        // back in line.
        if (auto culture = locale->Culture()) {
            Engine::CultureInfo::SetCurrentCulture(std::move(culture));
        }
        // Raised last, so listeners already see the new locale and culture.
        if (changed) {
            LanguageChangedEvent().Invoke(code);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("LocalizationHelper", "ChangeLanguageAsync", error.what())
                .ToString());
    }
}

void LocalizationHelper::SetLanguageOverride(std::string languageCode) {
    ChangeLanguageAsync(std::move(languageCode)).Forget();
}

std::vector<std::string> LocalizationHelper::GetLocalizedHintList(const std::string& levelId) {
    const ParsedLevelId parsed = ParseLevelTypeAndIDNo(levelId);
    const std::string tableReference = Tables::GetLevelTableReference(parsed.type);
    const Engine::StringTable* const table = Tables::GetLevelTable(parsed.type);
    std::vector<std::string> hints;
    if (table == nullptr) {
        return hints;
    }
    const std::string prefix = "hint_" + std::to_string(parsed.idNo) + "_";
    for (int n = 1;; ++n) {
        const std::string key = prefix + std::to_string(n);
        // The raw table entry decides where the list ends; the text itself comes from
        // GetLocalizedString. For level "12" with hint_12_1 and hint_12_3 stored but no hint_12_2,
        // the list holds one hint, so numbering must have no gaps.
        const std::string* const stored = table->GetEntry(key);
        if (stored == nullptr || stored->empty()) {
            break;
        }
        hints.push_back(Engine::Localization::GetLocalizedString(tableReference, key));
    }
    return hints;
}

void LocalizationHelper::SetSettingsRecord(std::shared_ptr<ISettingsRecordAccess> settingsRecord) {
    SettingsRecordSlot() = std::move(settingsRecord);
}

std::shared_ptr<ISettingsRecordAccess> LocalizationHelper::SettingsRecord() {
    return SettingsRecordSlot();
}

void LocalizationHelper::ResetForTests() {
    SettingsRecordSlot().reset();
    LanguageChangedEvent().RemoveAllListeners();
}

}  // namespace Plumwick
