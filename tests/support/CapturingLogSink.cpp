/*
 * Keeps a copy of each log entry passed to Write in a vector guarded by a mutex, and answers
 * questions about them under the same lock. The constructor registers the object with the log and
 * the destructor removes it, so the log refers to this very object in between. Readers hand out
 * copies, which stay valid after later writes or Clear.
 */
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::Testing {

CapturingLogSink::CapturingLogSink() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::AddSink(this);
}

CapturingLogSink::~CapturingLogSink() {
    Engine::Log::RemoveSink(this);
    Engine::Log::SetConsoleEnabled(true);
}

void CapturingLogSink::Write(const Engine::LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<Engine::LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> CapturingLogSink::Lines(Engine::LogSeverity severity) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& e : _entries) {
        if (e.severity == severity) {
            lines.push_back(e.text);
        }
    }
    return lines;
}

std::vector<std::string> CapturingLogSink::Texts() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& e : _entries) {
        lines.push_back(e.text);
    }
    return lines;
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    // Count takes the lock, and the mutex is not recursive, so locking here as well would
    // deadlock.
    return Count(fragment) > 0;
}

// Counts entries, not occurrences: a text holding the fragment twice adds 1.
size_t CapturingLogSink::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& e : _entries) {
        if (e.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Plumwick::Testing
