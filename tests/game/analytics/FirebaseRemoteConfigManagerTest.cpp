#include "game/analytics/FirebaseRemoteConfigManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/DataFolder.h"
#include "engine/settings/Settings.h"
#include "game/analytics/FirebaseManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseManager;
using Plumwick::Analytics::FirebaseRemoteConfigManager;

class FirebaseRemoteConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        FirebaseRemoteConfigManager::ResetForTests();
        _raised = FirebaseRemoteConfigManager::OnInitialized().Subscribe([this] { ++_activations; });
    }
    void TearDown() override {
        FirebaseRemoteConfigManager::ResetForTests();
        FirebaseManager::ResetForTests();
        Engine::Settings::ClearOverrides();
        Engine::DataFolder::SetPath({});
    }

    void WriteFile(const std::string& text) {
        std::ofstream(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME) << text;
    }
    static void Fetch() { ASSERT_TRUE(FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully()); }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    Engine::EventToken _raised;
    int _activations = 0;
};

TEST_F(FirebaseRemoteConfigManagerTest, ValuesAreDefaultsUntilAFetchActivatesTheFile) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> price("test_price_android", 10, "test_price_ios", 20);
    const FirebaseRemoteConfigManager::ParameterInfo<double> ratio("test_ratio", 0.5);
    WriteFile(R"({"test_price_android": 70, "test_ratio": "0.25"})");
    EXPECT_EQ(price.Value(), 10);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());

    Fetch();
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    EXPECT_EQ(_activations, 1);
    EXPECT_EQ(static_cast<int>(price), 70);
    EXPECT_DOUBLE_EQ(ratio.Value(), 0.25);

    WriteFile(R"({"test_price_android": 80})");
    Fetch();
    EXPECT_EQ(_activations, 2) << "raised after each successful activation";
    EXPECT_EQ(price.Value(), 80);
    EXPECT_DOUBLE_EQ(ratio.Value(), 0.5) << "a key the new file leaves out is back on its default";
}

TEST_F(FirebaseRemoteConfigManagerTest, AParameterMadeAfterActivationStillFindsItsValue) {
    WriteFile(R"({"test_late_flag": true, "test_late_bad": "many"})");
    Fetch();
    const FirebaseRemoteConfigManager::ParameterInfo<bool> flag("test_late_flag", false);
    EXPECT_TRUE(flag.Value());
    const FirebaseRemoteConfigManager::ParameterInfo<int> bad("test_late_bad", 4);
    EXPECT_EQ(bad.Value(), 4);
    EXPECT_TRUE(_log.Contains("\"test_late_bad\""));
}

TEST_F(FirebaseRemoteConfigManagerTest, AMissingOrBrokenFileActivatesTheDefaults) {
    const FirebaseRemoteConfigManager::ParameterInfo<std::string> text("test_text", "built-in");
    const struct {
        const char* name;
        std::optional<std::string> file;
        Engine::LogSeverity severity;
    } cases[] = {
        {"missing", std::nullopt, Engine::LogSeverity::Info},
        {"not json", "{\"test_text\": ", Engine::LogSeverity::Warning},
        {"not an object", R"(["test_text", "x"])", Engine::LogSeverity::Warning},
        // Once a crash at every start.
        {"a value nested 100,000 deep",
         R"({"test_text": "remote", "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         Engine::LogSeverity::Warning},
        {"past the size limit",
         R"({"test_text": "remote", "padding": ")" +
             std::string(FirebaseRemoteConfigManager::MAX_FILE_BYTES, ' ') + "\"}",
         Engine::LogSeverity::Warning},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        FirebaseRemoteConfigManager::ResetForTests();
        std::filesystem::remove(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME);
        if (entry.file) {
            WriteFile(*entry.file);
        }
        _log.Clear();
        Fetch();
        EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
        EXPECT_EQ(text.Value(), "built-in");
        ASSERT_EQ(_log.Lines(entry.severity).size(), 1u);
        EXPECT_NE(_log.Lines(entry.severity)[0].find("remote-config.json"), std::string::npos);
    }
}

TEST_F(FirebaseRemoteConfigManagerTest, AnIntegerBelowItsMinimumKeepsTheDefaultWithOneWarning) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> price("test_price_android", 10, "test_price_ios",
                                                                20, 0);
    const FirebaseRemoteConfigManager::ParameterInfo<int> offset("test_offset", 5);
    const struct {
        json value;
        int price;
        size_t warnings;
    } cases[] = {
        {-2147483648LL, 10, 1}, {-1, 10, 1}, {"-7", 10, 1}, {0, 0, 0}, {2147483647, 2147483647, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.value.dump());
        FirebaseRemoteConfigManager::ResetForTests();
        WriteFile(json{{"test_price_android", entry.value}, {"test_offset", entry.value}}.dump());
        _log.Clear();
        Fetch();
        EXPECT_EQ(price.Value(), entry.price);
        ASSERT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), entry.warnings);
        if (entry.warnings > 0) {
            EXPECT_NE(_log.Lines(Engine::LogSeverity::Warning)[0].find("test_price_android"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(offset.Value(), 2147483647) << "without a minimum, any 32-bit value";
}

TEST_F(FirebaseRemoteConfigManagerTest, ToldToFailTheFetchNeverActivates) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    const std::function<void()> switches[] = {
        [] { FirebaseRemoteConfigManager::SetToldToFail(true); },
        [] { Engine::Settings::Override(FirebaseRemoteConfigManager::FAIL_SETTING, "1"); },
    };
    for (const auto& tellToFail : switches) {
        FirebaseRemoteConfigManager::ResetForTests();
        Engine::Settings::ClearOverrides();
        _activations = 0;
        _raised = FirebaseRemoteConfigManager::OnInitialized().Subscribe([this] { ++_activations; });
        tellToFail();
        _log.Clear();
        Fetch();
        EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
        EXPECT_EQ(_activations, 0);
        EXPECT_EQ(amount.Value(), 1800);
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    }
    EXPECT_THROW(Engine::Settings::Override(FirebaseRemoteConfigManager::FAIL_SETTING, "yes"),
                 std::invalid_argument);
}

TEST_F(FirebaseRemoteConfigManagerTest, FirebaseManagerStartsRemoteConfigAndNeverFails) {
    int started = 0;
    const auto token = FirebaseManager::OnInitialized().Subscribe([&] { ++started; });
    FirebaseRemoteConfigManager::SetToldToFail(true);
    EXPECT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized()) << "offline: defaults only";

    FirebaseRemoteConfigManager::SetToldToFail(false);
    EXPECT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    FirebaseManager::OnInitialized().Unsubscribe(token);
}

TEST_F(FirebaseRemoteConfigManagerTest, FetchesAreRecordedAsJsonLines) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_recorded", 1);
    WriteFile(R"({"test_recorded": 2})");
    Fetch();
    FirebaseRemoteConfigManager::SetToldToFail(true);
    Fetch();
    std::ifstream in(_folder / "logs" / "remote-config.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("call"), "fetch");
    EXPECT_EQ(lines[0].at("activated"), true);
    EXPECT_EQ(lines[1].at("activated"), false);
}

TEST(FirebaseRemoteConfigParameterTest, AnUnsupportedTypeThrowsNamingIt) {
    try {
        const FirebaseRemoteConfigManager::ParameterInfo<std::vector<int>> list("test_list", {1});
        FAIL() << "constructed";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("FirebaseRemoteConfigManager --> ParameterInfo --> Unsupported type: ", 0), 0u)
            << message;
        EXPECT_FALSE(FirebaseRemoteConfigManager::DefaultOf("test_list"));
    }
}

}  // namespace
