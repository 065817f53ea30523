#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SettingKind {
    Plain,
    // Names a host, host:port or http(s) URL outside this machine; tests point every one at loopback.
    OutsideHost,
};

// Returns why a value is unusable, or nothing when it is fine. The reason is logged, so it must not
// repeat the value (settings can hold keys).
using SettingValidator = std::function<std::optional<std::string>(std::string_view value)>;

// Built-in defaults that each layer registers for the settings it reads, overridden by the
// environment variable PLUMWICK_<NAME> (read once, at registration) and, in tests, in process.
// Reads are thread-safe.
class Settings final {
public:
    // name is upper snake case ("NTP_SERVER"). Registering again with the same default is harmless;
    // with another default or kind it throws std::logic_error. A bad environment value logs one
    // warning naming the variable and the reason, and the default stays.
    static void Register(std::string_view name, std::string_view defaultValue,
                         SettingKind kind = SettingKind::Plain, SettingValidator validator = {});
    static bool IsRegistered(std::string_view name);
    // Throws std::logic_error for a setting nobody registered.
    static std::string Get(std::string_view name);

    // Tests only. Validated like the environment, but a bad value throws std::invalid_argument.
    static void Override(std::string_view name, std::string_view value);
    static void ClearOverrides();

    // Registered names of a kind, sorted.
    static std::vector<std::string> Names(SettingKind kind);
    // "PLUMWICK_" + name.
    static std::string EnvironmentVariable(std::string_view name);

    // Host part of a host, host:port, [v6]:port or http/https URL; nothing when the value has none
    // of these shapes.
    static std::optional<std::string> HostOf(std::string_view value);
    // True when HostOf names 127.0.0.0/8, localhost or ::1.
    static bool IsLoopback(std::string_view value);
};

}  // namespace Engine
