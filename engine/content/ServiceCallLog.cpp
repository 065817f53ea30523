/*
 * Appends service calls to a per-service file as JSON lines and reads them back. Record builds and
 * serialises the line before it takes the mutex, then Append rotates the file if needed and
 * writes. Records takes the same mutex, so it never sees a rotation of this object half done.
 */
#include "engine/content/ServiceCallLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"

namespace Engine {

ServiceCallLog::ServiceCallLog(std::string service) : _service(std::move(service)) {}

std::filesystem::path ServiceCallLog::FilePath() const {
    return DataFolder::Path() / FOLDER_NAME / (_service + FILE_EXTENSION);
}

bool ServiceCallLog::Record(std::string_view call, const nlohmann::json& fields) {
    nlohmann::json record = {{"service", _service}, {"call", std::string(call)}};
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            // The two naming members stay as they are; a field cannot pass itself off as another call.
            if (key != "service" && key != "call") {
                record[key] = value;
            }
        }
    }
    // Invalid UTF-8 in a field is replaced, never thrown out of a service call.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::lock_guard lock(_mutex);
    return Append(line);
}

std::filesystem::path ServiceCallLog::RotatedFilePath() const {
    std::filesystem::path rotated = FilePath();
    rotated += ROTATED_SUFFIX;
    return rotated;
}

std::vector<nlohmann::json> ServiceCallLog::Records() const {
    const std::lock_guard lock(_mutex);
    std::vector<nlohmann::json> records;
    for (const auto& path : {RotatedFilePath(), FilePath()}) {
        const FileReadResult read = FileSystem::ReadAllText(path);
        if (!read) {
            continue;
        }
        std::string_view rest = read.text;
        while (!rest.empty()) {
            // Without a newline, find returns npos and the minimum makes the rest the last line.
            // For "a\nb" the first end is 1 and leaves "b"; there end is 1 again, and min(2, 1)
            // removes just that one character.
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (auto record = BoundedJson::TryParse(rest.substr(0, end))) {
                records.push_back(std::move(*record));
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return records;
}

// The caller must hold _mutex, which guards both the file steps and _warned.
bool ServiceCallLog::Append(const std::string& line) {
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // The error is not looked at here: if the folder is missing, open fails below and supplies the
    // reason.
    std::filesystem::create_directories(file.parent_path(), error);
    std::string failure;
    struct stat info {};
    // Rotates before a line that would cross the limit of 1048576 bytes: at 1048500 bytes a line
    // of 76 still fits, one of 77 starts a new file. An empty file is not rotated, so an oversized
    // line is still written.
    if (::stat(file.c_str(), &info) == 0 &&
        static_cast<std::size_t>(info.st_size) + line.size() > MAX_FILE_BYTES && info.st_size > 0) {
        std::filesystem::rename(file, RotatedFilePath(), error);
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = std::strerror(errno);
    } else {
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written < 0) {
            // The text of errno is taken before close, which may overwrite it.
            failure = std::strerror(errno);
        } else if (static_cast<size_t>(written) != line.size()) {
            failure = "short write";
        }
        ::close(fd);
    }
    if (failure.empty()) {
        return true;
    }
    // _warned is never reset, so a folder that stays unwritable gives one warning per log object,
    // while each call still returns false.
    if (!_warned) {
        _warned = true;
        Log::Warning("Service log: cannot write " + file.string() + ": " + failure);
    }
    return false;
}

}  // namespace Engine
