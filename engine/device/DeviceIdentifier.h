#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The device's id: a random UUID made on first use and kept in the data folder, so it stays the
// same across runs. It is never built from the machine id or a network address, and never logged.
// Main thread.
class DeviceIdentifier final {
public:
    static constexpr const char* FILE_NAME = "device-id";
    // An id file is one line of 36 characters; anything far larger is refused unread.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024;
    // A file that held no usable id is kept under its name + this, and a fresh id takes its place.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    // The id of the current data folder.
    static std::string Get();
    // Another random UUID kept the same way, in `fileName` of the data folder (a stand-in SDK's ids).
    static std::string GetKept(std::string_view fileName);
    // Lower-case 8-4-4-4-12 hex.
    static bool IsWellFormed(std::string_view id);
    static std::string NewRandomUuid();
    static std::filesystem::path FilePath();
};

namespace detail {
// Test fixtures and fuzzing: read the files again, as if the process had just started.
struct DeviceIdentifierControl final {
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
