/*
 * Keeps typed preferences in one in-memory map that is filled from a JSON file on first use and
 * written back as a whole on Save. The accessors reach the map through Loaded, which runs Load
 * once if nothing has been read yet. Load checks the text with Parse and ValueFrom, and a file it
 * can't use is moved away by SetAside while the map stays empty. Changes live in memory alone
 * until Save, so a Load before it drops them.
 */
#include "engine/content/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The path is fixed by Load and reused by Save, so a data folder that changes in between does not
// redirect the write. std::less<> lets the map be searched by string_view without building a
// string.
struct Store {
    bool loaded = false;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
};

Store s_store;

Store& Loaded() {
    if (!s_store.loaded) {
        PlayerPrefs::Load();
    }
    return s_store;
}

// Gives null both for a missing key and for a key of another type, which is how the getters fall
// back to their default. The pointer goes into the map, so it must be used before the entry is
// changed or erased.
template <typename T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

// An existing entry takes the type of the new value: after SetInt on a key that held a text,
// GetString reads its default.
template <typename T>
void Put(std::string_view key, T value) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        store.values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// The value a store of ours could have written, or nothing for another shape.
std::optional<Value> ValueFrom(const nlohmann::json& value) {
    // This test must come before is_number_integer, which is also true for unsigned numbers.
    // Reading as uint64_t keeps a huge number from turning negative: 3000000000 is above
    // 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > uint64_t{INT32_MAX}) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        // Only negative numbers from the parser get this far: -2147483648 is kept, -2147483649 is
        // refused.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        // A saved float was widened to double, so narrowing it gives the same float back. A whole
        // one is written as 1.0, not 1, and so returns as a float.
        return static_cast<float>(value.get<double>());
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// Why the text is no store of ours, or nothing when values holds what it said. An entry of another
// shape costs only its own key, counted in skipped.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values,
                                 std::size_t& skipped) {
    std::string why;
    const std::optional<nlohmann::json> parsed = BoundedJson::TryParse(text, &why);
    if (!parsed) {
        return why;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        return "not a JSON object";
    }
    for (const auto& [key, value] : document.items()) {
        // null is what a non-finite float was saved as: that key alone is gone, as it was.
        if (value.is_null()) {
            continue;
        }
        if (std::optional<Value> read = ValueFrom(value)) {
            values.emplace(key, std::move(*read));
        } else {
            ++skipped;
        }
    }
    return std::nullopt;
}

// Moves the file out of the way and reports the damage and the outcome of the move in a single
// warning.
void SetAside(const std::filesystem::path& path, const std::string& reason) {
    const FileResult kept = FileSystem::SetAside(path, PlayerPrefs::DAMAGED_SUFFIX);
    std::string line = "Preferences file " + path.string() + " is damaged (" + reason +
                       "); starting with empty preferences.";
    if (!kept) {
        line += " Could not keep it aside: " + kept.errorMessage;
    } else {
        line += " Kept it as " + path.filename().string() + PlayerPrefs::DAMAGED_SUFFIX;
    }
    Log::Warning(line);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = Loaded();
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found != store.values.end()) {
        store.values.erase(found);
    }
}

void PlayerPrefs::DeleteAll() {
    Loaded().values.clear();
}

FileResult PlayerPrefs::Save() {
    // Loading first matters: the write replaces the whole file, so entries not yet read would be
    // lost.
    const Store& store = Loaded();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : store.values) {
        // Each alternative becomes its own JSON type, which ValueFrom later uses to pick the type
        // again.
        std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    // Keys and values are UTF-8 text; a stray invalid byte must not cost the whole store.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    FileResult result = FileSystem::WriteAllText(store.path, text);
    if (!result) {
        Log::Warning("Could not save preferences to " + store.path.string() + ": " + result.errorMessage);
    }
    return result;
}

void PlayerPrefs::Load() {
    // Set before any early return, so a missing or damaged file is not read again, with another
    // warning, on every access.
    s_store.loaded = true;
    s_store.path = DataFolder::Path() / FILE_NAME;
    s_store.values.clear();

    std::error_code error;
    // No file is the normal first start and gives no warning. symlink_status does not follow
    // links, so a link with a missing target still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(s_store.path, error))) {
        return;
    }
    const FileReadResult read = FileSystem::ReadAllText(s_store.path, MAX_FILE_BYTES);
    if (!read) {
        SetAside(s_store.path, read.errorMessage);
        return;
    }
    // Entries are gathered in a local map and moved into the store at the end, so a refused file
    // contributes nothing.
    std::map<std::string, Value, std::less<>> values;
    std::size_t skipped = 0;
    if (const auto problem = Parse(read.text, values, skipped)) {
        SetAside(s_store.path, *problem);
        return;
    }
    if (skipped > 0) {
        // Keys only count: a key may be an encoded value of its own.
        Log::Warning("Preferences file " + s_store.path.string() + ": skipped " + std::to_string(skipped) +
                     " values that are neither a number in range nor a text");
    }
    s_store.values = std::move(values);
}

std::filesystem::path PlayerPrefs::FilePath() {
    return Loaded().path;
}

namespace detail {

void PlayerPrefsControl::Reset() {
    // Clears loaded as well, so the next access reads the file of the data folder in force then.
    // Unsaved values are lost.
    s_store = Store{};
}

}  // namespace detail

}  // namespace Engine
