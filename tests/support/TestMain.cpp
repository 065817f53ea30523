#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Every setting that names an outside host points at loopback in tests, whether the test program
// runs under CTest or by hand; a variable the caller set explicitly wins. Set before any thread runs.
void PinTestEnvironment() {
    const char* const defaults[][2] = {
        {"TZ", "UTC"},
        {"PLUMWICK_NTP_SERVER", "127.0.0.1:9"},
        {"PLUMWICK_PROBE_URL", "http://127.0.0.1:9/"},
        {"PLUMWICK_INTERNET_CHECK_URL", "http://127.0.0.1:9/"},
        {"PLUMWICK_NTP_TIMEOUT_MILLISECONDS", "300"},
    };
    for (const auto& [name, value] : defaults) {
        setenv(name, value, 0);
    }
    tzset();
}

// The default data folder of a test that sets none is a fresh one of this process, never the
// player's own: service logs are read back from their files, so no run may see another's lines.
std::filesystem::path s_dataHome;

void PinDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plumwick-test-home-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    s_dataHome = pattern;
    setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(s_dataHome, ignored);
    });
}

}  // namespace

int main(int argc, char** argv) {
    PinTestEnvironment();
    PinDataHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
