#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "game/common/Events/LevelType.h"

namespace Engine {
class CultureInfo;
class StringTable;
struct Locale;
}  // namespace Engine

namespace Plumwick {

class ISettingsRecordAccess;

// The selected language: its code, direction and culture, the change that keeps it in the settings
// record, and the hint texts of a level. Main thread.
class LocalizationHelper final {
public:
    LocalizationHelper() = delete;

    // The preference key older versions kept the language under.
    static constexpr const char* SAVED_LANGUAGE_CODE_KEY = "kerbo.qlLegacy.languageCode";

    struct Tables final {
        Tables() = delete;

        static constexpr const char* MAIN_LEVELS_STRING_TABLE = "MainLevelsStringTable";
        static constexpr const char* GENERAL_STRING_TABLE = "GeneralStringTable";

        // std::out_of_range naming "levelType" for a type without a table.
        static std::string GetLevelTableReference(LevelType levelType);
        // The loaded table in the selected locale; none before the tables are read.
        static const Engine::StringTable* GetLevelTable(LevelType levelType);
        static const Engine::StringTable* GetTable(std::string_view tableReference);
    };

    // The selected locale's code; std::logic_error while none is selected.
    static std::string CurrentLanguageCode();
    static bool IsCurrentLanguageRTL();
    // The selected locale's culture, else the process's current one.
    static std::shared_ptr<const Engine::CultureInfo> CurrentCulture();

    // Raised with the new code at the end of a change that changed the selected locale.
    static Engine::Event<const std::string&>& OnLanguageChanged();

    // "zh" means Traditional Chinese. Never faults: an error (a code without a locale) is logged and
    // changes nothing.
    static Engine::Task<> ChangeLanguageAsync(std::string languageCode);
    // Saves the code, then selects the locale and its culture. none is logged like an unknown code.
    static Engine::Task<> ChangeLanguageAsync(const Engine::Locale* locale);
    // Starts a change without waiting for it.
    static void SetLanguageOverride(std::string languageCode);

    // The level's hints, "hint_<level>_1" on, up to the first missing or empty one.
    static std::vector<std::string> GetLocalizedHintList(const std::string& levelId);

    // Where the language is kept, until the service locator hands over the settings record.
    static void SetSettingsRecord(std::shared_ptr<ISettingsRecordAccess> settingsRecord);
    static std::shared_ptr<ISettingsRecordAccess> SettingsRecord();
    // Forgets the record and the change handlers.
    static void ResetForTests();
};

}  // namespace Plumwick
