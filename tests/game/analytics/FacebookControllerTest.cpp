#include "game/analytics/FacebookController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/analytics/LocalFacebookSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Analytics::FacebookController;
using Plumwick::Analytics::LocalFacebookSdk;
using Plumwick::Analytics::StandInFailure;

class FacebookControllerTest : public ::testing::Test {
protected:
    // Reset on both sides: before, so that state left by other tests does not count, and after, so
    // that subscribers capturing this test's locals do not linger.
    void SetUp() override { FacebookController::Instance().ResetForTests(); }
    void TearDown() override { FacebookController::Instance().ResetForTests(); }

    // The calls recorded since `before`.
    static std::vector<std::string> CallsSince(size_t before) {
        const auto records = FacebookController::Instance().CallLog().Records();
        std::vector<std::string> calls;
        for (size_t i = before; i < records.size(); ++i) {
            calls.push_back(records[i].at("call"));
        }
        return calls;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(FacebookControllerTest, FirstCallInitialisesLaterCallsReportActivation) {
    auto& controller = FacebookController::Instance();
    int raised = 0;
    controller.OnInitialized.Subscribe([&] { ++raised; });

    controller.InitializeFacebookSdk();
    EXPECT_TRUE(controller.IsInitialized());
    controller.InitializeFacebookSdk();
    EXPECT_EQ(raised, 2);
    const auto records = controller.CallLog().Records();
    // Counts from the end, so older entries in the log do no harm. The first start adds init and
    // activateApp, the second just activateApp.
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[records.size() - 3].at("call"), "init");
    EXPECT_EQ(records[records.size() - 2].at("call"), "activateApp") << "a finished start activates at once";
    EXPECT_EQ(records.back().at("call"), "activateApp");
}

TEST_F(FacebookControllerTest, EveryStartAttemptRaisesTheEventOnce) {
    const struct {
        const char* name;
        bool alreadyInitialised;
        bool fails;
        std::vector<std::string> calls;
        bool initialised;
        size_t errors;
    } cases[] = {
        {"fresh", false, false, {"init", "activateApp"}, true, 0},
        {"already initialised", true, false, {"activateApp"}, true, 0},
        {"failed initialisation", false, true, {"init"}, false, 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto& controller = FacebookController::Instance();
        controller.ResetForTests();
        _log.Clear();
        if (entry.alreadyInitialised) {
            // Brings the SDK up before the subscription and the `before` mark below, so this
            // preparatory start is counted in neither.
            controller.InitializeFacebookSdk();
            _engine.Frame();
        }
        LocalFacebookSdk::Instance().StandIn().SetFailure(entry.fails ? StandInFailure::Fails
                                                                      : StandInFailure::None);
        // The SDK finishes later, off the main thread, as the real one does.
        LocalFacebookSdk::Instance().StandIn().SetAnswerThread(Plumwick::Analytics::AnswerThread::Worker);
        int raised = 0;
        controller.OnInitialized.Subscribe([&] { ++raised; });
        const size_t before = controller.CallLog().Records().size();

        controller.InitializeFacebookSdk();
        // The answer comes from a worker, so the loop is stepped until the event arrives; a failed
        // start must raise it too, or this would not succeed.
        ASSERT_TRUE(Plumwick::Testing::AsyncLoop::StepUntilWithJobs([&] { return raised > 0; }));
        // A few more frames give a second, unwanted event the chance to show up before the count
        // is checked.
        _engine.Frames(3);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(CallsSince(before), entry.calls);
        EXPECT_EQ(controller.IsInitialized(), entry.initialised);
        EXPECT_EQ(_log.Count("Failed to Initialize the Facebook SDK"), entry.errors);
    }
}

}  // namespace
