#include "game/analytics/FirebaseEventManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/DataFolder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseEventManager;

class FirebaseEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the reset and the first look at the call log, so both work with
        // this test's own directory.
        Engine::DataFolder::SetPath(_folder.Path());
        FirebaseEventManager::ResetForTests();
        // Marks where this test begins in the call log; Sent() returns what lies after it.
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

// Builds the record expected in the call log. Parameters form an array of name and value objects,
// which keeps their order, and an event without parameters has an empty array and not a missing
// key.
json Event(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    json list = json::array();
    for (const auto& [key, value] : parameters) {
        list.push_back({{"name", key}, {"value", value}});
    }
    return {{"service", "analytics"}, {"call", "event"}, {"name", name}, {"parameters", list}};
}

TEST_F(FirebaseEventManagerTest, EventsBeforeStartWaitAndGoOutInOrderWithTheirParameters) {
    FirebaseEventManager::SendEvent("c_settings", {{"type", "sound"}, {"status", "Off"}});
    // Dropped although it has a parameter, which is why the queue holds 2 and not 3.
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
    // The failure turns up as a single error line that names the event; the caller sees no
    // exception and the call log gets no record.
    ASSERT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains("c_settings"));
}

}  // namespace

namespace {

using Plumwick::Analytics::AnalyticsParameter;
using Plumwick::Analytics::DependencyStatus;
using Plumwick::Analytics::FirebaseSdk;
using Plumwick::Analytics::IFirebaseAnalyticsSdk;

// An analytics SDK that keeps what it was sent, as (name, parameters or nothing), and can raise for
// one event or send another from inside a send.
class RecordingAnalyticsSdk final : public IFirebaseAnalyticsSdk {
public:
    struct Logged {
        std::string name;
        // Nothing means the overload by name alone was called; an empty list means the other
        // overload was called with no entries. The tests need to tell the two apart.
        std::optional<std::vector<AnalyticsParameter>> parameters;
    };

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        // Answers inside the call, so with this double the dependency check adds no waiting to
        // Start.
        done(DependencyStatus::Available);
    }
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    void LogEvent(std::string_view name) override { Log({std::string(name), std::nullopt}); }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        Log({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}

    std::vector<Logged> logged;
    std::string raiseFor;
    // Sent from inside the send of the first event, as an SDK callback might.
    std::function<void()> duringFirstSend;

private:
    void Log(Logged event) {
        if (event.name == raiseFor) {
            // Thrown before the event is stored, so a failed send leaves no trace in `logged`.
            throw std::runtime_error("socket closed");
        }
        // Stored before the nested send, so the list has more than one entry if that send gets
        // here, and it cannot set off another.
        logged.push_back(std::move(event));
        if (logged.size() == 1 && duringFirstSend) {
            duringFirstSend();
        }
    }
};

class FirebaseEventManagerSdkTest : public ::testing::Test {
protected:
    FirebaseEventManagerSdkTest() {
        FirebaseEventManager::ResetForTests();
        FirebaseSdk::SetAnalyticsForTests(&_sdk);
    }
    ~FirebaseEventManagerSdkTest() override {
        // Taken out in the destructor body, which runs before the members are destroyed, so the
        // static pointer does not outlive _sdk.
        FirebaseSdk::SetAnalyticsForTests(nullptr);
        FirebaseEventManager::ResetForTests();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : _sdk.logged) {
            names.push_back(event.name);
        }
        return names;
    }

    RecordingAnalyticsSdk _sdk;
    Plumwick::Testing::CapturingLogSink _log;
};

TEST_F(FirebaseEventManagerSdkTest, WithoutParametersAnEventGoesByNameAloneAndAnEmptyListStaysAList) {
    FirebaseEventManager::Start();
    FirebaseEventManager::SendEvent("c_alone");
    // The empty braces are an explicit list, so this reaches the overload with parameters, unlike
    // the call above it.
    FirebaseEventManager::SendEvent("c_empty", {});
    FirebaseEventManager::SendEvent(FirebaseEventManager::FirebaseEvent("c_record"));
    FirebaseEventManager::SendEvent("c_typed", {{"type", "sound"},
                                                {"level", 12},
                                                {"big", int64_t{5'000'000'000}},
                                                {"ratio", 0.25},
                                                {"unsigned", 7u}});
    ASSERT_EQ(Names(), (std::vector<std::string>{"c_alone", "c_empty", "c_record", "c_typed"}));
    EXPECT_FALSE(_sdk.logged[0].parameters.has_value());
    ASSERT_TRUE(_sdk.logged[1].parameters.has_value());
    EXPECT_TRUE(_sdk.logged[1].parameters->empty());
    EXPECT_FALSE(_sdk.logged[2].parameters.has_value());
    // Whole numbers are held as int64_t: 12 is widened, and 5'000'000'000 would not fit into 32
    // bits.
    const std::vector<AnalyticsParameter> typed = {{"type", "sound"},
                                                   {"level", int64_t{12}},
                                                   {"big", int64_t{5'000'000'000}},
                                                   {"ratio", 0.25},
                                                   {"unsigned", 7}};
    EXPECT_EQ(*_sdk.logged[3].parameters, typed) << "in their order, each with its own type";
    // std::get throws if another type is held, so this checks the stored type as well as the
    // number.
    EXPECT_EQ(std::get<int64_t>(_sdk.logged[3].parameters->at(1).GetValue()), 12);
}

TEST_F(FirebaseEventManagerSdkTest, ARaisingSendIsLoggedWithItsNameAndTheNextEventStillGoes) {
    _sdk.raiseFor = "c_broken";
    FirebaseEventManager::SendEvent("c_first");
    FirebaseEventManager::SendEvent("c_broken", {{"type", "x"}});
    FirebaseEventManager::SendEvent("c_queued_after");
    // The broken event sits in the middle of the queue. Its exception must neither leave Start nor
    // keep "c_queued_after" from going out.
    EXPECT_NO_THROW(FirebaseEventManager::Start()) << "raised while releasing the queue";
    EXPECT_NO_THROW(FirebaseEventManager::SendEvent("c_broken"));
    FirebaseEventManager::SendEvent("c_direct_after");
    EXPECT_EQ(Names(), (std::vector<std::string>{"c_first", "c_queued_after", "c_direct_after"}));
    const auto errors = _log.Lines(Engine::LogSeverity::Error);
    // One line for the queued "c_broken" and one for the one sent directly.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "-->FirebaseEventManager --> Error occurred! : c_broken : socket closed");
}

TEST_F(FirebaseEventManagerSdkTest, AnEventSentWhileTheQueueIsReleasedGoesAfterTheQueuedOnes) {
    // Also proves the lock is not held while the SDK is called: the nested send takes it.
    _sdk.duringFirstSend = [] { FirebaseEventManager::SendEvent("c_during"); };
    for (const char* name : {"c_1", "c_2", "c_3"}) {
        FirebaseEventManager::SendEvent(name);
    }
    FirebaseEventManager::SendEvent("");
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 3u);
    EXPECT_TRUE(_sdk.logged.empty());
    FirebaseEventManager::Start();
    FirebaseEventManager::SendEvent("c_after");
    // A second start finds an empty queue and must not send anything again.
    FirebaseEventManager::Start();
    FirebaseEventManager::SendEvent("");
    // "c_during" is sent while "c_1" is going out, yet lands behind "c_3": until the queue is
    // empty, new events join its end.
    EXPECT_EQ(Names(), (std::vector<std::string>{"c_1", "c_2", "c_3", "c_during", "c_after"}));
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 0u);
    EXPECT_TRUE(_log.Texts().empty()) << "an empty name is dropped without a line";
}

// Many threads send before, during and after a release on another thread, into the stand-in's record.
TEST_F(FirebaseEventManagerTest, EventsFromManyThreadsArriveOnceEachInTheOrderEachThreadSentThem) {
    constexpr int THREADS = 8;
    constexpr int EVENTS = 150;
    std::atomic<int> submitted{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> senders;
    for (int t = 0; t < THREADS; ++t) {
        senders.emplace_back([&, t] {
            // Holds the threads until all have been created, so that their sends really overlap.
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < EVENTS; ++i) {
                FirebaseEventManager::SendEvent("c_load", {{"thread", t}, {"index", i}});
                // Raised after SendEvent has returned, so the counter covers events the manager
                // has already taken.
                ++submitted;
            }
        });
    }
    go = true;
    // The release starts once a third of the events are in: some before it, some during, some after.
    std::thread releaser([&] {
        // 8 * 150 / 3 = 400 events must be in first. The senders reach 1200 without needing the
        // release, so this wait ends.
        while (submitted < THREADS * EVENTS / 3) {
            std::this_thread::yield();
        }
        FirebaseEventManager::Start();
    });
    for (auto& sender : senders) {
        sender.join();
    }
    // All threads are joined before the log is read, so the record is complete and nothing writes
    // to it any more.
    releaser.join();

    const std::vector<json> sent = Sent();
    ASSERT_EQ(sent.size(), static_cast<size_t>(THREADS * EVENTS)) << "none lost, none twice";
    // Holds the next index expected from each thread. Events of different threads may mix freely,
    // but within one thread a gap, a repeat or a swap breaks the comparison below.
    std::vector<int> next(THREADS, 0);
    for (const json& record : sent) {
        const int thread = record.at("parameters").at(0).at("value").get<int>();
        const int index = record.at("parameters").at(1).at("value").get<int>();
        ASSERT_EQ(index, next[static_cast<size_t>(thread)]) << "thread " << thread;
        ++next[static_cast<size_t>(thread)];
    }
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 0u);
}

}  // namespace
