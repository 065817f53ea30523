#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

// Where awaiting task code resumes: once a frame, at the frame loop's task step, on the main thread.
class TaskScheduler final {
public:
    // Completes the delays and frame waits that are due, then resumes continuations until none is
    // left, so a chain of completions finishes within one call.
    static void RunPending();
    // Drops every pending continuation and timer and destroys the suspended task frames without
    // running them. For engine resets between tests; never call it from inside a task.
    static void Reset();
    // Task frames that have started and not yet finished.
    static size_t LiveFrameCount();
};

namespace detail {

// Intrusive links: an awaiter sits in exactly one list at a time (the awaited task's waiters, or the
// ready list), and unlinks itself when its frame is destroyed.
struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;

    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    bool IsLinked() const { return next != nullptr; }
    void Unlink() noexcept {
        if (next != nullptr) {
            prev->next = next;
            next->prev = prev;
            prev = nullptr;
            next = nullptr;
        }
    }
};

class IntrusiveList final {
public:
    IntrusiveList() { _head.prev = _head.next = &_head; }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList() { Clear(); }

    bool Empty() const { return _head.next == &_head; }
    ListNode* Front() const { return Empty() ? nullptr : _head.next; }
    size_t Count() const {
        size_t count = 0;
        for (const ListNode* node = _head.next; node != &_head; node = node->next) {
            ++count;
        }
        return count;
    }
    void PushBack(ListNode& node) noexcept {
        node.Unlink();
        node.prev = _head.prev;
        node.next = &_head;
        _head.prev->next = &node;
        _head.prev = &node;
    }
    // Moves every node of other to the back of this list, keeping their order.
    void SpliceBack(IntrusiveList& other) noexcept {
        if (other.Empty()) {
            return;
        }
        ListNode* first = other._head.next;
        ListNode* last = other._head.prev;
        other._head.prev = other._head.next = &other._head;
        first->prev = _head.prev;
        last->next = &_head;
        _head.prev->next = first;
        _head.prev = last;
    }
    void Clear() noexcept {
        while (!Empty()) {
            _head.next->Unlink();
        }
    }

private:
    ListNode _head;
};

// Something waiting for a task: run is called at the task step once the task has completed.
struct TaskWaiter : ListNode {
    void (*run)(TaskWaiter&) = nullptr;
};

// Every started task frame, so that a reset can destroy the suspended ones.
struct FrameNode : ListNode {
    std::coroutine_handle<> handle;
};

// Main-thread internals of the task step.
struct TaskQueue final {
    static void ScheduleAll(IntrusiveList& waiters);
    static void LinkFrame(FrameNode& frame);
};

// Timers checked at the start of each RunPending; fire runs on the main thread. Main thread only.
struct TaskTimers final {
    // Due once this much real time (Time::RealtimeSinceStartupAsDouble) has passed.
    static uint64_t AfterSeconds(double seconds, std::function<void()> fire);
    // Due at the first task step of frame Time::FrameCount() + frames.
    static uint64_t AfterFrames(int64_t frames, std::function<void()> fire);
    static void Remove(uint64_t id);
};

}  // namespace detail
}  // namespace Engine
