#pragma once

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

    // The id of the current data folder.
    static std::string Get();
    // Another random UUID kept the same way, in `fileName` of the data folder (a stand-in SDK's ids).
    static std::string GetKept(std::string_view fileName);
    // Lower-case 8-4-4-4-12 hex.
    static bool IsWellFormed(std::string_view id);
    static std::string NewRandomUuid();
    static std::filesystem::path FilePath();
};

}  // namespace Engine
