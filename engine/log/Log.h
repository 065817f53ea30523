#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class LogSeverity { Info, Warning, Error, Exception };

struct LogEntry {
    LogSeverity severity = LogSeverity::Info;
    std::string text;
};

// A destination for log lines. Sinks are called under the log's lock, from whichever thread logs.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine's log. Texts are kept exactly as given, rich-text colour markup included; the console
// sink turns "<color=#RRGGBB>" into terminal colour when stdout is a terminal.
class Log final {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Writes the error's full text: its kind and its message.
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);

    static void Write(LogSeverity severity, std::string_view text);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    // The console sink writes to stdout; tests switch it off and capture instead.
    static void SetConsoleEnabled(bool enabled);

    // "std::runtime_error: message", with the dynamic type's demangled name.
    static std::string FullText(const std::exception& error);
    static std::string FullText(std::exception_ptr error);
};

}  // namespace Engine
