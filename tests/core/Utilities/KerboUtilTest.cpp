/*
 * Exercises two ways of turning a callback-style API into an awaitable task, one completing where
 * the callback is called and one completing through the main-thread queue, plus the cut from
 * product name to short name. In most conversion tests the registration function stores the
 * callback it is handed, so the test chooses when and on which thread it fires. The task is then
 * inspected before and after a loop step.
 */
#include "core/Utilities/KerboUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/async/Task.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::LogSeverity;
using Engine::Task;
using Kerbo::Utils::KerboUtil;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;

class KerboUtilTest : public ::testing::Test {
protected:
    // Overrides are shared beyond the fixture, so a product name set by one test would still be
    // seen by the next.
    void TearDown() override { Engine::Settings::ClearOverrides(); }

    AsyncLoop loop;
    CapturingLogSink log;
};

TEST_F(KerboUtilTest, ShortGameNameDropsBlanksAndKeepsFiveCharacters) {
    // Reads the name before the loop below sets an override, so it has to stay first.
    EXPECT_EQ(KerboUtil::GetShortenedAndCleanedGameName(), "Plumw");

    struct Case {
        const char* productName;
        const char* shortName;
    };
    // Blanks go before the cut: "My Game Name" becomes "MyGameName", then "MyGam". The cut counts
    // characters, not bytes: "Größe" is five characters but seven bytes in UTF-8.
    const Case cases[] = {
        {"My Game Name", "MyGam"}, {"Tiny", "Tiny"},        {" A B ", "AB"},
        {"Hello", "Hello"},        {"Größenwahn", "Größe"},
    };
    for (const auto& c : cases) {
        Engine::Settings::Override(KerboUtil::PRODUCT_NAME_SETTING, c.productName);
        EXPECT_EQ(KerboUtil::GetShortenedAndCleanedGameName(), c.shortName) << c.productName;
    }
}

TEST_F(KerboUtilTest, ConvertToTaskCompletesWithTheFirstValueOnly) {
    KerboUtil::Callback<int> callback;
    const Task<int> task =
        KerboUtil::ConvertToTask<int>([&](KerboUtil::Callback<int> done) { callback = done; });
    // The registration function has already run when the conversion returns, while the task is
    // still pending.
    ASSERT_TRUE(callback);
    EXPECT_FALSE(task.IsCompleted());

    callback(7);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 7);

    EXPECT_THROW(callback(8), std::logic_error);
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(KerboUtilTest, ConvertToTaskCompletesAtOnceWhenTheCallbackRunsInsideRegistration) {
    const Task<std::string> task =
        KerboUtil::ConvertToTask<std::string>([](KerboUtil::Callback<std::string> done) { done("ready"); });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), "ready");
}

TEST_F(KerboUtilTest, RegistrationErrorReachesTheCaller) {
    const auto failing = [](KerboUtil::Callback<int>) { throw std::runtime_error("sdk down"); };
    EXPECT_THROW((void)KerboUtil::ConvertToTask<int>(failing), std::runtime_error);
    EXPECT_THROW((void)KerboUtil::ConvertToTaskOnMainThread<int>(failing), std::runtime_error);
}

TEST_F(KerboUtilTest, ConvertToTaskOnMainThreadCompletesDuringTheNextFrame) {
    KerboUtil::Callback<int> callback;
    const Task<int> task =
        KerboUtil::ConvertToTaskOnMainThread<int>([&](KerboUtil::Callback<int> done) { callback = done; });

    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    int seen = 0;
    // The closure needs a name: the coroutine reads its captures through it after resuming, and a
    // temporary would be gone by then.
    const auto waiter = [&]() -> Task<> {
        seen = co_await task;
        resumedOn = std::this_thread::get_id();
    };
    const Task<> waiting = waiter();

    std::thread sdkThread([&] { callback(42); });
    // Joining first proves that the callback has finished, so a task that is still pending means
    // the value was queued.
    sdkThread.join();
    EXPECT_FALSE(task.IsCompleted());

    AsyncLoop::Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(KerboUtilTest, SecondCompletionOnMainThreadFailsInsideTheDrain) {
    KerboUtil::Callback<int> callback;
    const Task<int> task =
        KerboUtil::ConvertToTaskOnMainThread<int>([&](KerboUtil::Callback<int> done) { callback = done; });

    // Queuing never fails; the second completion is the queue's error, not the caller's.
    EXPECT_NO_THROW(callback(1));
    EXPECT_NO_THROW(callback(2));
    AsyncLoop::Step();

    EXPECT_EQ(task.Result(), 1);
    // The drain turns the exception into one log entry instead of letting it out of the step.
    const auto errors = log.Lines(LogSeverity::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("std::logic_error"), std::string::npos) << errors[0];
}

}  // namespace
