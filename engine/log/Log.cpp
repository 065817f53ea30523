/*
 * Sends each log entry to the console and then to the registered sinks. Info, Warning, Error and
 * Exception all end in Write, the exception forms after FullText has turned the error into text.
 * One mutex guards the sink list and the console switch and is held while the output is written,
 * so entries from several threads do not mix. It is not recursive: a sink must not call the log
 * from its own Write.
 */
#include "engine/log/Log.h"

#include "engine/log/TypeName.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<ILogSink*> sinks;
    bool consoleEnabled = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

// "<color=#RRGGBB>" and "</color>" become ANSI colour codes on a terminal.
std::string ToTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        // A full opening tag is 15 characters, with the digits at 8 to 13 and '>' at 14.
        // "<color=#FF8000>" becomes the code for 255;128;0; a tag cut short is copied as plain
        // text.
        if (text.compare(i, 8, "<color=#") == 0 && i + 15 <= text.size() && text[i + 14] == '>') {
            const auto hex = [&](size_t at) {
                return static_cast<int>(std::strtol(std::string(text.substr(at, 2)).c_str(), nullptr, 16));
            };
            char code[32];
            std::snprintf(code, sizeof code, "\x1b[38;2;%d;%d;%dm", hex(i + 8), hex(i + 10), hex(i + 12));
            out += code;
            i += 15;
        } else if (text.compare(i, 8, "</color>") == 0) {
            out += "\x1b[0m";
            i += 8;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void WriteConsole(const LogEntry& entry) {
    static const bool isTerminal = isatty(STDOUT_FILENO) == 1;
    const char* prefix = "";
    switch (entry.severity) {
        case LogSeverity::Info:
            break;
        case LogSeverity::Warning:
            prefix = "warning: ";
            break;
        case LogSeverity::Error:
            prefix = "error: ";
            break;
        case LogSeverity::Exception:
            prefix = "exception: ";
            break;
    }
    const std::string text = isTerminal ? ToTerminal(entry.text) : entry.text;
    std::fprintf(stdout, "%s%s\n", prefix, text.c_str());
    std::fflush(stdout);
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view text) {
    LogEntry entry{severity, std::string(text)};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.consoleEnabled) {
        WriteConsole(entry);
    }
    for (ILogSink* sink : state.sinks) {
        sink->Write(entry);
    }
}

void Log::Info(std::string_view text) {
    Write(LogSeverity::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogSeverity::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogSeverity::Error, text);
}
void Log::Exception(const std::exception& error) {
    Write(LogSeverity::Exception, FullText(error));
}
void Log::Exception(std::exception_ptr error) {
    Write(LogSeverity::Exception, FullText(error));
}

// The log keeps the bare pointer and does not own it. Adding a sink twice has no effect, so it
// gets each entry once.
void Log::AddSink(ILogSink* sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end()) {
        state.sinks.push_back(sink);
    }
}

// Waits for the lock, so once this returns no thread is still inside the sink's Write through the
// log and its owner may destroy it.
void Log::RemoveSink(ILogSink* sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

std::string Log::FullText(const std::exception& error) {
    return DemangledName(typeid(error)) + ": " + error.what();
}

std::string Log::FullText(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is answered here.
    if (!error) {
        return "unknown error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return FullText(e);
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Engine
