#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/FileResult.h"

namespace Engine {

// The key-value preference store: one JSON file, "prefs.json", in the data folder. Keys are any
// text (Base64 included). A set is readable at once; it reaches the disk on Save, which the frame
// loop calls on pause and on quit. Main thread only.
class PlayerPrefs final {
public:
    // A key holding another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // Infinities and NaN are readable in this run but not saved (JSON has no such numbers).
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Replaces the file atomically. A failure is logged as a warning and returned.
    static FileResult Save();
    // Reads the file of the current data folder, dropping what is in memory. A value of another
    // type (or an integer out of range) is skipped and the rest load, with one warning; a damaged
    // file is logged once, set aside as "prefs.json.damaged", and the store starts empty. Any other
    // call made before the first Load loads first, so a save never wipes a file nobody read.
    static void Load();
    // The file the store belongs to (set by Load).
    static std::filesystem::path FilePath();

    static constexpr const char* FILE_NAME = "prefs.json";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";
    // A store past this size is no store of ours: it is kept aside like a damaged one.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;
};

namespace detail {
// Test fixtures: forget everything, as if the process had just started.
struct PlayerPrefsControl final {
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
