#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Locale.h"
#include "engine/content/SmartFormat.h"
#include "engine/content/StringTable.h"
#include "engine/scene/Event.h"

namespace Engine {

class LocalizedString;

// The localization package: the locales, the selected locale and the string tables, read from
// <folder>/<TableName>/<locale code>.json (one object of key to text per file). Initialisation
// reads the files on a job and takes them in at a later frame's task step (on the virtual clock,
// always the next one); until then synchronous reads give nothing.
// Main thread only.
class Localization final {
public:
    // Texts a locale lacks come from this one.
    static constexpr std::string_view PROJECT_LOCALE_CODE = "en";
    // What a key no locale has resolves to; callers treat a text containing it as missing.
    static constexpr std::string_view MISSING_TRANSLATION = "No translation found";
    // The folder of the tables: the setting LOCALIZATION_DIR (PLUMWICK_LOCALIZATION_DIR).
    static constexpr std::string_view FOLDER_SETTING = "LOCALIZATION_DIR";

    // At every boot: forgets the last run's tables and selection and starts initialising.
    static void Install();

    // Starts initialisation unless it has started; the same task every time. It never faults:
    // unreadable files are logged and leave their tables empty.
    static Task<> InitializeAsync();
    static bool IsInitialized();

    static const std::vector<Locale>& AvailableLocales() { return Locale::All(); }
    static const Locale* GetLocale(std::string_view code) { return Locale::Find(code); }
    // The project locale once initialised, unless one was selected earlier; none before.
    static const Locale* SelectedLocale();
    // Raises SelectedLocaleChanged, then StringChanged of every live localized string (those with
    // a handler), in the order they got their first handler. Selecting the selected locale again
    // raises nothing. A locale outside the list is std::invalid_argument.
    static void SetSelectedLocale(const Locale& locale);
    static Event<const Locale&>& SelectedLocaleChanged();
    // The locales whose texts stand in for this one's missing texts: the project locale, except
    // for the project locale itself.
    static std::vector<const Locale*> FallbackLocales(const Locale& locale);

    // A loaded table in the selected locale (or the given one); none before initialisation or for
    // a table or locale without data.
    static const StringTable* GetTable(std::string_view tableName);
    static const StringTable* GetTable(std::string_view tableName, std::string_view localeCode);
    static Task<const StringTable*> GetTableAsync(std::string tableName);
    static std::vector<std::string> TableNames();

    // The text of a key for a locale (the selected one when none is given), through the fallback
    // locales (one log line per key and locale), filled with the arguments when there are any, in
    // the culture of that locale. A key no locale has gives "No translation found for '<key>' in
    // <table>" (logged once). Before initialisation: empty, logged once per key. A text whose
    // places do not match the arguments is logged and gives empty.
    static std::string GetLocalizedString(std::string_view tableName, std::string_view key,
                                          const std::vector<FormatArgument>& arguments = {},
                                          std::optional<std::string_view> localeCode = std::nullopt);
    // Awaits initialisation first.
    static Task<std::string> GetLocalizedStringAsync(std::string tableName, std::string key,
                                                     std::vector<FormatArgument> arguments = {},
                                                     std::optional<std::string> localeCode = std::nullopt);

    static std::filesystem::path TablesFolder();
    // On the virtual clock the frame after the start waits for the read, unless this is turned
    // off (benchmarks of the start-up then see what a window sees). Kept across boots.
    static void SetVirtualClockWaitsForTables(bool waits);
    // Also turns the wait back on.
    static void ResetForTests();

private:
    friend class LocalizedString;
    static void AddLive(LocalizedString& reference);
    static void RemoveLive(LocalizedString& reference);
};

}  // namespace Engine
