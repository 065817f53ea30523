/*
 * Checks the process-wide Settings registry, where a name is registered with a default and then
 * read back through layers: an override wins over the environment value, which wins over the
 * default. The environment is consulted at registration, so tests set the prefixed variable before
 * calling Register. Values pass a validator on their way in, and the tests pin down how each layer
 * reacts to a bad one. The rest covers listing by kind, loopback recognition and reading while
 * another thread overrides.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::SettingKind;
using Engine::Settings;
using Plumwick::Testing::CapturingLogSink;

// Sets an environment variable for one test; only before any thread runs.
class ScopedEnvironment final {
public:
    // Copies the old value before setenv replaces it, since the pointer from getenv need not stay
    // valid afterwards. The final 1 lets setenv overwrite a variable that exists.
    ScopedEnvironment(std::string name, const std::string& value) : _name(std::move(name)) {
        if (const char* old = std::getenv(_name.c_str())) {
            _old = old;
        }
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset before is removed again rather than set to an empty string,
        // which getenv would report as present.
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

class SettingsTest : public ::testing::Test {
protected:
    // Clears overrides but not registrations, which last as long as the process. Each test
    // therefore registers names of its own; reusing one with another default would throw.
    void TearDown() override { Settings::ClearOverrides(); }
};

// Follows the validator contract: nullopt accepts, a string gives the reason for refusing. The
// reason ends up in the log, so it must not quote the value. Eight characters pass, seven do not.
std::optional<std::string> RejectShortKeys(std::string_view value) {
    if (value.size() < 8) {
        return std::string("is shorter than 8 characters");
    }
    return std::nullopt;
}

TEST_F(SettingsTest, ReadsTheRegisteredDefault) {
    Settings::Register("TEST_PLAIN_DEFAULT", "built-in");
    EXPECT_EQ(Settings::Get("TEST_PLAIN_DEFAULT"), "built-in");
    EXPECT_TRUE(Settings::IsRegistered("TEST_PLAIN_DEFAULT"));
}

TEST_F(SettingsTest, GetOfAnUnregisteredSettingThrows) {
    EXPECT_THROW(Settings::Get("TEST_NEVER_REGISTERED"), std::logic_error);
    EXPECT_THROW(Settings::Override("TEST_NEVER_REGISTERED", "x"), std::logic_error);
    EXPECT_FALSE(Settings::IsRegistered("TEST_NEVER_REGISTERED"));
}

TEST_F(SettingsTest, RegisteringTwiceNeedsTheSameDefault) {
    // Repeating a registration is harmless only if both default and kind match. The refused calls
    // leave the first registration as it was.
    Settings::Register("TEST_TWICE", "one");
    EXPECT_NO_THROW(Settings::Register("TEST_TWICE", "one"));
    EXPECT_THROW(Settings::Register("TEST_TWICE", "two"), std::logic_error);
    EXPECT_THROW(Settings::Register("TEST_TWICE", "one", SettingKind::OutsideHost), std::logic_error);
    EXPECT_EQ(Settings::Get("TEST_TWICE"), "one");
}

TEST_F(SettingsTest, NamesAreUpperSnakeCase) {
    // Covers the empty name, lower and mixed case, a hyphen, a leading digit, a leading underscore
    // and a space. Digits and underscores are fine further in, as TEST_A1_B2 shows.
    for (const char* bad : {"", "ntp_server", "NtpServer", "NTP-SERVER", "1NTP", "_NTP", "NTP SERVER"}) {
        EXPECT_THROW(Settings::Register(bad, "x"), std::invalid_argument) << bad;
    }
    EXPECT_NO_THROW(Settings::Register("TEST_A1_B2", "x"));
}

TEST_F(SettingsTest, EnvironmentOverridesTheDefaultAndIsReadOnceAtRegistration) {
    {
        const ScopedEnvironment environment("PLUMWICK_TEST_FROM_ENV", "from-environment");
        Settings::Register("TEST_FROM_ENV", "built-in");
    }
    // Changing or removing the variable later changes nothing.
    EXPECT_EQ(Settings::Get("TEST_FROM_ENV"), "from-environment");
    const ScopedEnvironment changed("PLUMWICK_TEST_FROM_ENV", "changed-later");
    // An identical registration is accepted but does not read the variable again, even though it
    // now holds another value.
    Settings::Register("TEST_FROM_ENV", "built-in");
    EXPECT_EQ(Settings::Get("TEST_FROM_ENV"), "from-environment");
}

TEST_F(SettingsTest, BadEnvironmentValueLogsVariableAndReasonButNeverTheValue) {
    const CapturingLogSink log;
    const std::string secret = "s3cr";  // too short for the validator
    const ScopedEnvironment environment("PLUMWICK_TEST_API_KEY", secret);
    // The environment value has 4 characters and fails the validator, so registration warns once
    // and keeps the default instead of throwing. The sink has to exist before this call to catch
    // the warning.
    Settings::Register("TEST_API_KEY", "default-key-0001", SettingKind::Plain, RejectShortKeys);

    EXPECT_EQ(Settings::Get("TEST_API_KEY"), "default-key-0001");
    const auto warnings = log.Lines(Engine::LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("PLUMWICK_TEST_API_KEY"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("is shorter than 8 characters"), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Count(secret), 0u);
}

TEST_F(SettingsTest, GoodEnvironmentValueLogsNothing) {
    const CapturingLogSink log;
    const ScopedEnvironment environment("PLUMWICK_TEST_GOOD_KEY", "long-enough-key");
    Settings::Register("TEST_GOOD_KEY", "default-key-0001", SettingKind::Plain, RejectShortKeys);
    EXPECT_EQ(Settings::Get("TEST_GOOD_KEY"), "long-enough-key");
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SettingsTest, OutsideHostMustLookLikeAHost) {
    const CapturingLogSink log;
    const ScopedEnvironment environment("PLUMWICK_TEST_BAD_HOST", "not a host at all");
    // No validator is passed here: the OutsideHost kind brings its own check, which refuses a
    // value with spaces and falls back to the default.
    Settings::Register("TEST_BAD_HOST", "time.example.org", SettingKind::OutsideHost);
    EXPECT_EQ(Settings::Get("TEST_BAD_HOST"), "time.example.org");
    ASSERT_EQ(log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    EXPECT_EQ(log.Count("not a host at all"), 0u);
}

TEST_F(SettingsTest, OverrideIsValidatedAndCleared) {
    Settings::Register("TEST_OVERRIDE_KEY", "default-key-0001", SettingKind::Plain, RejectShortKeys);
    Settings::Override("TEST_OVERRIDE_KEY", "override-key-0002");
    EXPECT_EQ(Settings::Get("TEST_OVERRIDE_KEY"), "override-key-0002");

    try {
        // Unlike a bad environment value, a bad override throws. The message must not repeat the
        // value, and the earlier override stays in force.
        Settings::Override("TEST_OVERRIDE_KEY", "tiny");
        FAIL() << "a bad override was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()).find("tiny"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Settings::Get("TEST_OVERRIDE_KEY"), "override-key-0002");

    Settings::ClearOverrides();
    EXPECT_EQ(Settings::Get("TEST_OVERRIDE_KEY"), "default-key-0001");
}

TEST_F(SettingsTest, OverrideWinsOverEnvironmentUntilCleared) {
    const ScopedEnvironment environment("PLUMWICK_TEST_LAYERED", "127.0.0.1:7");
    Settings::Register("TEST_LAYERED", "time.example.org", SettingKind::OutsideHost);
    Settings::Override("TEST_LAYERED", "localhost:8");
    EXPECT_EQ(Settings::Get("TEST_LAYERED"), "localhost:8");
    EXPECT_THROW(Settings::Override("TEST_LAYERED", "ftp://127.0.0.1/"), std::invalid_argument);
    // Clearing uncovers the environment value read at registration, not the default.
    Settings::ClearOverrides();
    EXPECT_EQ(Settings::Get("TEST_LAYERED"), "127.0.0.1:7");
}

TEST_F(SettingsTest, NamesListsOneKindAndEveryOutsideHostCanBeCheckedForLoopback) {
    const ScopedEnvironment first("PLUMWICK_TEST_HOST_ONE", "127.0.0.1:9");
    const ScopedEnvironment second("PLUMWICK_TEST_HOST_TWO", "http://localhost:9/probe");
    Settings::Register("TEST_HOST_ONE", "time.example.org", SettingKind::OutsideHost);
    Settings::Register("TEST_HOST_TWO", "https://www.example.org/", SettingKind::OutsideHost);
    Settings::Register("TEST_NOT_A_HOST", "42");

    const auto hosts = Settings::Names(SettingKind::OutsideHost);
    EXPECT_NE(std::find(hosts.begin(), hosts.end(), "TEST_HOST_ONE"), hosts.end());
    EXPECT_NE(std::find(hosts.begin(), hosts.end(), "TEST_HOST_TWO"), hosts.end());
    EXPECT_EQ(std::find(hosts.begin(), hosts.end(), "TEST_NOT_A_HOST"), hosts.end());
    for (const auto& name : hosts) {
        // Other tests of this file register hosts too when the whole program runs in one process.
        if (name.starts_with("TEST_HOST_")) {
            EXPECT_TRUE(Settings::IsLoopback(Settings::Get(name))) << name;
        }
    }
    const auto plain = Settings::Names(SettingKind::Plain);
    EXPECT_NE(std::find(plain.begin(), plain.end(), "TEST_NOT_A_HOST"), plain.end());
}

struct LoopbackCase {
    const char* value;
    bool loopback;
};

class SettingsLoopbackTest : public ::testing::TestWithParam<LoopbackCase> {};

TEST_P(SettingsLoopbackTest, RecognisesLoopbackHosts) {
    EXPECT_EQ(Settings::IsLoopback(GetParam().value), GetParam().loopback) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsLoopbackTest,
    ::testing::Values(
        LoopbackCase{"127.0.0.1", true}, LoopbackCase{"127.0.0.1:9", true}, LoopbackCase{"127.45.6.7", true},
        LoopbackCase{"localhost", true}, LoopbackCase{"LocalHost:8080", true}, LoopbackCase{"::1", true},
        LoopbackCase{"[::1]", true}, LoopbackCase{"[::1]:443", true},
        LoopbackCase{"http://127.0.0.1:9/", true}, LoopbackCase{"HTTPS://localhost/path?q=1", true},
        LoopbackCase{"http://[::1]:8080/x", true}, LoopbackCase{"http://user@127.0.0.1/", true},
        LoopbackCase{"pool.ntp.org", false}, LoopbackCase{"10.0.0.1", false},
        LoopbackCase{"128.0.0.1", false}, LoopbackCase{"[::2]:80", false},
        LoopbackCase{"https://www.example.org/", false},
        // The host is the part after the last '@'.
        LoopbackCase{"http://127.0.0.1@example.org/", false},
        LoopbackCase{"http://127.0.0.1:9@example.org/", false}, LoopbackCase{"ftp://127.0.0.1/", false},
        LoopbackCase{"127.0.0.1.example.org", false}, LoopbackCase{"localhost.example.org", false},
        LoopbackCase{"127.0.0.1:99999", false}, LoopbackCase{"127.0.0.1/path", false},
        LoopbackCase{"", false}, LoopbackCase{"http://", false}));

TEST_F(SettingsTest, ReadsAreSafeWhileAnotherThreadOverrides) {
    Settings::Register("TEST_THREADED", "alpha");
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const std::string value = Settings::Get("TEST_THREADED");
                if (value != "alpha" && value != "a-much-longer-value-than-alpha") {
                    ++unexpected;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        // Even rounds set the long value and odd rounds the short one, so the stored string keeps
        // changing length under the readers. A half-replaced string would match neither and be
        // counted.
        Settings::Override("TEST_THREADED", i % 2 ? "alpha" : "a-much-longer-value-than-alpha");
    }
    // Must come before the joins, because the readers loop until they see it. The counter is
    // checked after them, when no thread can still add to it.
    stop = true;
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(unexpected.load(), 0);
}

}  // namespace
