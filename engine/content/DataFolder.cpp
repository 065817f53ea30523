/*
 * Works out where the player's data lives and shows by a real write that the folder can be used.
 * An explicit path, kept in one variable behind a mutex, wins over the default, which is worked
 * out from the environment anew at each call. Prepare checks the path in force when it runs, so a
 * SetPath made later points to a folder it has not tried.
 */
#include "engine/content/DataFolder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/content/FileSystem.h"

namespace Engine {
namespace {

std::mutex s_mutex;
std::filesystem::path s_explicitPath;

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset; otherwise the default would become a relative path under the
    // working directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

std::string Unusable(const std::filesystem::path& folder, const std::string& reason) {
    return "Cannot use the data folder " + folder.string() + ": " + reason;
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / FOLDER_NAME;
    }
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    return home / ".local" / "share" / FOLDER_NAME;
}

// The lock covers just the copy of the explicit path; DefaultPath reads no shared state and runs
// outside it.
std::filesystem::path DataFolder::Path() {
    {
        std::lock_guard lock(s_mutex);
        if (!s_explicitPath.empty()) {
            return s_explicitPath;
        }
    }
    return DefaultPath();
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    std::lock_guard lock(s_mutex);
    s_explicitPath = path;
}

std::optional<std::string> DataFolder::Prepare() {
    // One copy serves the whole check, so a SetPath from another thread cannot switch folders
    // halfway.
    const std::filesystem::path folder = Path();
    if (folder.empty()) {
        return "Cannot find the data folder: neither XDG_DATA_HOME nor HOME is set";
    }
    if (const FileResult created = FileSystem::CreateDirectory(folder); !created) {
        return Unusable(folder, created.errorMessage);
    }
    // Only a real file shows that the folder takes writes (read-only mounts, full disks, modes).
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp overwrites the six X's in place with a unique name, so it needs a writable buffer,
    // and the unlink below must use the changed text.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return Unusable(folder, std::generic_category().message(errno));
    }
    const bool wrote = ::write(fd, "ok", 2) == 2;
    // Saved at once, because close and unlink may change errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) {
        return Unusable(folder, std::generic_category().message(writeError));
    }
    return std::nullopt;
}

std::filesystem::path DataFolder::TemporaryPath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::temp_directory_path(error);
    if (error) {
        return "/tmp";
    }
    return path;
}

}  // namespace Engine
