#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// What a local stand-in for an outside service was asked: appended as one JSON object per line to
// "logs/<service>.jsonl" in the data folder, and nowhere else, so a long session holds no record in
// memory. Each line goes out in a single write on a file opened for appending, so a crash never
// leaves half a line behind an earlier one. A file past MAX_FILE_BYTES becomes "<service>.jsonl.1"
// (replacing an older one) before the next line. Callers pass only what may be shown to anyone: no
// ids, tokens, addresses or texts the player typed. Any thread.
class ServiceCallLog final {
public:
    // `service` names the file: "review-flow" writes logs/review-flow.jsonl.
    explicit ServiceCallLog(std::string service);
    ServiceCallLog(const ServiceCallLog&) = delete;
    ServiceCallLog& operator=(const ServiceCallLog&) = delete;

    // Adds {"service": ..., "call": call} and the members of `fields` (an object, or null for
    // none). False when the line could not be written (the record is then lost), and the first
    // failure of this log is logged once.
    bool Record(std::string_view call, const nlohmann::json& fields = nullptr);

    // The records of the service's files in the current data folder, oldest first (the rotated file,
    // then the current one), read from disk on each call. Lines that are not JSON are skipped.
    std::vector<nlohmann::json> Records() const;
    const std::string& Service() const { return _service; }
    // The file in the data folder as it stands now.
    std::filesystem::path FilePath() const;
    // FilePath() + ".1": the lines before the latest rotation.
    std::filesystem::path RotatedFilePath() const;

    static constexpr const char* FOLDER_NAME = "logs";
    static constexpr const char* FILE_EXTENSION = ".jsonl";
    static constexpr const char* ROTATED_SUFFIX = ".1";
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

private:
    bool Append(const std::string& line);

    const std::string _service;
    mutable std::mutex _mutex;
    bool _warned = false;
};

}  // namespace Engine
