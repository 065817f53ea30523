/*
 * Checks cooperative cancellation: a source hands out tokens, callbacks register on a token, and
 * cancelling the source runs them. A registration owns its place in the list, so destroying it
 * withdraws the callback. Further tests link sources to parents, cancel after a delay measured in
 * loop steps, and cancel from worker threads. The last one covers the application-wide exit token,
 * which has to be reset afterwards because it is shared by the whole process.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/time/Time.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::AsyncLoop;

namespace {

class CancellationTokenTest : public ::testing::Test {
protected:
    AsyncLoop loop;
};

}  // namespace

TEST_F(CancellationTokenTest, CancelRunsCallbacksOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const auto token = source.Token();
    std::vector<int> calls;
    // The registrations are kept in variables because a discarded one would withdraw its callback
    // at once.
    auto first = token.Register([&] { calls.push_back(1); });
    auto second = token.Register([&] { calls.push_back(2); });
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // The second cancel must not run the callbacks again.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    auto late = token.Register([&] { calls.push_back(3); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3})) << "registering on a cancelled token runs at once";
}

TEST_F(CancellationTokenTest, DestroyedOrUnregisteredCallbacksDoNotRun) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto kept = source.Token().Register([&] { calls.push_back(1); });
    {
        // This registration ends with the block, so its callback is withdrawn before the cancel.
        auto dropped = source.Token().Register([&] { calls.push_back(2); });
    }
    auto unregistered = source.Token().Register([&] { calls.push_back(3); });
    unregistered.Unregister();
    // A callback may take out one that has not run yet.
    CancellationRegistration later;
    auto remover = source.Token().Register([&] {
        calls.push_back(4);
        later.Unregister();
    });
    // Filled in after the remover captured it by reference, so the remover sees this registration
    // when it runs. Callbacks run in registration order, so 4 is recorded first and 5 is taken out
    // before its turn.
    later = source.Token().Register([&] { calls.push_back(5); });

    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
}

TEST_F(CancellationTokenTest, ThrowIfCancellationRequestedCarriesTheToken) {
    CancellationTokenSource source;
    EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
    source.Cancel();
    // Caught by hand so that the token and the message inside the exception can be checked.
    try {
        source.Token().ThrowIfCancellationRequested();
        ADD_FAILURE() << "expected a cancellation";
    } catch (const OperationCanceledException& e) {
        EXPECT_TRUE(e.Token() == source.Token());
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
}

TEST_F(CancellationTokenTest, EmptyTokenIsNeverCancelled) {
    const auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool called = false;
    // Registering on an empty token is allowed and simply never leads to a call.
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(none == CancellationToken{});
    CancellationTokenSource source;
    EXPECT_TRUE(source.Token().CanBeCanceled());
    EXPECT_FALSE(source.Token() == none);
}

TEST_F(CancellationTokenTest, TimeoutIsNotACancellation) {
    // Neither type derives from the other, so a handler for one cannot swallow the other, whatever
    // the order of the catch clauses.
    static_assert(!std::is_base_of_v<OperationCanceledException, TimeoutException>);
    static_assert(!std::is_base_of_v<TimeoutException, OperationCanceledException>);
    const auto classify = [](const std::exception_ptr& error) -> std::string {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            return "canceled";
        } catch (const TimeoutException&) {
            return "timeout";
        } catch (...) {
            return "other";
        }
    };
    EXPECT_EQ(classify(std::make_exception_ptr(TimeoutException())), "timeout");
    EXPECT_EQ(classify(std::make_exception_ptr(OperationCanceledException())), "canceled");
}

// --- linked sources

TEST_F(CancellationTokenTest, LinkedSourceIsCancelledByEitherParent) {
    // Each round cancels one parent and leaves the other alone, so both links are tested
    // separately.
    for (int which = 0; which < 2; ++which) {
        CancellationTokenSource a;
        CancellationTokenSource b;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
        bool called = false;
        auto registration = linked.Token().Register([&] { called = true; });
        (which == 0 ? a : b).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << "parent " << which;
        EXPECT_TRUE(called);
        EXPECT_FALSE((which == 0 ? b : a).IsCancellationRequested()) << "a link does not run upwards";
    }
}

TEST_F(CancellationTokenTest, LinkedSourceOfAnAlreadyCancelledTokenStartsCancelled) {
    CancellationTokenSource a;
    a.Cancel();
    // The cancelled parent is the second argument, behind an empty token, and nothing is cancelled
    // after linking; the state has to be picked up during creation.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None(), a.Token());
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(CancellationTokenTest, DisposedLinkedSourceLetsGoOfItsParents) {
    CancellationTokenSource parent;
    CancellationToken linkedToken;
    {
        auto linked =
            CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), CancellationToken::None());
        // This copy outlives its source, which ends with the block and so drops its link to the
        // parent.
        linkedToken = linked.Token();
    }
    parent.Cancel();
    EXPECT_FALSE(linkedToken.IsCancellationRequested()) << "a disposed source is no longer linked";
    // The token still counts as cancellable although its source is gone.
    EXPECT_TRUE(linkedToken.CanBeCanceled());
}

TEST_F(CancellationTokenTest, DisposingASourceReleasesItsCallbacks) {
    // After the reset below, the callback's capture is the sole owner, so the weak pointer reveals
    // when the callback is destroyed. The token and the registration live outside the block, which
    // leaves the end of the source as the event that releases it.
    auto owned = std::make_shared<int>(1);
    std::weak_ptr<int> watch = owned;
    CancellationToken token;
    CancellationRegistration registration;
    {
        CancellationTokenSource source;
        token = source.Token();
        registration = token.Register([owned] { (void)owned; });
        owned.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "a token outliving its source must not keep callbacks alive";
}

// --- CancelAfter on the virtual real-time clock

struct CancelAfterCase {
    // Delay passed to CancelAfter; 0 cancels during the call itself.
    int milliseconds;
    float timeScale;
    int framesToCancel;  // 0: cancelled inside the call
};

// Joins the loop fixture with a table of delays, so each row runs as its own test.
class CancelAfterTest : public CancellationTokenTest,
                        public ::testing::WithParamInterface<CancelAfterCase> {};

TEST_P(CancelAfterTest, CancelsAtTheTaskStepOfTheFirstFrameThatReachesTheDeadline) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    CancellationTokenSource source;
    source.CancelAfter(c.milliseconds);
    int frames = 0;
    // The cap of 1000 turns a deadline that never fires into a failed count instead of an endless
    // loop.
    while (!source.IsCancellationRequested() && frames < 1000) {
        AsyncLoop::Step();
        ++frames;
    }
    EXPECT_EQ(frames, c.framesToCancel);
}

// The counts fit frames of a sixtieth of a second: 100 ms is 6 frames and 500 ms is 30. The row
// with scale 0 expects the same 30, so the deadline must not follow scaled game time.
INSTANTIATE_TEST_SUITE_P(VirtualClock, CancelAfterTest,
                         ::testing::Values(CancelAfterCase{0, 1.0f, 0}, CancelAfterCase{100, 1.0f, 6},
                                           CancelAfterCase{500, 1.0f, 30},
                                           CancelAfterCase{500, 0.0f, 30}),  // real time runs at scale 0
                         [](const ::testing::TestParamInfo<CancelAfterCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and needs them to be unique. The scale is therefore written as a
                             // whole percentage, which avoids a decimal point: 500 ms gives
                             // "500ms_scale100pct" and "500ms_scale0pct".
                             return std::to_string(info.param.milliseconds) + "ms_scale" +
                                    std::to_string(static_cast<int>(info.param.timeScale * 100)) + "pct";
                         });

TEST_F(CancellationTokenTest, CancelAfterReplacesTheEarlierDeadlineAndMinusOneRemovesIt) {
    CancellationTokenSource source;
    source.CancelAfter(100);
    source.CancelAfter(1000);
    // The first deadline would have fired at frame 6. Nothing has happened by frame 59, and frame
    // 60 reaches the new one at 1000 ms.
    AsyncLoop::Steps(59);
    EXPECT_FALSE(source.IsCancellationRequested());
    AsyncLoop::Step();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource removed;
    removed.CancelAfter(100);
    // Here -1 means no deadline; -2 below is rejected as an invalid argument.
    removed.CancelAfter(-1);
    AsyncLoop::Steps(100);
    EXPECT_FALSE(removed.IsCancellationRequested());
    EXPECT_THROW(removed.CancelAfter(-2), std::invalid_argument);
}

TEST_F(CancellationTokenTest, SourceDisposedBeforeItsDeadlineCancelsNothing) {
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        source.CancelAfter(100);
    }
    // Twenty steps go well past the 6 frames the deadline needed, so a timer that outlived its
    // source would show up here.
    AsyncLoop::Steps(20);
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST_F(CancellationTokenTest, CancelAfterFromAWorkerStartsOnTheMainThread) {
    CancellationTokenSource source;
    // The first step takes over the request and the next six count off the 100 ms, so it fires on
    // the seventh step, not the sixth.
    std::thread([&] { source.CancelAfter(100); }).join();
    AsyncLoop::Steps(6);
    EXPECT_FALSE(source.IsCancellationRequested()) << "the deadline counts from the hand-over frame";
    AsyncLoop::Step();
    EXPECT_TRUE(source.IsCancellationRequested());
}

// --- threads

TEST_F(CancellationTokenTest, CallbacksRunOnTheCancellingThread) {
    CancellationTokenSource source;
    std::thread::id ranOn;
    auto registration = source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        source.Cancel();
    });
    // Both thread ids are written by the worker, so they may be read only after the join.
    thread.join();
    EXPECT_EQ(ranOn, worker);
}

TEST_F(CancellationTokenTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Plumwick::Testing::CapturingLogSink log;
    CancellationTokenSource source;
    bool second = false;
    // Registered first, so it throws before the second callback has had its turn.
    auto a = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto b = source.Token().Register([&] { second = true; });
    // The exception does not escape from Cancel; it ends up in the log.
    source.Cancel();
    EXPECT_TRUE(second);
    EXPECT_EQ(log.Count("callback failed"), 1u);
}

// --- application exit

TEST_F(CancellationTokenTest, ApplicationExitTokenIsCancelledByTheQuitFlowAndResetForTests) {
    const auto token = ApplicationExitToken();
    bool called = false;
    auto registration = token.Register([&] { called = true; });
    EXPECT_FALSE(token.IsCancellationRequested());
    // Triggers the exit signal directly, without ending the test program.
    detail::FireApplicationExit();
    EXPECT_TRUE(called);
    EXPECT_TRUE(ApplicationExitToken().IsCancellationRequested());

    // Later tests in this process would otherwise start with an exit token that is already
    // cancelled. The reset provides a fresh one and does not revive the old.
    detail::ResetApplicationExit();
    EXPECT_FALSE(ApplicationExitToken().IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested()) << "tokens handed out before stay cancelled";
}
