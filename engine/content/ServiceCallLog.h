#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// What a local stand-in for an outside service was asked: kept in memory for tests and appended as
// one JSON object per line to "logs/<service>.jsonl" in the data folder. Each line goes out in a
// single write on a file opened for appending, so a crash never leaves half a line behind an
// earlier one. Callers pass only what may be shown to anyone: no ids, tokens, addresses or texts
// the player typed. Any thread.
class ServiceCallLog final {
public:
    // `service` names the file: "review-flow" writes logs/review-flow.jsonl.
    explicit ServiceCallLog(std::string service);
    ServiceCallLog(const ServiceCallLog&) = delete;
    ServiceCallLog& operator=(const ServiceCallLog&) = delete;

    // Adds {"service": ..., "call": call} and the members of `fields` (an object, or null for
    // none). False when the line could not be written; the record is kept in memory all the same,
    // and the first failure of this log is logged once.
    bool Record(std::string_view call, const nlohmann::json& fields = nullptr);

    std::vector<nlohmann::json> Records() const;
    const std::string& Service() const { return _service; }
    // The file in the data folder as it stands now.
    std::filesystem::path FilePath() const;

    static constexpr const char* FOLDER_NAME = "logs";
    static constexpr const char* FILE_EXTENSION = ".jsonl";

private:
    bool Append(const std::string& line);

    const std::string _service;
    mutable std::mutex _mutex;
    std::vector<nlohmann::json> _records;
    bool _warned = false;
};

}  // namespace Engine
