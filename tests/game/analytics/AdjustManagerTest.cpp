#include "game/analytics/AdjustManager.h"

#include <gtest/gtest.h>

#include "engine/content/DataFolder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Analytics::AdjustManager;

class AdjustManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        AdjustManager::ResetForTests();
    }
    void TearDown() override {
        AdjustManager::ResetForTests();
        Engine::DataFolder::SetPath({});
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
};

const AdjustManager::SendEventFunction SEND = [](std::string_view, auto) {};
const AdjustManager::FetchFunction FETCH = [] { return Engine::Task<>::CompletedTask(); };
const AdjustManager::UserPropertyFunction USER_PROPERTY = [] { return false; };
constexpr const char* TOKEN = "abcdef123456";

TEST_F(AdjustManagerTest, AnyMissingArgumentStopsTheStartWithOneLine) {
    const struct {
        const char* name;
        const char* token;
        AdjustManager::SendEventFunction send;
        AdjustManager::FetchFunction fetch;
        AdjustManager::UserPropertyFunction userProperty;
    } cases[] = {
        {"token", "", SEND, FETCH, USER_PROPERTY},
        {"send", TOKEN, nullptr, FETCH, USER_PROPERTY},
        {"fetch", TOKEN, SEND, nullptr, USER_PROPERTY},
        {"user property", TOKEN, SEND, FETCH, nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        _log.Clear();
        AdjustManager::Init(entry.token, entry.send, entry.fetch, entry.userProperty);
        EXPECT_FALSE(AdjustManager::IsInitialized());
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
                  std::vector<std::string>{"AdjustManager must be initialized with all parameters!"});
    }
}

TEST_F(AdjustManagerTest, StartsInProductionWithoutEverWritingTheToken) {
    const size_t before = AdjustManager::CallLog().Records().size();
    AdjustManager::Init(TOKEN, SEND, FETCH, USER_PROPERTY);
    EXPECT_TRUE(AdjustManager::IsInitialized());
    EXPECT_FALSE(AdjustManager::IsFirstSessionDelayEnded());
    AdjustManager::EndFirstSessionDelay();
    AdjustManager::EndFirstSessionDelay();
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());

    const auto file = Plumwick::Testing::ReadBytes(AdjustManager::CallLog().FilePath());
    EXPECT_NE(file.find("production"), std::string::npos);
    EXPECT_EQ(file.find(TOKEN), std::string::npos);
    for (const auto& line : _log.Texts()) {
        EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    }
    const auto records = AdjustManager::CallLog().Records();
    ASSERT_EQ(records.size(), before + 2) << "the delay ends once";
    EXPECT_EQ(records[before].at("call"), "start");
    EXPECT_EQ(records[before + 1].at("call"), "endFirstSessionDelay");
}

}  // namespace
