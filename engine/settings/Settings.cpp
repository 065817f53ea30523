/*
 * Holds a process-wide table of named settings, each with a built-in default, an optional value
 * from the environment and an optional override. Register checks and stores the environment's
 * value once, Override checks and stores a value at run time, and Get picks the strongest one
 * present. A name must be registered before it is read or overridden. The table sits behind a
 * shared mutex, and validators run with it released. The host helpers at the end parse addresses
 * and also supply the check for OutsideHost settings.
 */
#include "engine/settings/Settings.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// The optionals keep "not set" apart from "set to an empty string", so an empty value that passes
// the checks still replaces the default.
struct Entry {
    std::string defaultValue;
    SettingKind kind = SettingKind::Plain;
    SettingValidator validator;
    std::optional<std::string> environmentValue;
    std::optional<std::string> overrideValue;
};

// The transparent comparator lets lookups use a string_view without building a string. Entries are
// never erased, which Override relies on.
struct Registry {
    std::shared_mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
};

// Built on first use, so a static initialiser in another source file can already register
// settings.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// "PORT_2" passes; "2_PORT" and "_PORT" fail because the first character must be a letter.
bool IsUpperSnakeCase(std::string_view name) {
    if (name.empty() || name.front() < 'A' || name.front() > 'Z') {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

void CheckName(std::string_view name) {
    if (!IsUpperSnakeCase(name)) {
        throw std::invalid_argument("name: a setting name is upper snake case");
    }
}

// The unsigned char parameter matters: std::tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsPort(std::string_view text) {
    // The length and digit checks come before std::stoi, so it cannot throw: the largest input is
    // 99999, which the range check then refuses.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const int port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

bool IsIpv6(std::string_view text) {
    in6_addr address{};
    return inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

bool IsHostName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_';
    });
}

// host, host:port, [v6] or [v6]:port; a bare v6 address only where no port can follow.
std::optional<std::string> HostOfAuthority(std::string_view authority, bool allowBareIpv6) {
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        // After the bracket only nothing or a colon with a valid port may follow: "[::1]:8080"
        // gives "::1", while "[::1]8080" is refused.
        if (!IsIpv6(host) || (!rest.empty() && (rest.front() != ':' || !IsPort(rest.substr(1))))) {
            return std::nullopt;
        }
        return Lower(host);
    }
    const size_t colons = std::count(authority.begin(), authority.end(), ':');
    // With two or more colons the text cannot be host:port, so it is either a bare IPv6 address or
    // an error.
    if (colons > 1) {
        if (allowBareIpv6 && IsIpv6(authority)) {
            return Lower(authority);
        }
        return std::nullopt;
    }
    std::string_view host = authority;
    if (colons == 1) {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // IsPort refuses empty text, so "example.com:" with no port fails here.
        if (!IsPort(authority.substr(colon + 1))) {
            return std::nullopt;
        }
    }
    if (!IsHostName(host)) {
        return std::nullopt;
    }
    return Lower(host);
}

// Returns nothing when the value is acceptable, otherwise a phrase that callers put after the
// variable's name or "the value". The host check comes first, so a validator on an OutsideHost
// setting only sees values that HostOf can parse.
std::optional<std::string> Problem(const Entry& entry, std::string_view value) {
    if (entry.kind == SettingKind::OutsideHost && !Settings::HostOf(value)) {
        return "is not a host, host:port or http(s) URL";
    }
    if (entry.validator) {
        return entry.validator(value);
    }
    return std::nullopt;
}

}  // namespace

// Repeating a registration with the same default and kind does nothing, and the first validator
// stays. A different default or kind throws. The default is stored as given; only the
// environment's value is checked.
void Settings::Register(std::string_view name, std::string_view defaultValue, SettingKind kind,
                        SettingValidator validator) {
    CheckName(name);
    Registry& registry = TheRegistry();
    {
        std::shared_lock lock(registry.mutex);
        const auto found = registry.entries.find(name);
        if (found != registry.entries.end()) {
            if (found->second.defaultValue != defaultValue || found->second.kind != kind) {
                throw std::logic_error("Setting " + std::string(name) +
                                       " registered twice with different defaults");
            }
            return;
        }
    }

    Entry entry{std::string(defaultValue), kind, std::move(validator), std::nullopt, std::nullopt};
    const std::string variable = EnvironmentVariable(name);
    std::optional<std::string> problem;
    // Reading and checking happen between the two locks, so a validator may call Get without
    // deadlocking on the registry.
    if (const char* raw = std::getenv(variable.c_str())) {
        problem = Problem(entry, raw);
        if (!problem) {
            entry.environmentValue = raw;
        }
    }

    {
        std::unique_lock lock(registry.mutex);
        // The lock was released since the first lookup, so the name may exist by now. try_emplace
        // then leaves the stored entry untouched.
        const auto [found, inserted] = registry.entries.try_emplace(std::string(name), std::move(entry));
        if (!inserted) {
            // Another thread registered it meanwhile; it has already read the environment.
            if (found->second.defaultValue != defaultValue || found->second.kind != kind) {
                throw std::logic_error("Setting " + std::string(name) +
                                       " registered twice with different defaults");
            }
            return;
        }
    }
    // Reached only by the thread that inserted the entry, so a bad value is reported once, and
    // after the lock is released.
    if (problem) {
        Log::Warning("Setting " + variable + " ignored: the value " + *problem +
                     ". Using the built-in default.");
    }
}

bool Settings::IsRegistered(std::string_view name) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.entries.find(name) != registry.entries.end();
}

// An override wins over the environment, which wins over the default. The result is a copy made
// under the lock, so later changes do not affect it.
std::string Settings::Get(std::string_view name) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const auto found = registry.entries.find(name);
    if (found == registry.entries.end()) {
        throw std::logic_error("Setting " + std::string(name) + " is not registered");
    }
    const Entry& entry = found->second;
    return entry.overrideValue.value_or(entry.environmentValue.value_or(entry.defaultValue));
}

void Settings::Override(std::string_view name, std::string_view value) {
    Registry& registry = TheRegistry();
    // Carries only the kind and validator, copied out so that Problem can run after the lock is
    // released.
    Entry rules;
    {
        std::shared_lock lock(registry.mutex);
        const auto found = registry.entries.find(name);
        if (found == registry.entries.end()) {
            throw std::logic_error("Setting " + std::string(name) + " is not registered");
        }
        rules.kind = found->second.kind;
        rules.validator = found->second.validator;
    }
    // Validators run outside the lock, so one may read other settings.
    if (const auto problem = Problem(rules, value)) {
        throw std::invalid_argument("value: " + EnvironmentVariable(name) + " " + *problem);
    }
    std::unique_lock lock(registry.mutex);
    // The entry found earlier must still be there, so the lookup needs no second check. With
    // concurrent overrides of one name, the last to take the lock wins.
    registry.entries.find(name)->second.overrideValue = std::string(value);
}

// Afterwards Get returns the environment's value again, or the default where there is none.
void Settings::ClearOverrides() {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    for (auto& [name, entry] : registry.entries) {
        entry.overrideValue.reset();
    }
}

// Names come back sorted, in the map's key order.
std::vector<std::string> Settings::Names(SettingKind kind) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry.entries) {
        if (entry.kind == kind) {
            names.push_back(name);
        }
    }
    return names;
}

std::string Settings::EnvironmentVariable(std::string_view name) {
    return "PLUMWICK_" + std::string(name);
}

std::optional<std::string> Settings::HostOf(std::string_view value) {
    const size_t schemeEnd = value.find("://");
    if (schemeEnd == std::string_view::npos) {
        // Without a scheme only a plain authority is accepted, so "example.com/path" is refused
        // rather than cut short.
        if (value.find_first_of("/?#@") != std::string_view::npos) {
            return std::nullopt;
        }
        return HostOfAuthority(value, true);
    }
    const std::string scheme = Lower(value.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    std::string_view authority = value.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // "http://127.0.0.1@example.com/" goes to example.com: the host follows the last '@'.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    return HostOfAuthority(authority, false);
}

// Judges the text alone and looks no name up, so a host name other than "localhost" is false, as
// is a value HostOf cannot parse.
bool Settings::IsLoopback(std::string_view value) {
    const auto host = HostOf(value);
    if (!host) {
        return false;
    }
    if (*host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host->c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host->c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace Engine
