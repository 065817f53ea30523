#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/content/FileResult.h"

namespace Engine {

// Synchronous file operations on plain paths. Failures come back as results carrying the
// platform's error text; nothing here throws for a storage failure or writes a log line.
class FileSystem final {
public:
    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates missing parents too; an existing folder is success.
    static FileResult CreateDirectory(const std::filesystem::path& path);
    // The whole file as UTF-8 text; a leading byte-order mark is dropped.
    static FileReadResult ReadAllText(const std::filesystem::path& path);
    // As above, but a file of more than maxBytes is refused unread (tooLarge), so a hostile or
    // runaway file cannot take the memory of the whole process.
    static FileReadResult ReadAllText(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // UTF-8 without a byte-order mark, through an atomic replace of the file.
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
    // A file (or an empty folder); a missing one is success.
    static FileResult Delete(const std::filesystem::path& path);
    // Renames the file to its name + suffix, replacing one kept there before: a file that cannot be
    // read is kept for a look instead of being read again or overwritten.
    static FileResult SetAside(const std::filesystem::path& path, std::string_view suffix);
    // Replaces an existing destination, atomically.
    static FileResult Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::filesystem::path Combine(const std::filesystem::path& first,
                                         const std::filesystem::path& second);
};

}  // namespace Engine
