#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/auth/ILogger.h"
#include "core/SaveSystem/Utilities/Base64.h"
#include "engine/log/Log.h"

namespace Plumwick::Testing {

// The auth client's lines with their level, each also sent to the engine's log, where a
// CapturingLogSink sees it as the game's logger would pass it on.
class RecordingAuthLogger final : public Kerbo::KerboApiClient::ILogger {
public:
    void Log(std::string_view message) override { Add("info", message, Engine::LogSeverity::Info); }
    void LogWarning(std::string_view message) override {
        Add("warning", message, Engine::LogSeverity::Warning);
    }
    void LogError(std::string_view message) override { Add("error", message, Engine::LogSeverity::Error); }

    std::vector<std::pair<std::string, std::string>> Lines() const {
        const std::lock_guard lock(_mutex);
        return _lines;
    }
    // "level: text" per line.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [level, text] : Lines()) {
            texts.push_back(level + ": " + text);
        }
        return texts;
    }
    void Clear() {
        const std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    void Add(const char* level, std::string_view message, Engine::LogSeverity severity) {
        {
            const std::lock_guard lock(_mutex);
            _lines.emplace_back(level, std::string(message));
        }
        Engine::Log::Write(severity, message);
    }

    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _lines;
};

inline std::string Base64Url(std::string_view bytes) {
    std::string text = KerboStudio::Core::Utilities::Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

// An unsigned JSON web token with this payload; the tag keeps tokens of equal payloads apart.
inline std::string MakeJwt(const std::string& payload, const std::string& tag = "sig") {
    return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payload) + "." + Base64Url(tag);
}

inline std::string JwtExpiringAt(int64_t seconds, const std::string& tag = "sig") {
    return MakeJwt(R"({"sub":"u","exp":)" + std::to_string(seconds) + "}", tag);
}

}  // namespace Plumwick::Testing
