/*
 * Wraps file access so that failures come back as result values with a message instead of
 * exceptions. Both text reads and Copy go through one descriptor loop, ReadAll, while WriteAllText
 * and Copy hand their bytes to AtomicFile::Write. The remaining operations use the error_code
 * overloads of std::filesystem. No state is kept between calls.
 */
#include "engine/content/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/content/AtomicFile.h"

namespace Engine {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

constexpr std::uintmax_t NO_LIMIT = static_cast<std::uintmax_t>(-1);

// Reads every byte; returns 0 or the errno that stopped it (EFBIG past maxBytes, checked on the
// open file and again while reading, so a file that grows meanwhile is refused too).
int ReadAll(const std::filesystem::path& path, std::string& out, std::uintmax_t maxBytes = NO_LIMIT) {
    // O_CLOEXEC keeps the descriptor from leaking into a program started while the file is being
    // read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    // Lets an oversized regular file fail before a byte is read. Where the reported size is too
    // small, as for a pipe, the check in the loop takes over.
    if (maxBytes != NO_LIMIT && ::fstat(fd, &info) == 0 &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return EFBIG;
    }
    char buffer[64 * 1024];
    int error = 0;
    for (;;) {
        // Tested before each read, so the text can pass the limit by at most one buffer of 64 KiB
        // before it is dropped. A file of exactly maxBytes is accepted. With NO_LIMIT, the largest
        // value of the type, the test cannot be true.
        if (out.size() > maxBytes) {
            error = EFBIG;
            out.clear();
            break;
        }
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            // A signal arrived before any data; nothing was consumed, so the read is simply
            // repeated.
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        if (count == 0) {
            break;
        }
        out.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return error;
}

}  // namespace

bool FileSystem::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload turns a failed lookup, such as a folder without search permission,
    // into false.
    return std::filesystem::is_regular_file(path, error);
}

bool FileSystem::DirectoryExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileResult FileSystem::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        return FileResult::Failure(error.message());
    }
    // create_directories reports no error when the path already is a file.
    if (!DirectoryExists(path)) {
        return FileResult::Failure(ErrorText(ENOTDIR));
    }
    return FileResult::Success();
}

FileReadResult FileSystem::ReadAllText(const std::filesystem::path& path) {
    return ReadAllText(path, NO_LIMIT);
}

FileReadResult FileSystem::ReadAllText(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileReadResult result;
    if (const int error = ReadAll(path, result.text, maxBytes)) {
        if (error == EFBIG) {
            return {false, {}, "larger than " + std::to_string(maxBytes) + " bytes", true};
        }
        return {false, {}, ErrorText(error)};
    }
    // Only the text reader strips the mark. Copy calls ReadAll directly and so keeps the source's
    // bytes unchanged.
    if (std::string_view(result.text).substr(0, UTF8_BOM.size()) == UTF8_BOM) {
        result.text.erase(0, UTF8_BOM.size());
    }
    return result;
}

FileResult FileSystem::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    return AtomicFile::Write(path, text);
}

FileResult FileSystem::Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return FileResult::Failure(error.message());
    }
    return FileResult::Success();
}

FileResult FileSystem::SetAside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path aside = path;
    // += appends to the name without a separator: "a.json" with ".bad" becomes "a.json.bad", in
    // the same folder. The / operator would make a child path instead.
    aside += suffix;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        return FileResult::Failure(error.message());
    }
    return FileResult::Success();
}

FileResult FileSystem::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string bytes;
    // The source is read completely before the destination is touched, so a failed read leaves the
    // destination as it was. The whole file is held in memory, with no size limit.
    if (const int error = ReadAll(from, bytes)) {
        return FileResult::Failure(ErrorText(error));
    }
    return AtomicFile::Write(to, bytes);
}

std::filesystem::path FileSystem::Combine(const std::filesystem::path& first,
                                          const std::filesystem::path& second) {
    // An absolute second path replaces the first one instead of being joined to it.
    return first / second;
}

}  // namespace Engine
