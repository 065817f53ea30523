/*
 * Checks a coroutine semaphore that starts with one free slot and allows no more than one. A
 * caller either takes the slot at once or joins a line served in order, and a release hands the
 * slot to the first waiter still in it. Locking returns a scoped releaser, so leaving the
 * coroutine frees the slot, by exception too. Cancelled waiters drop out without using it up.
 */
#include "engine/async/AsyncSemaphore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::AsyncLoop;

namespace {

class AsyncSemaphoreTest : public ::testing::Test {
protected:
    // The loop is declared first, so it outlives the semaphore.
    AsyncLoop loop;
    AsyncSemaphore semaphore;
};

// Holds the lock across a frame, recording when it enters and leaves.
Task<> Critical(AsyncSemaphore* lock, std::string name, std::vector<std::string>* trace) {
    // The releaser must keep a name: a discarded result would be destroyed at the end of this
    // statement and free the slot before the critical part. The lock and trace are pointers and
    // must outlive the coroutine, while the name is copied into its frame.
    auto releaser = co_await lock->LockAsync();
    trace->push_back(name + " in");
    co_await NextFrame();
    trace->push_back(name + " out");
}

// Fails one frame after taking the lock, so unwinding, not a normal return, has to destroy the
// releaser.
Task<> FailInside(AsyncSemaphore* lock) {
    auto releaser = co_await lock->LockAsync();
    co_await NextFrame();
    throw std::runtime_error("failed while holding the lock");
}

}  // namespace

TEST_F(AsyncSemaphoreTest, FreeSlotIsTakenAtOnceAndPassedOnByRelease) {
    auto first = semaphore.WaitAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    auto second = semaphore.WaitAsync();
    EXPECT_FALSE(second.IsCompleted());

    semaphore.Release();
    EXPECT_TRUE(second.IsCompletedSuccessfully()) << "the slot goes straight to the waiter";
    // The count stays at 0 during the hand-over, so a newcomer cannot slip in ahead of the waiter.
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    semaphore.Release();
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    // The count is already at its limit of 1, so one more release is an error.
    EXPECT_THROW(semaphore.Release(), std::logic_error);
}

TEST_F(AsyncSemaphoreTest, WaitersAreServedFirstInFirstOut) {
    std::vector<std::string> trace;
    std::vector<Task<>> tasks;
    for (const char* name : {"a", "b", "c", "d"}) {
        tasks.push_back(Critical(&semaphore, name, &trace));
    }
    // Four tasks write two entries each, which makes 8; the limit of 20 steps stops the test from
    // hanging.
    ASSERT_TRUE(AsyncLoop::StepUntil([&] { return trace.size() == 8; }, 20));
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out", "d in", "d out"}));
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(AsyncSemaphoreTest, ReleaserFreesTheSlotWhenTheHolderFaults) {
    Plumwick::Testing::CapturingLogSink log;
    auto failing = FailInside(&semaphore);
    std::vector<std::string> trace;
    // Queues while the failing task still holds the slot, so it can enter only if the fault frees
    // it.
    auto next = Critical(&semaphore, "next", &trace);
    AsyncLoop::Steps(3);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(trace, (std::vector<std::string>{"next in", "next out"}));
}

TEST_F(AsyncSemaphoreTest, CancelledWaiterLeavesTheLineAndNeverGetsTheSlot) {
    CancellationTokenSource cancel;
    auto holder = semaphore.WaitAsync();
    auto canceled = semaphore.WaitAsync(cancel.Token());
    auto after = semaphore.WaitAsync();

    cancel.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    // The cancelled waiter was ahead in line, yet this release must reach the one behind it.
    semaphore.Release();
    EXPECT_TRUE(after.IsCompletedSuccessfully());
    semaphore.Release();
    // A final count of 1 shows that no slot was lost to the cancelled waiter.
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(AsyncSemaphoreTest, AlreadyCancelledTokenDoesNotTouchTheSlot) {
    CancellationTokenSource cancel;
    cancel.Cancel();
    // The slot is free, but a token that is already cancelled takes precedence over it.
    EXPECT_TRUE(semaphore.WaitAsync(cancel.Token()).IsCanceled());
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    EXPECT_TRUE(semaphore.LockAsync(cancel.Token()).IsCanceled());
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(AsyncSemaphoreTest, CancelFromAnotherThreadTakesTheWaiterOutOnTheMainThread) {
    CancellationTokenSource cancel;
    auto holder = semaphore.WaitAsync();
    auto canceled = semaphore.WaitAsync(cancel.Token());
    std::thread([&] { cancel.Cancel(); }).join();
    // The worker's cancel is only a request at this point; the waiter is completed by the next
    // step of the main loop.
    EXPECT_FALSE(canceled.IsCompleted());
    AsyncLoop::Step();
    EXPECT_TRUE(canceled.IsCanceled());
    semaphore.Release();
    EXPECT_EQ(semaphore.CurrentCount(), 1) << "the canceled waiter must not take the slot";
}
