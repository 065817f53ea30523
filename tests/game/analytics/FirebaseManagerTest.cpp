#include "game/analytics/FirebaseManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/content/DataFolder.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::AnalyticsParameter;
using Plumwick::Analytics::AnswerThread;
using Plumwick::Analytics::DependencyStatus;
using Plumwick::Analytics::FirebaseEventManager;
using Plumwick::Analytics::FirebaseManager;
using Plumwick::Analytics::FirebaseRemoteConfigManager;
using Plumwick::Analytics::FirebaseSdk;
using Plumwick::Analytics::IFirebaseAnalyticsSdk;
using Plumwick::Analytics::LocalFirebaseAnalytics;
using Plumwick::Analytics::StandInFailure;
using Plumwick::Testing::AsyncLoop;

class FirebaseManagerTest : public ::testing::Test {
protected:
    // The data folder is set before the overrides file is written, so that the fetch of a test
    // finds this file and no other.
    FirebaseManagerTest() {
        Engine::DataFolder::SetPath(_folder.Path());
        ResetAll();
        std::ofstream(_folder.Path() / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)
            << R"({"test_coins": 500})";
    }
    ~FirebaseManagerTest() override {
        ResetAll();
        Engine::DataFolder::SetPath({});
    }
    // All three managers are reset together because a start-up touches each of them; a queue or a
    // ready flag left by one test would change the next.
    static void ResetAll() {
        FirebaseManager::ResetForTests();
        FirebaseEventManager::ResetForTests();
        FirebaseRemoteConfigManager::ResetForTests();
    }

    // The calls of the analytics stand-in, events by their names.
    static std::vector<std::string> AnalyticsCalls() {
        // Events give their own name and other calls the name of the call, so one flat list shows
        // where the events fall among the set-up calls.
        std::vector<std::string> calls;
        for (const json& record : FirebaseEventManager::CallLog().Records()) {
            const std::string call = record.at("call");
            calls.push_back(call == "event" ? record.at("name").get<std::string>() : call);
        }
        return calls;
    }

    // Declared first, so it is destroyed last, after the destructor body has already pointed the
    // data folder elsewhere.
    Plumwick::Testing::TemporaryFolder _folder;
    AsyncLoop _loop;
    Plumwick::Testing::CapturingLogSink _log;
    // The default 1800 differs from the 500 in the overrides file, so reading 500 proves that a
    // fetch was activated.
    const FirebaseRemoteConfigManager::ParameterInfo<int> _coins{"test_coins", 1800};
};

TEST_F(FirebaseManagerTest, StartUpChecksSwitchesCrashReportsReleasesTheQueueThenFetchesAndAnnounces) {
    FirebaseEventManager::SendEvent("c_early_1");
    FirebaseEventManager::SendEvent("c_early_2", {{"level", 3}});
    int announced = 0;
    FirebaseManager::OnInitialized().Subscribe([&] {
        ++announced;
        // Checked inside the handler, because what matters is the state at the moment of the
        // announcement, not after InitAsync has returned.
        EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized())
            << "after remote configuration's first cycle";
        EXPECT_EQ(_coins.Value(), 500);
    });

    ASSERT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(AnalyticsCalls(),
              (std::vector<std::string>{"checkDependencies", "crashReporting", "c_early_1", "c_early_2"}));
    // Index 1 is the crashReporting call, the second entry of the list compared just above.
    EXPECT_EQ(FirebaseEventManager::CallLog().Records()[1].at("uncaughtAsFatal"), true);
    const auto texts = _log.Texts();
    // Gives the index of the first log text that starts with the prefix, or -1 when there is none.
    const auto at = [&](const std::string& prefix) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].rfind(prefix, 0) == 0) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return static_cast<std::ptrdiff_t>(-1);
    };
    // Without this check a missing first text would give -1 and still pass as "earlier". The two
    // comparisons below then force the other indexes above 0 as well.
    ASSERT_GE(at("Fetching data..."), 0);
    EXPECT_LT(at("Fetching data..."), at("Remote data loaded and ready for use."));
    EXPECT_LT(at("Remote data loaded and ready for use."), at("Firebase is initialized!"));

    int late = 0;
    FirebaseManager::OnInitialized().Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1) << "a late handler is called at once";
    ASSERT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    // Still the four calls from before: the second InitAsync neither checks the dependencies nor
    // sends anything again.
    EXPECT_EQ(AnalyticsCalls().size(), 4u) << "a second start-up completes at once";
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckKeepsEventsQueuedAndASecondCallRunsItAgain) {
    LocalFirebaseAnalytics::Instance().StandIn().SetFailure(StandInFailure::Fails);
    FirebaseEventManager::SendEvent("c_waiting");
    int announced = 0;
    FirebaseManager::OnInitialized().Subscribe([&] { ++announced; });

    // The task succeeds although the check failed; a caller learns the outcome from IsInitialized,
    // not from the task.
    ASSERT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(_log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1u);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 1u);
    EXPECT_EQ(announced, 0);
    // The start-up stops at the check, so the crash reporting call is not reached and the event
    // stays in the queue.
    EXPECT_EQ(AnalyticsCalls(), (std::vector<std::string>{"checkDependencies"}));

    // A thrown error takes another path than a failed answer: it is caught inside InitAsync and
    // logged under that method's prefix.
    LocalFirebaseAnalytics::Instance().StandIn().SetFailure(StandInFailure::Throws);
    ASSERT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully()) << "never faults";
    EXPECT_EQ(_log.Count("FirebaseManager --> InitAsync() --> "), 1u);
    EXPECT_FALSE(FirebaseManager::IsInitialized());

    LocalFirebaseAnalytics::Instance().StandIn().SetFailure(StandInFailure::None);
    ASSERT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    // The handler subscribed before the two unsuccessful attempts is still there and is called
    // once, by the attempt that succeeds.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(FirebaseEventManager::QueuedCount(), 0u);
    EXPECT_EQ(AnalyticsCalls().back(), "c_waiting");
}

// The dependency check answers on a worker of the job pool, as the SDK does: the queue is released
// there, and the readiness steps run on the main thread.
TEST_F(FirebaseManagerTest, WithTheSdkOnAWorkerTheQueueIsReleasedThereAndReadinessComesOnTheMainThread) {
    class ThreadSpy final : public IFirebaseAnalyticsSdk {
    public:
        void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
            LocalFirebaseAnalytics::Instance().CheckAndFixDependenciesAsync(std::move(done));
        }
        void SetReportUncaughtExceptionsAsFatal(bool fatal) override {
            LocalFirebaseAnalytics::Instance().SetReportUncaughtExceptionsAsFatal(fatal);
        }
        void LogEvent(std::string_view name) override {
            sentOnMain.push_back(Engine::MainThreadQueue::IsMainThread());
            LocalFirebaseAnalytics::Instance().LogEvent(name);
        }
        void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
            sentOnMain.push_back(Engine::MainThreadQueue::IsMainThread());
            LocalFirebaseAnalytics::Instance().LogEvent(name, parameters);
        }
        void SetUserProperty(std::string_view name, std::string_view value) override {
            LocalFirebaseAnalytics::Instance().SetUserProperty(name, value);
        }
        // Filled on the sending thread and read by the test after the start-up has ended.
        std::vector<bool> sentOnMain;
    } spy;
    FirebaseSdk::SetAnalyticsForTests(&spy);
    LocalFirebaseAnalytics::Instance().StandIn().SetAnswerThread(AnswerThread::Worker);
    FirebaseEventManager::SendEvent("c_queued");
    std::vector<bool> announcedOnMain;
    FirebaseManager::OnInitialized().Subscribe(
        [&] { announcedOnMain.push_back(Engine::MainThreadQueue::IsMainThread()); });

    const auto startUp = FirebaseManager::InitAsync();
    // Kept in a variable and asserted later, because a failed ASSERT returns at once and would
    // skip the removal of the spy.
    const bool ended = AsyncLoop::StepUntilWithJobs([&] { return startUp.IsCompleted(); });
    // The spy is a local object, so the SDK pointer must be cleared before the test can return.
    FirebaseSdk::SetAnalyticsForTests(nullptr);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(startUp.IsCompletedSuccessfully());
    // One event, sent off the main thread, while the handler below ran once on it.
    EXPECT_EQ(spy.sentOnMain, (std::vector<bool>{false}));
    EXPECT_EQ(announcedOnMain, (std::vector<bool>{true}));
    EXPECT_EQ(AnalyticsCalls().back(), "c_queued");
}

}  // namespace
