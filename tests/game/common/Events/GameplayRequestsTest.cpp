/*
 * Drives the static GameplayRequests bus through registration, plain and asynchronous requests,
 * and removal, with request types that expect no answer and one that returns a response. Handlers
 * are kept by the bus and not by the fixture, so each test starts clean only because the fixture's
 * destructor removes them. Misusing the bus surfaces as a std::logic_error at the caller, which
 * FailureOf turns into text the tests can compare.
 */
#include "game/common/Events/GameplayRequests.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/common/Events/CoinAnimationTargetResponse.h"
#include "game/common/Events/HintPanelCloseRequest.h"
#include "game/common/Events/IngameSettingsPanelCloseRequest.h"
#include "game/common/Events/ResolveCoinAnimationTargetRequest.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameEvents::Gameplay::CoinVisualTargetPreference;
using Plumwick::GameRequests::GameplayRequests;
using namespace Plumwick::GameRequests::Gameplay;

class GameplayRequestsTest : public ::testing::Test {
protected:
    // A handler left behind would make a later Register of the same type fail as a duplicate.
    // Unregister just returns false for a type without a handler, so the list need not match what
    // a test registered. A new request type used here has to be added to it.
    ~GameplayRequestsTest() override {
        GameplayRequests::Unregister<HintPanelCloseRequest>();
        GameplayRequests::Unregister<IngameSettingsPanelCloseRequest>();
        GameplayRequests::Unregister<ResolveCoinAnimationTargetRequest>();
    }

    // Returns the message of the logic_error thrown by the call, or "no failure" if the call
    // returns. An exception of another type is not caught and fails the test.
    template <class F>
    static std::string FailureOf(F&& call) {
        try {
            call();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "no failure";
    }

    Plumwick::Testing::HeadlessEngine _engine;
    Plumwick::Testing::CapturingLogSink _log;
};

TEST_F(GameplayRequestsTest, ACloseRequestReachesItsOneHandlerAndFailsAtTheSenderWithoutOne) {
    EXPECT_EQ(FailureOf([] { GameplayRequests::Request(HintPanelCloseRequest{}); }),
              "RequestBus --> Request() --> No handler registered for request type "
              "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest.");

    // The handler holds a reference to this local, so it has to be unregistered before the test
    // returns.
    int closed = 0;
    GameplayRequests::Register<HintPanelCloseRequest>([&closed](HintPanelCloseRequest) { ++closed; });
    GameplayRequests::Request(HintPanelCloseRequest{});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(
        FailureOf([] { GameplayRequests::Register<HintPanelCloseRequest>([](HintPanelCloseRequest) {}); }),
        "RequestBus --> AddHandlerStrict() --> A handler is already registered for request type "
        "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest. Multiple registrations are prohibited. "
        "Unregister first if you intend to replace.");
    GameplayRequests::Request(HintPanelCloseRequest{});
    EXPECT_EQ(closed, 2) << "the first handler stays";

    EXPECT_TRUE(GameplayRequests::Unregister<HintPanelCloseRequest>());
    EXPECT_FALSE(GameplayRequests::Unregister<HintPanelCloseRequest>());
    EXPECT_FALSE(GameplayRequests::Unregister<IngameSettingsPanelCloseRequest>());
}

TEST_F(GameplayRequestsTest, AResponseBearingRequestAnswersThroughBothForms) {
    GameplayRequests::Register<ResolveCoinAnimationTargetRequest, CoinAnimationTargetResponse>(
        [](ResolveCoinAnimationTargetRequest request) {
            return CoinAnimationTargetResponse(request.Preference == CoinVisualTargetPreference::ShopCurrency,
                                               {}, {}, {});
        });
    EXPECT_TRUE((GameplayRequests::Request<ResolveCoinAnimationTargetRequest, CoinAnimationTargetResponse>(
                     ResolveCoinAnimationTargetRequest(CoinVisualTargetPreference::ShopCurrency))
                     .IsValid()));
    // The handler is synchronous, so the task comes back already completed and no frames are run.
    // The ASSERT keeps Result() from being read on an unfinished task.
    const Engine::Task<CoinAnimationTargetResponse> answer =
        GameplayRequests::RequestAsync<ResolveCoinAnimationTargetRequest, CoinAnimationTargetResponse>(
            ResolveCoinAnimationTargetRequest(CoinVisualTargetPreference::Auto));
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result().IsValid());
}

TEST_F(GameplayRequestsTest, AnAsyncHandlerIsAwaitedAndResetClearsEveryRequestType) {
    Engine::TaskCompletionSource<bool> gate;
    bool closing = false;
    // The handler is a coroutine that suspends at the gate and uses locals by reference, so it
    // must finish before they go out of scope.
    GameplayRequests::RegisterAsync<IngameSettingsPanelCloseRequest>(
        [&](IngameSettingsPanelCloseRequest, Engine::CancellationToken) -> Engine::Task<> {
            closing = true;
            co_await gate.GetTask();
        });
    GameplayRequests::Register<HintPanelCloseRequest>([](HintPanelCloseRequest) {});

    const Engine::Task<> close = GameplayRequests::RequestAsync(IngameSettingsPanelCloseRequest{});
    EXPECT_TRUE(closing);
    EXPECT_FALSE(close.IsCompleted());
    // Opening the gate lets the handler resume; completion is checked only after two frames have
    // run.
    gate.SetResult(true);
    _engine.Frames(2);
    EXPECT_TRUE(close.IsCompleted());

    GameplayRequests::Reset();
    EXPECT_FALSE(GameplayRequests::Unregister<IngameSettingsPanelCloseRequest>());
    EXPECT_FALSE(GameplayRequests::Unregister<HintPanelCloseRequest>());
}

}  // namespace
