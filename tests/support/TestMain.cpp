#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/TestEnvironment.h"

namespace {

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
    Plumwick::Testing::PinTestEnvironment();
    PinDataHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
