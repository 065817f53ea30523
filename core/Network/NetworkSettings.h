#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KerboStudio::KerboLibs::Utilities {

// The core's settings for the network: the time server, its exchange time limit, the page the
// connectivity probe asks for and the address of the internet check. They are registered before the
// engine boots, so that test fixtures can check every outside host points at loopback.
class NetworkSettings final {
public:
    struct HostAndPort {
        std::string host;
        uint16_t port = 0;
    };

    // "host" or "host:port"; the port defaults to the SNTP port.
    static constexpr const char* NTP_SERVER = "NTP_SERVER";
    static constexpr const char* DEFAULT_NTP_SERVER = "pool.ntp.org";
    static constexpr uint16_t DEFAULT_NTP_PORT = 123;
    // Wall-clock limit of one SNTP exchange (lookup, send, receive), milliseconds.
    static constexpr const char* NTP_TIMEOUT_MILLISECONDS = "NTP_TIMEOUT_MILLISECONDS";
    static constexpr const char* DEFAULT_NTP_TIMEOUT_MILLISECONDS = "5000";
    static constexpr const char* PROBE_URL = "PROBE_URL";
    static constexpr const char* DEFAULT_PROBE_URL = "https://www.google.com/";
    static constexpr const char* INTERNET_CHECK_URL = "INTERNET_CHECK_URL";
    static constexpr const char* DEFAULT_INTERNET_CHECK_URL = "https://www.google.com/";

    NetworkSettings() = delete;

    // Idempotent; every reader below calls it too.
    static void Register();

    static HostAndPort NtpServer();
    static std::chrono::milliseconds NtpTimeout();
    static std::string ProbeUrl();
    static std::string InternetCheckUrl();

    // "host", "host:port", "[v6]" or "[v6]:port"; none for anything else (URLs included).
    static std::optional<HostAndPort> ParseHostAndPort(std::string_view value, uint16_t defaultPort);
};

}  // namespace KerboStudio::KerboLibs::Utilities
