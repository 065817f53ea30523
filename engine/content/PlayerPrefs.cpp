#include "engine/content/PlayerPrefs.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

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

template <typename T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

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

// Why the text is no store of ours, or nothing when values holds what it said.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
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
        if (value.is_number_integer()) {
            if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT32_MAX}) {
                return "an integer out of range";
            }
            const int64_t number = value.get<int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                return "an integer out of range";
            }
            values.emplace(key, static_cast<int>(number));
        } else if (value.is_number_float()) {
            values.emplace(key, static_cast<float>(value.get<double>()));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (!value.is_null()) {
            // null is what a non-finite float was saved as: that key alone is gone.
            return "a value that is neither a number nor a text";
        }
    }
    return std::nullopt;
}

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
    const Store& store = Loaded();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : store.values) {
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
    s_store.loaded = true;
    s_store.path = DataFolder::Path() / FILE_NAME;
    s_store.values.clear();

    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(s_store.path, error))) {
        return;
    }
    const FileReadResult read = FileSystem::ReadAllText(s_store.path, MAX_FILE_BYTES);
    if (!read) {
        SetAside(s_store.path, read.errorMessage);
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    if (const auto problem = Parse(read.text, values)) {
        SetAside(s_store.path, *problem);
        return;
    }
    s_store.values = std::move(values);
}

std::filesystem::path PlayerPrefs::FilePath() {
    return Loaded().path;
}

namespace detail {

void PlayerPrefsControl::Reset() {
    s_store = Store{};
}

}  // namespace detail

}  // namespace Engine
