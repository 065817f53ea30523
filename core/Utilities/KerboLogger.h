#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kerbo::Utilities {

// The level-filtered logger of the purchase layer and the backend facade:
// "[HH:mm:ss] [KerboSdk] (File.Method) :: message". The caller's method and file are filled in at
// the call site; the three-argument forms take them by hand.
class KerboLogger final {
public:
    enum class LogLevel : int32_t {
        NotImplemented = 0,
        None = 1,
        Error = 2,
        Warning = 3,
        Info = 4,
        Debug = 5,
    };

    static constexpr std::string_view PrefixLog = "KerboSdk";

    KerboLogger() = delete;

    // Where a line was written from, filled in at the call site (the compiler's builtins, since
    // std::source_location is not in every toolchain we build with).
    struct CallSite {
        const char* function = "";
        const char* file = "";
        static constexpr CallSite Current(const char* function = __builtin_FUNCTION(),
                                          const char* file = __builtin_FILE()) {
            return CallSite{function, file};
        }
    };

    // Fixed for the whole run.
    static LogLevel CurrentLevel() { return LogLevel::Error; }

    static void Log(std::string_view message, CallSite location = CallSite::Current());
    static void Log(std::string_view message, std::string_view caller, std::string_view file);
    static void LogWarning(std::string_view message, CallSite location = CallSite::Current());
    static void LogWarning(std::string_view message, std::string_view caller, std::string_view file);
    static void LogError(std::string_view message, CallSite location = CallSite::Current());
    static void LogError(std::string_view message, std::string_view caller, std::string_view file);

private:
    // The bare method name of a compiler's function signature ("void A::B::InitAsync(int)" gives
    // "InitAsync"; a lambda gives its enclosing function).
    static std::string_view MethodName(std::string_view functionSignature);
    static std::string Format(std::string_view message, std::string_view caller, std::string_view file);
};

}  // namespace Kerbo::Utilities
