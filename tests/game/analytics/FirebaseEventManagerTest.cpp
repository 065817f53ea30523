#include "game/analytics/FirebaseEventManager.h"

#include <gtest/gtest.h>

#include "engine/content/DataFolder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseEventManager;

class FirebaseEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        FirebaseEventManager::ResetForTests();
        _before = FirebaseEventManager::CallLog().Records().size();
    }
    void TearDown() override {
        FirebaseEventManager::ResetForTests();
        Engine::DataFolder::SetPath({});
    }

    std::vector<json> Sent() const {
        const auto all = FirebaseEventManager::CallLog().Records();
        return {all.begin() + static_cast<std::ptrdiff_t>(_before), all.end()};
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    size_t _before = 0;
};

json Event(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    json list = json::array();
    for (const auto& [key, value] : parameters) {
        list.push_back({{"name", key}, {"value", value}});
    }
    return {{"service", "analytics"}, {"call", "event"}, {"name", name}, {"parameters", list}};
}

TEST_F(FirebaseEventManagerTest, EventsBeforeStartWaitAndGoOutInOrderWithTheirParameters) {
    FirebaseEventManager::SendEvent("c_settings", {{"type", "sound"}, {"status", "Off"}});
    FirebaseEventManager::SendEvent("", {{"ignored", "1"}});
    FirebaseEventManager::SendEvent("c_notification_allow_android");
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 2u) << "an empty name is ignored";
    EXPECT_TRUE(Sent().empty());

    FirebaseEventManager::Start();
    FirebaseEventManager::SendEvent("c_settings", {{"type", "share"}, {"status", "clicked"}});
    const std::vector<json> expected = {Event("c_settings", {{"type", "sound"}, {"status", "Off"}}),
                                        Event("c_notification_allow_android", {}),
                                        Event("c_settings", {{"type", "share"}, {"status", "clicked"}})};
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 0u);
}

TEST_F(FirebaseEventManagerTest, AFailingSendIsLoggedNotThrown) {
    FirebaseEventManager::Start();
    FirebaseEventManager::SetToldToFail(true);
    EXPECT_NO_THROW(FirebaseEventManager::SendEvent("c_settings", {{"type", "music"}, {"status", "On"}}));
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains("c_settings"));
}

}  // namespace
