/*
 * Checks which events AdjustEventManager really sends, by counting the track calls in
 * AdjustManager's call log, and which it remembers as sent in the player preferences. A unique
 * event is remembered only after a successful track, and level milestones build on that memory,
 * because one can require that the milestone before it was sent. The log sink supplies the refusal
 * messages and shows that tokens stay out of the log.
 */
#include "game/analytics/AdjustEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Analytics::AdjustEventManager;
using Plumwick::Analytics::AdjustManager;
using Plumwick::Analytics::LocalAdjustSdk;
using Plumwick::Analytics::StandInFailure;

// Forms part of the preference key, so the first test can spell the stored keys out:
// AdjustEvent_abc123, and with a postfix AdjustEvent_abc123_w2.
constexpr const char* TOKEN = "abc123";

class AdjustEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdjustEventManager::ResetForTests();
        AdjustManager::ResetForTests();
        // Taken as a baseline, so that records already in the call log do not count towards this
        // test.
        _before = Tracked();
    }
    void TearDown() override {
        AdjustEventManager::ResetForTests();
        AdjustManager::ResetForTests();
    }

    size_t TrackedSince() const { return Tracked() - _before; }
    // The call log also holds other calls, such as the start, so only track entries are counted.
    static size_t Tracked() {
        size_t count = 0;
        for (const auto& record : AdjustManager::CallLog().Records()) {
            count += record.at("call") == "trackEvent" ? 1 : 0;
        }
        return count;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    size_t _before = 0;
};

// The count runs 1, 2, 4, 4: two unique sends track once, two with a postfix add one, two plain
// sends add both, and an empty token adds nothing.
TEST_F(AdjustEventManagerTest, AUniqueEventIsTrackedOncePerKey) {
    AdjustEventManager::SendEvent(TOKEN, true);
    AdjustEventManager::SendEvent(TOKEN, true);
    EXPECT_EQ(TrackedSince(), 1u);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("AdjustEvent_abc123"), 1);

    AdjustEventManager::SendEvent(TOKEN, true, "_w2");
    AdjustEventManager::SendEvent(TOKEN, true, "_w2");
    EXPECT_EQ(TrackedSince(), 2u) << "a postfix is a key of its own";
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("AdjustEvent_abc123_w2"));

    AdjustEventManager::SendEvent(TOKEN);
    AdjustEventManager::SendEvent(TOKEN);
    EXPECT_EQ(TrackedSince(), 4u) << "an event that is not unique goes out every time";
    AdjustEventManager::SendEvent("", true);
    EXPECT_EQ(TrackedSince(), 4u);

    // One line for each of the two repeated unique sends. The send with the empty token is dropped
    // without this message.
    EXPECT_EQ(_log.Count("Adjust event already sent before"), 2u);
    for (const auto& line : _log.Texts()) {
        EXPECT_EQ(line.find(TOKEN), std::string::npos) << "no line carries the token: " << line;
    }
}

// Storing the key before the track succeeded would lose the event for good, since the next attempt
// would be taken for a repeat.
TEST_F(AdjustEventManagerTest, AFailedTrackKeepsNoKeySoTheEventGoesOutLater) {
    LocalAdjustSdk::Instance().StandIn().SetFailure(StandInFailure::Fails);
    AdjustEventManager::SendEvent(TOKEN, true);
    EXPECT_FALSE(AdjustEventManager::IsEventSentBefore(TOKEN));
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);

    LocalAdjustSdk::Instance().StandIn().SetFailure(StandInFailure::None);
    AdjustEventManager::SendEvent(TOKEN, true, {}, {{"level", "10"}, {"mode", "normal"}});
    EXPECT_TRUE(AdjustEventManager::IsEventSentBefore(TOKEN));
    const auto records = AdjustManager::CallLog().Records();
    ASSERT_FALSE(records.empty());
    // The log record names the parameters by key only; the values 10 and normal are not compared
    // here.
    EXPECT_EQ(records.back().at("partnerParameterKeys"), (nlohmann::json{"level", "mode"}))
        << "in array order";
}

// Walks through the refusals one by one: no Init, a missing predecessor, too little play time and
// a level without a milestone.
TEST_F(AdjustEventManagerTest, MilestonesNeedInitTimeAndOptionallyTheirPredecessor) {
    AdjustEventManager::SendUniqueLevelCompleteEvent(10);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"AdjustEventManager --> must be initialized!"});

    // No play-time timer runs here, so a milestone with minutes to play never passes the time check.
    AdjustEventManager::Init({{10, {"ten000", 0.0f}}, {20, {"twenty", 0.0f}}, {35, {"thirty", 3.5f}}},
                             nullptr, [] { return true; });
    // Removes the earlier error, because the next check compares the full list of error lines.
    _log.Clear();
    // Level 20 is tried before level 10 has been sent, so it is refused although its own time
    // limit is zero.
    AdjustEventManager::SendUniqueLevelCompleteEvent(20);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Prior event check could not pass!"});
    AdjustEventManager::SendUniqueLevelCompleteEvent(10);
    // The same call as before now passes, as the event for level 10 is stored. The refused attempt
    // left no key behind.
    AdjustEventManager::SendUniqueLevelCompleteEvent(20);
    EXPECT_TRUE(AdjustEventManager::IsEventSentBefore("ten000"));
    EXPECT_TRUE(AdjustEventManager::IsEventSentBefore("twenty"));

    _log.Clear();
    // Its predecessor, level 20, has been sent by now, so the 3.5 minutes are the only thing that
    // stops it.
    AdjustEventManager::SendUniqueLevelCompleteEvent(35);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error), std::vector<std::string>{"Time check could not pass!"});
    AdjustEventManager::SendUniqueLevelCompleteEvent(99);
    // Only levels 10 and 20 were tracked; level 99 is not in the table and sends nothing.
    EXPECT_EQ(TrackedSince(), 2u);
}

}  // namespace
