/*
 * Builds one log line from a message and its origin and passes it to the engine log if the current
 * level allows. The call-site forms reduce the compiler's function text to a bare name with
 * MethodName, then join the forms that take the caller by hand, where the level is checked before
 * Format does its work.
 */
#include "core/Utilities/KerboLogger.h"

#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Kerbo::Utilities {
namespace {

// A lower number is more severe: at Error (2), Error passes while Warning (3) and Info (4) are
// dropped.
bool IsEnabled(KerboLogger::LogLevel level) {
    return static_cast<int32_t>(KerboLogger::CurrentLevel()) >= static_cast<int32_t>(level);
}

// The file name without its folder and without its extension.
std::string_view FileStem(std::string_view path) {
    // The folder goes first, so that a dot in a folder name is not taken for the extension's; both
    // slash styles are accepted.
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    const size_t dot = path.rfind('.');
    if (dot != std::string_view::npos) {
        path = path.substr(0, dot);
    }
    return path;
}

// The tilde keeps destructor names whole.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '~';
}

}  // namespace

// Finds the parameter list, then walks back over the name before it. The result is a view into
// signature and lives no longer than that text.
std::string_view KerboLogger::MethodName(std::string_view signature) {
    // The parameter list is the first "(" outside template brackets.
    int depth = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            open = i;
            break;
        }
    }
    // Text without a parameter list, such as a plain "InitAsync", is taken as the name already.
    if (open == std::string_view::npos) {
        return signature;
    }
    size_t end = open;
    // Skip the template arguments of a function template ("Run<int>(").
    if (end > 0 && signature[end - 1] == '>') {
        int brackets = 0;
        // Walks back to the matching "<", counting nested pairs, so "Run<Map<int>>(" leaves end
        // just after "Run".
        while (end > 0) {
            const char c = signature[--end];
            if (c == '>') {
                ++brackets;
            } else if (c == '<' && --brackets == 0) {
                break;
            }
        }
    }
    size_t begin = end;
    // Stops at the first character that cannot be in a name, such as the ":" of a qualifier or the
    // space after a return type.
    while (begin > 0 && IsNameChar(signature[begin - 1])) {
        --begin;
    }
    return signature.substr(begin, end - begin);
}

std::string KerboLogger::Format(std::string_view message, std::string_view caller, std::string_view file) {
    std::string line = "[";
    line += Engine::Formatters::FormatTimeOfDay(Engine::Clock::LocalNow());
    line += "] [";
    line += PrefixLog;
    line += "] (";
    line += FileStem(file);
    line += '.';
    line += caller;
    line += ") :: ";
    line += message;
    return line;
}

void KerboLogger::Log(std::string_view message, CallSite location) {
    Log(message, MethodName(location.function), location.file);
}

void KerboLogger::Log(std::string_view message, std::string_view caller, std::string_view file) {
    if (IsEnabled(LogLevel::Info)) {
        Engine::Log::Info(Format(message, caller, file));
    }
}

void KerboLogger::LogWarning(std::string_view message, CallSite location) {
    LogWarning(message, MethodName(location.function), location.file);
}

void KerboLogger::LogWarning(std::string_view message, std::string_view caller, std::string_view file) {
    if (IsEnabled(LogLevel::Warning)) {
        Engine::Log::Warning(Format(message, caller, file));
    }
}

void KerboLogger::LogError(std::string_view message, CallSite location) {
    LogError(message, MethodName(location.function), location.file);
}

void KerboLogger::LogError(std::string_view message, std::string_view caller, std::string_view file) {
    if (IsEnabled(LogLevel::Error)) {
        Engine::Log::Error(Format(message, caller, file));
    }
}

}  // namespace Kerbo::Utilities
