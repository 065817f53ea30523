/*
 * Checks the queue that carries actions from any thread to the main thread. Post only stores an
 * action; it runs when the bound thread calls Drain, in post order, and a drain goes on until the
 * queue is empty or an action throws. Shutdown releases what is queued and makes later posts
 * vanish until Reopen. All tests act on the same static queue, so the order of their calls to it
 * matters.
 */
#include "engine/async/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;

namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    AsyncLoop loop;
    CapturingLogSink log;
};

}  // namespace

TEST_F(MainThreadQueueTest, RunsActionsInPostOrderAtTheDrain) {
    std::vector<int> calls;
    for (int i = 0; i < 5; ++i) {
        // Captures i by value, so each action keeps its own number until the drain.
        MainThreadQueue::Post([&calls, i] { calls.push_back(i); });
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MainThreadQueue::PendingCount(), 5u);
    MainThreadQueue::Drain();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, ActionsPostedDuringTheDrainRunInTheSameDrain) {
    std::vector<std::string> calls;
    MainThreadQueue::Post([&] {
        calls.push_back("first");
        MainThreadQueue::Post([&] { calls.push_back("posted by an action"); });
        // Joining inside the action puts the thread's post in the queue before the action returns,
        // which fixes its place after the action's own post. "second" was queued earlier and still
        // runs before both.
        std::thread([&] { MainThreadQueue::Post([&] { calls.push_back("posted by a thread"); }); }).join();
    });
    MainThreadQueue::Post([&] { calls.push_back("second"); });
    MainThreadQueue::Drain();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first", "second", "posted by an action", "posted by a thread"}));
}

TEST_F(MainThreadQueueTest, ThrowingActionEndsTheDrainAndTheRestWaitInOrder) {
    std::vector<int> calls;
    MainThreadQueue::Post([&] { calls.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("dispatch failed"); });
    MainThreadQueue::Post([&] { calls.push_back(2); });
    MainThreadQueue::Post(nullptr);  // fails at its turn, like any throwing action
    MainThreadQueue::Post([&] { calls.push_back(3); });

    // Each drain stops at a failure and consumes it: the first runs 1 and the throw, the second
    // runs 2 and the null action, the third runs 3.
    MainThreadQueue::Drain();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    const auto lines = log.Lines(LogSeverity::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("std::runtime_error: dispatch failed"), std::string::npos) << lines[0];

    MainThreadQueue::Drain();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Lines(LogSeverity::Exception).size(), 2u);
    MainThreadQueue::Drain();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, PostsFromManyThreadsEachRunOnceInEachThreadsOrder) {
    constexpr int THREADS = 4;
    constexpr int POSTS = 2000;
    // Only the draining thread appends to these vectors, so they need no lock although four
    // threads post.
    std::vector<std::vector<int>> seen(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < POSTS; ++i) {
                MainThreadQueue::Post([&seen, t, i] { seen[t].push_back(i); });
            }
        });
    }
    // Draining while the threads post: the consumer must cope with half-finished posts.
    size_t total = 0;
    // The round limit turns a lost post into a failed check instead of an endless loop; the target
    // is 4 * 2000 = 8000 actions.
    for (int round = 0; round < 100000 && total < THREADS * POSTS; ++round) {
        MainThreadQueue::Drain();
        total = 0;
        for (const auto& s : seen) {
            total += s.size();
        }
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // After the joins no post can be in progress, so this drain picks up whatever the loop left
    // behind.
    MainThreadQueue::Drain();
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(POSTS)) << "thread " << t;
        for (int i = 0; i < POSTS; ++i) {
            // Value equal to index rules out lost, repeated and reordered posts within one thread;
            // order between threads is not checked.
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
        }
    }
}

TEST_F(MainThreadQueueTest, ShutdownDiscardsQueuedActionsAndDropsLaterPosts) {
    bool ran = false;
    auto owned = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owned;
    MainThreadQueue::Post([&ran, owned] { ran = true; });
    // Leaves the queued action as the only owner, so expiry proves the action was destroyed and
    // not merely skipped.
    owned.reset();
    MainThreadQueue::Shutdown();
    EXPECT_TRUE(MainThreadQueue::IsShutDown());
    EXPECT_TRUE(watch.expired()) << "queued actions are released at shutdown";
    MainThreadQueue::Post([&] { ran = true; });
    std::thread([&] { MainThreadQueue::Post([&] { ran = true; }); }).join();
    MainThreadQueue::Drain();
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);

    MainThreadQueue::Reopen();
    EXPECT_FALSE(MainThreadQueue::IsShutDown());
    MainThreadQueue::Post([&] { ran = true; });
    MainThreadQueue::Drain();
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadQueueTest, OnlyTheBoundThreadIsMainAndMayDrain) {
    EXPECT_TRUE(MainThreadQueue::IsMainThread());
    // Both flags start at the opposite of the expected value, so a missing assignment fails the
    // test.
    bool workerIsMain = true;
    bool drainRefused = false;
    std::thread([&] {
        workerIsMain = MainThreadQueue::IsMainThread();
        try {
            MainThreadQueue::Drain();
        } catch (const std::logic_error&) {
            drainRefused = true;
        }
    }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(drainRefused);

    // Binding moves the main role to the calling thread, which takes it away from the test thread.
    std::thread([] { MainThreadQueue::BindMainThread(); }).join();
    EXPECT_FALSE(MainThreadQueue::IsMainThread());
    // Takes the role back, so it doesn't stay with a thread that has ended.
    MainThreadQueue::BindMainThread();
    EXPECT_TRUE(MainThreadQueue::IsMainThread());
}
