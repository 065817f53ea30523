#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Plumwick::Testing {

// Records every log line while it lives, and silences the console so test output stays readable.
class CapturingLogSink final : public Engine::ILogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(const Engine::LogEntry& entry) override;

    std::vector<Engine::LogEntry> Entries() const;
    std::vector<std::string> Lines(Engine::LogSeverity severity) const;
    // Every line's text, all severities.
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Engine::LogEntry> _entries;
};

}  // namespace Plumwick::Testing
