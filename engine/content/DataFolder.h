#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The player's persistent data folder: saves, preferences and authentication files live there.
// $XDG_DATA_HOME/plumwick, else ~/.local/share/plumwick, unless --data-dir set another.
class DataFolder final {
public:
    static std::filesystem::path Path();
    // An empty path goes back to the default.
    static void SetPath(const std::filesystem::path& path);
    // Where the folder is without an explicit path; empty when neither XDG_DATA_HOME nor a home
    // folder is known.
    static std::filesystem::path DefaultPath();
    // Creates the folder and checks that files can be written in it. Returns one line naming the
    // folder when it cannot be used (the app prints it and exits 1), nothing when it is ready.
    static std::optional<std::string> Prepare();
    static std::filesystem::path TemporaryPath();

    static constexpr const char* FOLDER_NAME = "plumwick";
};

}  // namespace Engine
