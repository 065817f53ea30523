/*
 * Registers the network settings with their defaults and validity checks, and turns the stored
 * text into typed values. Each reader calls Register first, so no start-up order is needed between
 * them. The checks used at registration and the readers share the same parsing, so a server or
 * time limit that is accepted can also be read. Values are fetched anew on each call, so a changed
 * setting counts from the next read.
 */
#include "core/Network/NetworkSettings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/settings/Settings.h"

namespace KerboStudio::KerboLibs::Utilities {
namespace {

constexpr int MAX_NTP_TIMEOUT_MILLISECONDS = 60'000;

// Accepts a number only when it fills the whole text and lies within both bounds, which are
// included. With bounds 1 and 60000, "5000" gives 5000, while "5000ms", "+5", " 5", "0" and a
// number too large for the type give none.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < lowest ||
        number > highest) {
        return std::nullopt;
    }
    return number;
}

// Like the two checks below, returns none for a good value and otherwise the reason it is refused.
std::optional<std::string> NtpServerProblem(std::string_view value) {
    if (!NetworkSettings::ParseHostAndPort(value, NetworkSettings::DEFAULT_NTP_PORT)) {
        return "is not a host or host:port";
    }
    return std::nullopt;
}

std::optional<std::string> NtpTimeoutProblem(std::string_view value) {
    if (!ParseNumber<int>(value, 1, MAX_NTP_TIMEOUT_MILLISECONDS)) {
        // The limit in this text repeats MAX_NTP_TIMEOUT_MILLISECONDS by hand; change both
        // together.
        return "is not a whole number of milliseconds from 1 to 60000";
    }
    return std::nullopt;
}

std::optional<std::string> WebAddressProblem(std::string_view value) {
    if (!value.starts_with("http://") && !value.starts_with("https://")) {
        return "is not an http or https URL";
    }
    return std::nullopt;
}

}  // namespace

void NetworkSettings::Register() {
    // A static local is initialized once, even with several threads calling, so later calls skip
    // the registration.
    static const bool s_registered = [] {
        using Engine::SettingKind;
        Engine::Settings::Register(NTP_SERVER, DEFAULT_NTP_SERVER, SettingKind::OutsideHost,
                                   NtpServerProblem);
        Engine::Settings::Register(NTP_TIMEOUT_MILLISECONDS, DEFAULT_NTP_TIMEOUT_MILLISECONDS,
                                   SettingKind::Plain, NtpTimeoutProblem);
        Engine::Settings::Register(PROBE_URL, DEFAULT_PROBE_URL, SettingKind::OutsideHost, WebAddressProblem);
        Engine::Settings::Register(INTERNET_CHECK_URL, DEFAULT_INTERNET_CHECK_URL, SettingKind::OutsideHost,
                                   WebAddressProblem);
        return true;
    }();
    (void)s_registered;
}

// Takes the host from Settings::HostOf and then looks for a port in what follows it. "host:1123"
// leaves ":1123" and gives port 1123; "[v6]" leaves nothing and keeps defaultPort.
std::optional<NetworkSettings::HostAndPort> NetworkSettings::ParseHostAndPort(std::string_view value,
                                                                              uint16_t defaultPort) {
    const auto host = Engine::Settings::HostOf(value);
    if (!host || value.find("://") != std::string_view::npos) {
        return std::nullopt;
    }
    HostAndPort address{*host, defaultPort};
    std::string_view rest;
    if (value.starts_with('[')) {
        // An IPv6 address has colons of its own, so the port is looked for only after the closing
        // bracket.
        rest = value.substr(value.find(']') + 1);
    } else if (std::count(value.begin(), value.end(), ':') == 1) {
        rest = value.substr(value.find(':'));
    }
    if (!rest.empty()) {
        // substr(1) drops the colon. "host:" therefore leaves an empty text, which ParseNumber
        // refuses, and the bounds make the cast to uint16_t below lossless.
        const auto port = ParseNumber<int>(rest.substr(1), 1, 65535);
        if (!port) {
            return std::nullopt;
        }
        address.port = static_cast<uint16_t>(*port);
    }
    return address;
}

NetworkSettings::HostAndPort NetworkSettings::NtpServer() {
    Register();
    const auto server = ParseHostAndPort(Engine::Settings::Get(NTP_SERVER), DEFAULT_NTP_PORT);
    if (!server) {
        // Values are checked when they are set, so only a bad built-in default gets here.
        throw std::logic_error("NTP_SERVER holds no host");
    }
    return *server;
}

std::chrono::milliseconds NetworkSettings::NtpTimeout() {
    Register();
    const auto milliseconds =
        ParseNumber<int>(Engine::Settings::Get(NTP_TIMEOUT_MILLISECONDS), 1, MAX_NTP_TIMEOUT_MILLISECONDS);
    // The bounds are those of NtpTimeoutProblem, so a value that passed that check also parses
    // here.
    if (!milliseconds) {
        throw std::logic_error("NTP_TIMEOUT_MILLISECONDS holds no time limit");
    }
    return std::chrono::milliseconds(*milliseconds);
}

std::string NetworkSettings::ProbeUrl() {
    Register();
    return Engine::Settings::Get(PROBE_URL);
}

std::string NetworkSettings::InternetCheckUrl() {
    Register();
    return Engine::Settings::Get(INTERNET_CHECK_URL);
}

}  // namespace KerboStudio::KerboLibs::Utilities
