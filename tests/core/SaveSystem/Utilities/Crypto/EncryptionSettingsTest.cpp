/*
 * Checks how encryption settings are taken from environment variables. A bad value must leave the
 * built-in settings in force and produce a single log line that names the variable and the reason
 * but shows neither the value nor key material. Good values replace the built-ins without logging.
 * The environment cases run in child processes that report through their exit code, so no variable
 * they set reaches the other tests.
 */
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "core/SaveSystem/Utilities/Base64.h"
#include "engine/settings/Settings.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace KerboStudio::Core::Utilities;
using namespace KerboStudio::Core::Utilities::Encryption;

// One bad variable and what its log line must contain. The name becomes the test's suffix, so it
// may hold only letters and digits; the reason is matched as a part of the line, not as the whole.
struct BadValueCase {
    const char* name;
    const char* variable;
    const char* value;
    const char* reason;
};

// Settings read the environment once per process, so each case runs in a fresh copy of this
// program (the threadsafe death-test style re-executes it).
class EncryptionSettingsEnvironmentTest : public ::testing::TestWithParam<BadValueCase> {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(EncryptionSettingsEnvironmentTest, BadValueIsLoggedByNameAndReasonNeverByValueAndTheBuiltInStays) {
    const BadValueCase item = GetParam();
    // The child sets the variable before its first FromSettings call and exits with 0 only if each
    // condition held. An empty value is left out of the leak check, because searching for an empty
    // string succeeds in any line.
    EXPECT_EXIT(
        {
            setenv(item.variable, item.value, 1);
            Plumwick::Testing::CapturingLogSink log;
            const auto settings = EncryptionSettings::FromSettings();
            const auto lines = log.Texts();
            bool ok = lines.size() == 1 && lines[0].find(item.variable) != std::string::npos &&
                      lines[0].find(item.reason) != std::string::npos &&
                      (*item.value == '\0' || lines[0].find(item.value) == std::string::npos);
            ok = ok && settings->GetCryptoProviderType() == CryptoProviderType::AES_256 &&
                 settings->GetEncryptionKeyProviderAes256().IsValid() &&
                 settings->GetEncryptionKeyProviderTripleDes().IsValid();
            for (const std::string& line : lines) {
                // Goes to the child's error stream, which gtest prints when the exit code is not
                // the expected one.
                std::cerr << line << "\n";
                // No part of any key reaches the log.
                const std::string key =
                    Base64::Encode(settings->GetEncryptionKeyProviderAes256().EncryptionKey());
                // Eight Base64 characters stand for the first six bytes of the key, so even a
                // shortened key in the log is noticed.
                ok = ok && line.find(key.substr(0, 8)) == std::string::npos &&
                     line.find(settings->GetEncryptionKeyProviderTripleDes().EncryptionKeyInUTF8()) ==
                         std::string::npos;
            }
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The short key is well-formed Base64: 24 characters with two padding signs make 16 bytes, not 32.
// It shares its reason with the text that is not Base64 at all.
INSTANTIATE_TEST_SUITE_P(
    Variables, EncryptionSettingsEnvironmentTest,
    ::testing::Values(
        BadValueCase{"UnknownCipher", "PLUMWICK_SAVE_CIPHER", "Blowfish-secret", "not a known cipher"},
        BadValueCase{"ShortKey", "PLUMWICK_SAVE_KEY", "c2hvcnQta2V5LXNlY3JldA==", "32-byte key"},
        BadValueCase{"KeyNotBase64", "PLUMWICK_SAVE_KEY", "%%%not-base64-secret%%%", "32-byte key"},
        BadValueCase{"EmptyKeyText", "PLUMWICK_SAVE_KEY_TEXT", "", "is empty"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

// Checking the first and last key byte, 1 and 32, shows that the key was decoded whole and in
// order.
TEST(EncryptionSettings, GoodEnvironmentValuesReplaceTheBuiltIns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("PLUMWICK_SAVE_CIPHER", "TripleDes", 1);
            setenv("PLUMWICK_SAVE_KEY", "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=", 1);
            setenv("PLUMWICK_SAVE_KEY_TEXT", "environment key text", 1);
            Plumwick::Testing::CapturingLogSink log;
            const auto settings = EncryptionSettings::FromSettings();
            const bool ok =
                log.Texts().empty() && settings->GetCryptoProviderType() == CryptoProviderType::TripleDes &&
                settings->GetEncryptionKeyProviderAes256().EncryptionKey().front() == 1 &&
                settings->GetEncryptionKeyProviderAes256().EncryptionKey().back() == 32 &&
                settings->GetEncryptionKeyProviderTripleDes().EncryptionKeyInUTF8() == "environment key text";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Runs in the test process itself, so it holds as long as that process was started without the
// save variables set.
TEST(EncryptionSettings, BuiltInsAreAesWithAValidKeyAndKeyText) {
    const auto settings = EncryptionSettings::FromSettings();
    EXPECT_EQ(settings->GetCryptoProviderType(), CryptoProviderType::AES_256);
    EXPECT_TRUE(settings->GetEncryptionKeyProviderAes256().IsValid());
    EXPECT_TRUE(settings->GetEncryptionKeyProviderTripleDes().IsValid());
}

}  // namespace
