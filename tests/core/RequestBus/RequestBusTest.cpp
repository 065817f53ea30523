/*
 * Exercises RequestBus, a static registry that keeps one handler per request type and routes both
 * Request and RequestAsync to it. Since that registry outlives a single test, the fixture empties
 * it before and after each one and gathers the log lines written meanwhile. A test registers a
 * handler, sends a request, then compares the answer or task, the exact error text and the log.
 * Calling mistakes such as a missing handler or a wrong answer type raise std::logic_error and log
 * nothing, whereas an exception thrown by a handler that answers a value is logged once and still
 * reaches the caller.
 */
#include "core/RequestBus/RequestBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::GameRequests::Gameplay {
// Carries no data, so it stands for requests that only trigger an action and expect no answer.
// FULL_NAME is the text the bus puts in its error messages, which is why HINT below has to spell
// it identically.
struct HintPanelCloseRequest : KerboStudio::Core::Messaging::IRequest {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest";
};
}  // namespace Plumwick::GameRequests::Gameplay

namespace {

using Engine::CancellationTokenSource;
using Engine::LogSeverity;
using Engine::OperationCanceledException;
using Engine::Task;
using Engine::TaskCompletionSource;
using KerboStudio::Core::Messaging::IRequest;
using KerboStudio::Core::Messaging::RequestBus;
using Plumwick::GameRequests::Gameplay::HintPanelCloseRequest;
using Plumwick::Testing::CapturingLogSink;
using VoidResponse = RequestBus::VoidResponse;

// A request with data and an int answer. It stays an aggregate, so tests can fill it in place; the
// '+' in its name must appear unchanged in error texts, as ADD repeats it.
struct AddRequest : IRequest {
    static constexpr std::string_view FULL_NAME = "Tests.Calculator+AddRequest";
    int a = 0;
    int b = 0;
};

// Keep template argument lists out of the test macros.
int AskAdd(AddRequest request = {}) {
    return RequestBus::Request<AddRequest, int>(request);
}
// The default token is one that nobody cancels, so a test that passes none gets past the
// cancellation check and reaches the handler.
Task<int> AskAddAsync(AddRequest request = {}, Engine::CancellationToken ct = {}) {
    return RequestBus::RequestAsync<AddRequest, int>(request, ct);
}

constexpr const char* HINT = "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest";
constexpr const char* ADD = "Tests.Calculator+AddRequest";

// Builds the whole expected sentence rather than a fragment, so a change of wording in the bus
// breaks these tests. The method name is a parameter because Request and RequestAsync each report
// under their own name.
std::string NoHandler(const char* method, const char* type) {
    return std::string("RequestBus --> ") + method + "() --> No handler registered for request type " + type +
           ".";
}

// Runs the call and returns the message of the std::logic_error it must raise.
template <class F>
std::string LogicErrorOf(F&& call) {
    // std::invalid_argument derives from std::logic_error, so its catch must come first; in the
    // other order a missing-argument error would pass for a logic error. An exception of another
    // type leaves this function and fails the test. Both failure paths return an empty string, so
    // the caller's text comparison fails as well.
    try {
        call();
    } catch (const std::invalid_argument& e) {
        ADD_FAILURE() << "invalid_argument: " << e.what();
        return {};
    } catch (const std::logic_error& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

class RequestBusTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps tests independent of their order. The reset afterwards also
    // drops handlers that captured locals of the finished test by reference, before another test
    // could call them.
    void SetUp() override { RequestBus::Reset(); }
    void TearDown() override { RequestBus::Reset(); }

    Plumwick::Testing::AsyncLoop loop;
    CapturingLogSink log;
};

TEST_F(RequestBusTest, SyncHandlerAnswersRequestAndRequestAsync) {
    RequestBus::Register<AddRequest, int>([](AddRequest r) { return r.a + r.b; });

    // The leading {} initialises the IRequest base of the aggregate, so 2 and 3 land in a and b
    // and the sum is 5. The extra parentheses keep the commas of the template arguments from
    // splitting the macro's arguments.
    EXPECT_EQ((RequestBus::Request<AddRequest, int>(AddRequest{{}, 2, 3})), 5);
    const Task<int> answer = RequestBus::RequestAsync<AddRequest, int>(AddRequest{{}, 4, 5});
    // A synchronous handler has already run when RequestAsync returns, so the task is finished
    // without stepping the loop. ASSERT stops the test here, because reading Result() makes sense
    // only on a completed task.
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), 9);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RequestBusTest, RequestWithoutAnswerCallsTheAction) {
    int closed = 0;
    RequestBus::Register<HintPanelCloseRequest>([&](HintPanelCloseRequest) { ++closed; });

    RequestBus::Request(HintPanelCloseRequest{});
    const Task<void> done = RequestBus::RequestAsync(HintPanelCloseRequest{});
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    // One call came through Request and one through RequestAsync, so the same action serves both
    // forms.
    EXPECT_EQ(closed, 2);
    // The action answers the empty response.
    RequestBus::Request<HintPanelCloseRequest, VoidResponse>(HintPanelCloseRequest{});
    EXPECT_EQ(closed, 3);
}

// The type alone decides whether a slot is taken: a handler with another answer type, or an async
// one, collides just like an identical one. The four lambdas cover sync and async, each with and
// without an answer.
TEST_F(RequestBusTest, SecondRegistrationOfATypeFailsWhateverItsKindAndAnswer) {
    const std::string expected =
        "RequestBus --> AddHandlerStrict() --> A handler is already registered for request type "
        "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest. Multiple registrations are prohibited. "
        "Unregister "
        "first if you intend to replace.";
    const std::vector<std::function<void()>> secondRegistrations{
        [] { RequestBus::Register<HintPanelCloseRequest>([](HintPanelCloseRequest) {}); },
        [] { RequestBus::Register<HintPanelCloseRequest, int>([](HintPanelCloseRequest) { return 1; }); },
        [] {
            RequestBus::RegisterAsync<HintPanelCloseRequest>(
                [](HintPanelCloseRequest, Engine::CancellationToken) { return Task<>::CompletedTask(); });
        },
        [] {
            RequestBus::RegisterAsync<HintPanelCloseRequest, int>(
                [](HintPanelCloseRequest, Engine::CancellationToken) { return Task<int>::FromResult(2); });
        },
    };

    int firstCalls = 0;
    RequestBus::Register<HintPanelCloseRequest>([&](HintPanelCloseRequest) { ++firstCalls; });
    // After every refused registration the first handler must still be in place and answer. On the
    // pass with i = 0 the count is 1, and on the last pass, i = 3, it is 4.
    for (size_t i = 0; i < secondRegistrations.size(); ++i) {
        EXPECT_EQ(LogicErrorOf(secondRegistrations[i]), expected) << i;
        RequestBus::Request(HintPanelCloseRequest{});
        EXPECT_EQ(firstCalls, static_cast<int>(i) + 1);
        // A failed registration leaves no trace under the other answer type either.
        EXPECT_EQ(
            LogicErrorOf([] { RequestBus::Request<HintPanelCloseRequest, int>(HintPanelCloseRequest{}); }),
            std::string("RequestBus --> Request() --> Handler registered for ") + HINT +
                " is not sync (or response type mismatch).");
    }
    EXPECT_TRUE(log.Entries().empty());
}

// The second Unregister returns false because the first already removed the handler; a type that
// was never registered gives the same false rather than an error. Afterwards a sync handler can
// take the place of the async one, and 7 - 2 = 5 shows that the new handler answers, since the old
// one would give 14.
TEST_F(RequestBusTest, UnregisterFreesTheTypeForANewHandler) {
    RequestBus::RegisterAsync<AddRequest, int>(
        [](AddRequest r, Engine::CancellationToken) { return Task<int>::FromResult(r.a * r.b); });
    EXPECT_TRUE(RequestBus::Unregister<AddRequest>());
    EXPECT_FALSE(RequestBus::Unregister<AddRequest>());
    EXPECT_FALSE(RequestBus::Unregister<HintPanelCloseRequest>());
    EXPECT_EQ(LogicErrorOf([] { (void)RequestBus::RequestAsync<AddRequest, int>(AddRequest{}); }),
              NoHandler("RequestAsync", ADD));

    RequestBus::Register<AddRequest, int>([](AddRequest r) { return r.a - r.b; });
    EXPECT_EQ((RequestBus::Request<AddRequest, int>(AddRequest{{}, 7, 2})), 5);
}

TEST_F(RequestBusTest, RequestWithoutHandlerFailsWithoutLogging) {
    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request(HintPanelCloseRequest{}); }), NoHandler("Request", HINT));
    // The cast to void discards the returned task on purpose; the error comes out of the call
    // itself, so no task is ever handed over.
    EXPECT_EQ(LogicErrorOf([] { (void)RequestBus::RequestAsync(HintPanelCloseRequest{}); }),
              NoHandler("RequestAsync", HINT));
    EXPECT_TRUE(log.Entries().empty());
}

// Request does not wait for an async handler, not even for one whose task is already complete. It
// refuses by the kind of handler, with the same text it uses for a wrong answer type.
TEST_F(RequestBusTest, RequestOfAnAsyncHandlerIsNotSync) {
    RequestBus::RegisterAsync<AddRequest, int>(
        [](AddRequest, Engine::CancellationToken) { return Task<int>::FromResult(1); });
    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request<AddRequest, int>(AddRequest{}); }),
              std::string("RequestBus --> Request() --> Handler registered for ") + ADD +
                  " is not sync (or response type mismatch).");
    EXPECT_TRUE(log.Entries().empty());
}

// The answer type must match exactly: int is not widened to long. Request and RequestAsync word
// this error differently, because RequestAsync accepts either kind of handler and only the answer
// type can be wrong.
TEST_F(RequestBusTest, RequestWithAnotherAnswerTypeFails) {
    RequestBus::Register<AddRequest, int>([](AddRequest r) { return r.a + r.b; });
    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request<AddRequest, long>(AddRequest{}); }),
              std::string("RequestBus --> Request() --> Handler registered for ") + ADD +
                  " is not sync (or response type mismatch).");
    EXPECT_EQ(LogicErrorOf([] { (void)RequestBus::RequestAsync<AddRequest, long>(AddRequest{}); }),
              std::string("RequestBus --> RequestAsync() --> Handler registered for ") + ADD +
                  " has incompatible response type.");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RequestBusTest, SyncHandlerErrorIsLoggedOnceAndReachesTheCaller) {
    RequestBus::Register<AddRequest, int>([](AddRequest) -> int { throw std::runtime_error("boom"); });

    EXPECT_THROW(
        {
            try {
                AskAdd();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "boom");
                // Rethrown so that the surrounding EXPECT_THROW still sees the exception; the
                // inner catch exists only to check its text.
                throw;
            }
        },
        std::runtime_error);
    // Comparing the whole list proves that there is exactly one error line, not merely that a
    // matching one exists.
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              std::vector<std::string>{"RequestBus --> Request() --> std::runtime_error: boom"});

    // RequestAsync raises it to its caller too, not inside a task.
    log.Clear();
    EXPECT_THROW((void)AskAddAsync(), std::runtime_error);
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              std::vector<std::string>{"RequestBus --> RequestAsync() --> std::runtime_error: boom"});
}

// The token is checked before dispatch for both kinds of handler, and the cancellation is thrown
// from the call instead of returned as a cancelled task. Cancelling is not treated as an error, so
// the log stays empty.
TEST_F(RequestBusTest, CancelledTokenStopsTheRequestBeforeAnyHandlerRuns) {
    int calls = 0;
    RequestBus::Register<AddRequest, int>([&](AddRequest) { return ++calls; });
    RequestBus::RegisterAsync<HintPanelCloseRequest>([&](HintPanelCloseRequest, Engine::CancellationToken) {
        ++calls;
        return Task<>::CompletedTask();
    });
    CancellationTokenSource source;
    source.Cancel();

    EXPECT_THROW((void)AskAddAsync(AddRequest{}, source.Token()), OperationCanceledException);
    EXPECT_THROW((void)RequestBus::RequestAsync(HintPanelCloseRequest{}, source.Token()),
                 OperationCanceledException);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RequestBusTest, AsyncHandlerGetsTheTokenAndItsTaskIsReturned) {
    TaskCompletionSource<int> pending;
    Engine::CancellationToken seen;
    RequestBus::RegisterAsync<AddRequest, int>([&](AddRequest, Engine::CancellationToken ct) {
        seen = ct;
        return pending.GetTask();
    });
    CancellationTokenSource source;

    const Task<int> answer = RequestBus::RequestAsync<AddRequest, int>(AddRequest{}, source.Token());
    // Equality here means the same task, not an equal result: the bus hands the handler's own task
    // through for requests with an answer. That is why the later exception shows up in answer at
    // once, without a loop step.
    EXPECT_TRUE(answer == pending.GetTask());
    EXPECT_TRUE(seen == source.Token());

    // A later fault belongs to whoever waits for the task; the bus does not see it.
    pending.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(answer.IsFaulted());
    EXPECT_THROW(answer.Result(), std::runtime_error);
    EXPECT_TRUE(log.Entries().empty());
}

// A default-constructed Task<int> stands for no task at all. The bus raises the error itself, but
// it takes the same path as a handler's exception, so the log line repeats the prefix: once from
// the logging and once from the message it quotes.
TEST_F(RequestBusTest, AsyncHandlerReturningNoTaskIsAnInvalidOperationLoggedOnce) {
    RequestBus::RegisterAsync<AddRequest, int>(
        [](AddRequest, Engine::CancellationToken) { return Task<int>(); });

    const std::string message = "RequestBus --> Invoke() --> Async handler returned null Task.";
    EXPECT_EQ(LogicErrorOf([] { (void)RequestBus::RequestAsync<AddRequest, int>(AddRequest{}); }), message);
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              std::vector<std::string>{"RequestBus --> Invoke() --> std::logic_error: " + message});
}

// The handler throws before it returns a task, so there is nothing to carry the error and it goes
// straight to the caller. The log names Invoke(), not RequestAsync() as for a sync handler.
TEST_F(RequestBusTest, AsyncHandlerErrorWhileCalledIsLoggedAsInvoke) {
    RequestBus::RegisterAsync<AddRequest, int>(
        [](AddRequest, Engine::CancellationToken) -> Task<int> { throw std::runtime_error("not now"); });

    EXPECT_THROW((void)AskAddAsync(), std::runtime_error);
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              std::vector<std::string>{"RequestBus --> Invoke() --> std::runtime_error: not now"});
}

// Without an answer type the same mistake behaves differently: the call returns normally and the
// error sits in the task, unlogged. A caller that ignores the returned task therefore learns
// nothing of it.
TEST_F(RequestBusTest, AsyncHandlerWithoutAnswerReturningNoTaskFailsTheTaskSilently) {
    RequestBus::RegisterAsync<HintPanelCloseRequest>(
        [](HintPanelCloseRequest, Engine::CancellationToken) { return Task<>(); });

    const Task<void> done = RequestBus::RequestAsync(HintPanelCloseRequest{});
    ASSERT_TRUE(done.IsFaulted());
    EXPECT_THROW(done.Result(), std::logic_error);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RequestBusTest, AsyncHandlerWithoutAnswerCompletesWhenItsTaskDoes) {
    TaskCompletionSource<void> pending;
    RequestBus::RegisterAsync<HintPanelCloseRequest>(
        [&](HintPanelCloseRequest, Engine::CancellationToken) { return pending.GetTask(); });

    const Task<void> done = RequestBus::RequestAsync(HintPanelCloseRequest{});
    EXPECT_FALSE(done.IsCompleted());
    pending.SetResult();
    // SetResult alone is not relied on to finish the request's task; one loop step lets the code
    // waiting on pending run first.
    Plumwick::Testing::AsyncLoop::Step();
    EXPECT_TRUE(done.IsCompletedSuccessfully());

    // A handler that fails inside its task fails the request's task, and the bus logs nothing.
    RequestBus::Unregister<HintPanelCloseRequest>();
    // This lambda contains no co_await or co_return, so it throws while being called. The form
    // without an answer still turns that into a faulted task, where the form with an int answer
    // throws to the caller and logs.
    RequestBus::RegisterAsync<HintPanelCloseRequest>(
        [](HintPanelCloseRequest, Engine::CancellationToken) -> Task<> {
            throw std::runtime_error("inside");
        });
    const Task<void> failed = RequestBus::RequestAsync(HintPanelCloseRequest{});
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RequestBusTest, ResetLeavesNoTypeRegistered) {
    RequestBus::Register<AddRequest, int>([](AddRequest) { return 1; });
    RequestBus::RegisterAsync<HintPanelCloseRequest>(
        [](HintPanelCloseRequest, Engine::CancellationToken) { return Task<>::CompletedTask(); });

    RequestBus::Reset();

    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request<AddRequest, int>(AddRequest{}); }),
              NoHandler("Request", ADD));
    EXPECT_EQ(LogicErrorOf([] { (void)RequestBus::RequestAsync(HintPanelCloseRequest{}); }),
              NoHandler("RequestAsync", HINT));
    EXPECT_FALSE(RequestBus::Unregister<AddRequest>());

    // The start-up hook empties the bus the same way.
    RequestBus::Register<AddRequest, int>([](AddRequest) { return 1; });
    RequestBus::OnSubsystemRegistration();
    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request<AddRequest, int>(AddRequest{}); }),
              NoHandler("Request", ADD));
}

// A null handler is refused before the type is entered, in all four registration forms. The final
// Unregister returning false proves that none of them left an empty entry behind.
TEST_F(RequestBusTest, MissingHandlerIsAMissingArgumentAndRegistersNothing) {
    const std::vector<std::function<void()>> registrations{
        [] { RequestBus::Register<AddRequest, int>(nullptr); },
        [] { RequestBus::Register<AddRequest>(nullptr); },
        [] { RequestBus::RegisterAsync<AddRequest, int>(nullptr); },
        [] { RequestBus::RegisterAsync<AddRequest>(nullptr); },
    };
    for (const auto& registration : registrations) {
        try {
            registration();
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& e) {
            // Only the parameter name in quotes is checked, so the rest of the message may change
            // freely.
            EXPECT_NE(std::string(e.what()).find("'handler'"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(RequestBus::Unregister<AddRequest>());
    EXPECT_TRUE(log.Entries().empty());
}

// A panel that closes on request unregisters its handler while that handler runs.
TEST_F(RequestBusTest, HandlerMayUnregisterItsOwnTypeWhileItRuns) {
    // The shared pointer makes the handler's lifetime matter. Once the test resets its own copy,
    // the number lives only as long as the closure, which reads it after unregistering itself. The
    // bus must therefore keep the running handler alive until it returns; then the answer is 40 +
    // 2 = 42, and the next request finds no handler.
    auto captured = std::make_shared<int>(40);
    RequestBus::Register<AddRequest, int>([captured](AddRequest r) {
        RequestBus::Unregister<AddRequest>();
        return *captured + r.a;
    });
    captured.reset();

    EXPECT_EQ((RequestBus::Request<AddRequest, int>(AddRequest{{}, 2, 0})), 42);
    EXPECT_EQ(LogicErrorOf([] { RequestBus::Request<AddRequest, int>(AddRequest{}); }),
              NoHandler("Request", ADD));
}

}  // namespace
