/*
 * Loads string tables from a folder tree and resolves keys to texts in the selected locale.
 * Install resets the shared state and starts RunInitialization, which has a worker read and parse
 * the files, then publishes the tables on the main thread and refreshes the live strings. Lookups
 * go through GetLocalizedString, which tries the wanted locale, then its fallbacks, then builds a
 * missing-text notice. State carries no lock: the worker gets copies and hands back a ReadResult
 * through PendingRead.
 */
#include "engine/content/Localization.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/async/JobPool.h"
#include "engine/content/BoundedJson.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/FileSystem.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/StringTableReader.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"

#ifndef PLUMWICK_SOURCE_CONTENT_DIR
#define PLUMWICK_SOURCE_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {

using TablesByName = std::map<std::string, std::map<std::string, StringTable, std::less<>>, std::less<>>;

// Problems are collected here instead of logged during the read; RunInitialization writes them
// once it knows the read still belongs to the current run.
struct ReadResult {
    TablesByName tables;
    std::vector<LogEntry> problems;
};

struct State {
    bool started = false;
    bool initialized = false;
    Task<> initialization;
    // Points into Locale::All(), so it stays valid across resets.
    const Locale* selected = nullptr;
    TablesByName tables;
    // Keys carry their kind as a prefix, such as "missing|Menu/start", so one text can be reported
    // once for each kind of problem.
    std::set<std::string, std::less<>> logged;
    // Not owned. AddLive keeps each reference in here at most once, in the order of adding.
    std::vector<LocalizedString*> live;
    Event<const Locale&> selectedChanged;
    // Bumped by every reset, so a read that began in an earlier run is dropped.
    uint64_t generation = 0;
    bool virtualClockWaits = true;
};

State& S() {
    static State state;
    return state;
}

// A copy beside the program first, then the install's share folder (<prefix>/bin/plumwick reads
// <prefix>/share/plumwick, wherever the prefix was moved), and the source tree's last, so an installed
// game runs from any working folder and a build runs in place.
std::string DefaultFolder() {
    // The error-code overloads make a missing link or folder a plain "no", so the search moves on
    // to the next candidate.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto bin = program.parent_path();
        for (const auto& candidate :
             {bin / "content" / "localization", bin.parent_path() / "share" / "plumwick" / "localization"}) {
            if (std::filesystem::is_directory(candidate, error)) {
                return candidate.string();
            }
        }
    }
    return (std::filesystem::path(PLUMWICK_SOURCE_CONTENT_DIR) / "localization").string();
}

// The folder is searched for once per process, on the first call; later calls register the same
// default again.
void RegisterSetting() {
    static const std::string folder = DefaultFolder();
    Settings::Register(Localization::FOLDER_SETTING, folder);
}

using EntriesByLocale = std::map<std::string, TableEntries, std::less<>>;

// A table may be split over sub-folders (one per feature or level), each with a file per locale;
// their entries join one table, and a key given twice keeps its first text.
void ReadTableFile(const std::filesystem::path& file, EntriesByLocale& byLocale, ReadResult& result) {
    // The file name without its extension is the locale code: "zh-TW.json" gives "zh-TW",
    // whichever sub-folder it lies in.
    const std::string code = file.stem().string();
    if (Locale::Find(code) == nullptr) {
        result.problems.push_back({LogSeverity::Warning, "Localization: " + file.string() +
                                                             " is for no locale of the content; skipped"});
        return;
    }
    TableEntries entries;
    try {
        const FileReadResult read = FileSystem::ReadAllText(file);
        if (!read) {
            throw std::runtime_error(read.errorMessage);
        }
        entries = detail::ReadTableText(read.text, file.string(), result.problems);
    } catch (const std::exception& error) {
        result.problems.push_back(
            {LogSeverity::Error, "Localization: " + file.string() + " could not be read: " + error.what()});
        entries.clear();
    }
    // Created even when the file failed to read, so the locale then has an empty table instead of
    // none.
    auto& target = byLocale[code];
    for (auto& [key, text] : entries) {
        // emplace leaves an existing text alone, so the order in which ReadTables passes the files
        // decides which duplicate is kept.
        if (!target.emplace(key, std::move(text)).second) {
            result.problems.push_back({LogSeverity::Warning, "Localization: " + file.string() + ": '" + key +
                                                                 "' is given twice; the first text is kept"});
        }
    }
}

ReadResult ReadTables(const std::filesystem::path& folder) {
    ReadResult result;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        result.problems.push_back(
            {LogSeverity::Error, "Localization: no string tables in " + folder.string()});
        return result;
    }
    std::vector<std::filesystem::path> tableFolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory()) {
            tableFolders.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting keeps the order of logged problems the
    // same on every machine.
    std::sort(tableFolders.begin(), tableFolders.end());
    for (const auto& tableFolder : tableFolders) {
        const std::string tableName = tableFolder.filename().string();
        // Makes the entry even for a folder without files, so TableNames still lists it.
        result.tables[tableName];
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tableFolder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        // The table's own files first, then the sub-folders in name order. The keys are worked out
        // once: thousands of files make per-comparison path work the bulk of the read.
        struct SortedFile {
            bool top;
            std::filesystem::path path;
        };
        std::vector<SortedFile> sorted;
        sorted.reserve(files.size());
        for (auto& file : files) {
            // Worked out before the path is moved from on the next line.
            const bool top = file.parent_path() == tableFolder;
            sorted.push_back({top, std::move(file)});
        }
        // Plain path order would put "Menu/a/en.json" before "Menu/en.json"; comparing the top
        // flag first reverses that, so a key in both keeps the text of the table's own file.
        std::sort(sorted.begin(), sorted.end(), [](const SortedFile& a, const SortedFile& b) {
            return a.top != b.top ? a.top : a.path < b.path;
        });
        EntriesByLocale byLocale;
        for (const auto& file : sorted) {
            ReadTableFile(file.path, byLocale, result);
        }
        for (auto& [code, entries] : byLocale) {
            result.tables[tableName].insert_or_assign(code, StringTable(tableName, code, std::move(entries)));
        }
    }
    return result;
}

// Walks a copy because RefreshString can run handlers that add or remove live references, which
// would invalidate iterators into the real list. References added during the pass are not visited.
void RefreshLive() {
    const std::vector<LocalizedString*> snapshot = S().live;
    for (LocalizedString* reference : snapshot) {
        // A handler may have dropped a later reference.
        const auto& live = S().live;
        // Compares addresses only, so a reference that is already gone is not dereferenced.
        if (std::find(live.begin(), live.end(), reference) != live.end()) {
            reference->RefreshString();
        }
    }
}

// True the first time a key is seen in a run; ResetRun clears the set, so a new run reports again.
bool LogOnce(std::string key) {
    return S().logged.insert(std::move(key)).second;
}

// Turns any standard exception, such as one from advancing a directory iterator, into a logged
// problem. The assignment happens only on return, so a throw leaves no tables, just that one
// entry.
ReadResult ReadTablesGuarded(const std::filesystem::path& folder) {
    ReadResult result;
    try {
        result = ReadTables(folder);
    } catch (const std::exception& error) {
        result.problems.push_back(
            {LogSeverity::Error, "Localization: reading the string tables failed: " + Log::FullText(error)});
    }
    return result;
}

// The read of one initialisation, done on a worker; the main thread may also wait for it.
struct PendingRead {
    // Guards finished and result. The job and the coroutine share ownership of this object, so
    // either may outlast the other.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    ReadResult result;
};

// Parameters are taken by value because the coroutine outlives the call that started it.
Task<> RunInitialization(uint64_t generation, std::filesystem::path folder) {
    // The files are read and parsed on a worker from the start, so no frame stalls on them.
    auto pending = std::make_shared<PendingRead>();
    Task<> job = JobPool::Run([pending, folder] {
        // Read outside the lock, so the main thread never blocks on the mutex for the length of
        // the file work.
        ReadResult result = ReadTablesGuarded(folder);
        {
            std::lock_guard lock(pending->mutex);
            pending->result = std::move(result);
            pending->finished = true;
        }
        pending->done.notify_all();
    });
    // The tables arrive no earlier than the next frame's task step.
    co_await NextFrame();
    ReadResult result;
    bool finished = false;
    {
        std::unique_lock lock(pending->mutex);
        // On the virtual clock a frame costs no real time, so it waits for the worker: tests and
        // headless runs see the tables at the same frame on any machine. A job the pool dropped
        // leaves the count without finishing.
        const bool wait = Clock::IsVirtual() && S().virtualClockWaits;
        // The short timeout makes the loop look at PendingCount again: a dropped job sends no
        // notification, and an untimed wait would then hang.
        while (wait && !pending->finished && JobPool::PendingCount() > 0) {
            pending->done.wait_for(lock, std::chrono::milliseconds(5));
        }
        finished = pending->finished;
        if (finished) {
            result = std::move(pending->result);
        }
    }
    // Reached on the real clock while the worker is still busy, or after a dropped job. The lock
    // above has gone out of scope by now, so none is held across the co_await.
    if (!finished) {
        try {
            co_await job;
        } catch (...) {
            // Canceled with the pool; read below.
        }
        std::lock_guard lock(pending->mutex);
        finished = pending->finished;
        if (finished) {
            result = std::move(pending->result);
        }
    }
    if (!finished) {
        // No worker to run it (the pool was shut down): read here rather than never.
        result = ReadTablesGuarded(folder);
    }
    State& state = S();
    // If Install ran during the read, the count went from, say, 1 to 2 while this coroutine still
    // carries 1; it leaves without logging or touching the new run's tables.
    if (generation != state.generation) {
        co_return;
    }
    for (const LogEntry& problem : result.problems) {
        Log::Write(problem.severity, problem.text);
    }
    state.tables = std::move(result.tables);
    // A locale chosen before the tables arrived is kept. Setting the default here does not raise
    // SelectedLocaleChanged.
    if (state.selected == nullptr) {
        state.selected = Locale::Find(Localization::PROJECT_LOCALE_CODE);
    }
    // Must come before RefreshLive, since lookups read as empty until this is set.
    state.initialized = true;
    RefreshLive();
}

// Returns the state to before initialisation, except for the listeners of selectedChanged and the
// virtual clock switch, which survive a boot. Clearing the tables ends the life of every
// StringTable pointer handed out earlier.
void ResetRun() {
    State& state = S();
    ++state.generation;
    state.started = false;
    state.initialized = false;
    state.initialization = Task<>();
    state.selected = nullptr;
    state.tables.clear();
    state.logged.clear();
    state.live.clear();
}

Task<const StringTable*> TableAfterInitialization(std::string tableName) {
    co_await Localization::InitializeAsync();
    co_return Localization::GetTable(tableName);
}

// Owns its strings, as the caller's may be gone when initialisation ends. The view made below
// refers to localeCode in the coroutine's own frame, which lives through the lookup.
Task<std::string> StringAfterInitialization(std::string tableName, std::string key,
                                            std::vector<FormatArgument> arguments,
                                            std::optional<std::string> localeCode) {
    co_await Localization::InitializeAsync();
    std::optional<std::string_view> code;
    if (localeCode) {
        code = *localeCode;
    }
    co_return Localization::GetLocalizedString(tableName, key, arguments, code);
}

}  // namespace

// Text that is not a JSON object throws, and ReadTableFile turns that into one error for the file;
// a single value of another type costs just that key.
TableEntries detail::ReadTableText(std::string_view text, const std::string& fileName,
                                   std::vector<LogEntry>& problems) {
    const nlohmann::json json = BoundedJson::Parse(text);
    if (!json.is_object()) {
        throw std::runtime_error("not an object of key to text");
    }
    TableEntries entries;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            problems.push_back({LogSeverity::Warning,
                                "Localization: " + fileName + ": '" + key + "' is not a text; skipped"});
            continue;
        }
        entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

void Localization::Install() {
    // First, because InitializeAsync would otherwise see the last run's started flag and return
    // its old task.
    ResetRun();
    RegisterSetting();
    InitializeAsync().Forget();
}

Task<> Localization::InitializeAsync() {
    State& state = S();
    if (!state.started) {
        // Set before the coroutine is started, so a nested call cannot start a second read.
        state.started = true;
        state.initialization = RunInitialization(state.generation, TablesFolder());
    }
    return state.initialization;
}

bool Localization::IsInitialized() {
    return S().initialized;
}

const Locale* Localization::SelectedLocale() {
    return S().selected;
}

void Localization::SetSelectedLocale(const Locale& locale) {
    // Swaps the caller's object for the list's own entry, so the stored pointer does not depend on
    // the caller's lifetime and the comparison below can go by address.
    const Locale* known = Locale::Find(locale.code);
    if (known == nullptr) {
        throw std::invalid_argument("locale");
    }
    State& state = S();
    if (state.selected == known) {
        return;
    }
    // Stored before the event, so handlers that ask for SelectedLocale or a text already get the
    // new one.
    state.selected = known;
    state.selectedChanged.Invoke(*known);
    // Before the tables are in there is nothing to show; RunInitialization does the refresh when
    // it finishes.
    if (state.initialized) {
        RefreshLive();
    }
}

Event<const Locale&>& Localization::SelectedLocaleChanged() {
    return S().selectedChanged;
}

// GetLocalizedString dereferences each entry, so the project locale's code has to stay in
// Locale::All().
std::vector<const Locale*> Localization::FallbackLocales(const Locale& locale) {
    if (locale.code == PROJECT_LOCALE_CODE) {
        return {};
    }
    return {Locale::Find(PROJECT_LOCALE_CODE)};
}

const StringTable* Localization::GetTable(std::string_view tableName) {
    const Locale* selected = S().selected;
    return selected != nullptr ? GetTable(tableName, selected->code) : nullptr;
}

// The result points into the shared state and is valid until the tables are reset. Null covers
// three cases: not initialised, unknown table, and a table without this locale.
const StringTable* Localization::GetTable(std::string_view tableName, std::string_view localeCode) {
    State& state = S();
    if (!state.initialized) {
        return nullptr;
    }
    const auto table = state.tables.find(tableName);
    if (table == state.tables.end()) {
        return nullptr;
    }
    const auto locale = table->second.find(localeCode);
    return locale != table->second.end() ? &locale->second : nullptr;
}

Task<const StringTable*> Localization::GetTableAsync(std::string tableName) {
    return TableAfterInitialization(std::move(tableName));
}

// In name order, as the map keeps it; empty until the tables are in.
std::vector<std::string> Localization::TableNames() {
    std::vector<std::string> names;
    for (const auto& [name, locales] : S().tables) {
        names.push_back(name);
    }
    return names;
}

std::string Localization::GetLocalizedString(std::string_view tableName, std::string_view key,
                                             const std::vector<FormatArgument>& arguments,
                                             std::optional<std::string_view> localeCode) {
    State& state = S();
    const std::string where = std::string(tableName) + "/" + std::string(key);
    if (!state.initialized) {
        if (LogOnce("early|" + where)) {
            Log::Warning("Localization: '" + where +
                         "' was read before initialisation finished; it reads as empty");
        }
        return "";
    }
    const Locale* locale = state.selected;
    // An unknown code does not fail the lookup: it is logged once per code and the selected locale
    // takes its place.
    if (localeCode) {
        locale = Locale::Find(*localeCode);
        if (locale == nullptr) {
            if (LogOnce("override|" + std::string(*localeCode))) {
                Log::Warning("Localization: no locale '" + std::string(*localeCode) +
                             "'; the selected one is used");
            }
            locale = state.selected;
        }
    }
    if (locale == nullptr) {
        return "";
    }

    // An empty text counts as absent, so a key left as "" in one locale still falls through to the
    // next.
    const auto lookup = [&](const Locale& in) -> const std::string* {
        const StringTable* table = GetTable(tableName, in.code);
        const std::string* text = table != nullptr ? table->GetEntry(key) : nullptr;
        return text != nullptr && !text->empty() ? text : nullptr;
    };
    const std::string* text = lookup(*locale);
    // With "Menu/start" missing in "de", the "en" text is returned and "fallback|Menu/start|de" is
    // remembered, so the same gap in "fr" gets its own log line.
    if (text == nullptr) {
        for (const Locale* fallback : FallbackLocales(*locale)) {
            text = lookup(*fallback);
            if (text != nullptr) {
                if (LogOnce("fallback|" + where + "|" + locale->code)) {
                    Log::Warning("Localization: '" + where + "' has no text in " + locale->code + "; using " +
                                 fallback->code);
                }
                break;
            }
        }
    }
    if (text == nullptr) {
        // Built on every call, though logged once. The log key holds no locale, so a key missing
        // everywhere is reported once, not once per language.
        const std::string missing =
            std::string(MISSING_TRANSLATION) + " for '" + std::string(key) + "' in " + std::string(tableName);
        if (LogOnce("missing|" + where)) {
            Log::Warning("Localization: " + missing);
        }
        return missing;
    }
    // Without arguments the text is returned as it stands, and any braces in it are not
    // interpreted.
    if (arguments.empty()) {
        return *text;
    }
    // Taken from the wanted locale even when the text came from a fallback: an English text shown
    // to a German player is filled in the German culture.
    const auto culture = locale->Culture();
    try {
        return SmartFormat::Format(culture ? *culture : *CultureInfo::Invariant(), *text, arguments);
    } catch (const std::exception& error) {
        if (LogOnce("format|" + where + "|" + locale->code)) {
            Log::Error("Localization: '" + where + "' in " + locale->code +
                       " could not be filled: " + error.what());
        }
        return "";
    }
}

Task<std::string> Localization::GetLocalizedStringAsync(std::string tableName, std::string key,
                                                        std::vector<FormatArgument> arguments,
                                                        std::optional<std::string> localeCode) {
    return StringAfterInitialization(std::move(tableName), std::move(key), std::move(arguments),
                                     std::move(localeCode));
}

std::filesystem::path Localization::TablesFolder() {
    // Lets the folder be asked for before Install has registered the setting.
    RegisterSetting();
    return Settings::Get(FOLDER_SETTING);
}

// RunInitialization reads this after its first frame, so a change made later has no effect on that
// read.
void Localization::SetVirtualClockWaitsForTables(bool waits) {
    S().virtualClockWaits = waits;
}

// Clears what ResetRun leaves in place as well. Nothing is loading afterwards until Install or
// InitializeAsync is called.
void Localization::ResetForTests() {
    ResetRun();
    S().virtualClockWaits = true;
    S().selectedChanged.RemoveAllListeners();
}

// Adding a reference again keeps its first position, which fixes the order RefreshLive follows.
void Localization::AddLive(LocalizedString& reference) {
    auto& live = S().live;
    if (std::find(live.begin(), live.end(), &reference) == live.end()) {
        live.push_back(&reference);
    }
}

// Does nothing for a reference that is not listed, and keeps the order of the others.
void Localization::RemoveLive(LocalizedString& reference) {
    auto& live = S().live;
    live.erase(std::remove(live.begin(), live.end(), &reference), live.end());
}

}  // namespace Engine
