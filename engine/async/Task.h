#pragma once

#include <atomic>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskScheduler.h"

// Tasks on C++20 coroutines:
// - An async function (one returning Task<T> that uses co_await/co_return) starts at once and runs
//   synchronously up to its first real suspension.
// - Awaiting a completed task does not suspend. Otherwise the awaiting code resumes on the main
//   thread at TaskScheduler::RunPending.
// - The running coroutine shares the task's state with every Task handle: dropping the handles
//   neither cancels nor destroys it. A fault nobody observes is logged once and swallowed.
// - Task state is main-thread only; TaskCompletionSource may be completed from any thread.
namespace Engine {

template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

namespace detail {

enum class TaskStatus : uint8_t { Pending, RanToCompletion, Faulted, Canceled };

// std::invalid_argument for an empty exception pointer.
std::exception_ptr CheckedError(std::exception_ptr error);
std::exception_ptr CanceledError(CancellationToken token);

template <typename T>
class TaskPromise;
struct TaskAccess;

// The state shared by a task's handles, its producer and its waiters. A Task<void> holds this base,
// so any Task<T> converts to Task<void>.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Logs a fault that nobody observed.
    virtual ~TaskStateBase();

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }

    // Any thread. The first TrySet* wins; the completion itself is applied on the main thread (at
    // once when called there, else through MainThreadQueue).
    bool TrySetResult();
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled(CancellationToken token);
    // The producer's end: a cancellation exception cancels, anything else faults. Main thread.
    void SetFromException(std::exception_ptr error);
    // For a state nobody else has seen yet: completes it on the calling thread.
    void CompleteFresh(TaskStatus status, std::exception_ptr error = nullptr);

    // Main thread; the state must be pending.
    void AddWaiter(TaskWaiter& waiter);
    void Forget();
    // Marks the outcome observed and rethrows a fault or cancellation.
    void ThrowIfFailed();
    // std::logic_error while pending.
    void ThrowIfPending() const;

protected:
    bool TryClaim() { return !_claimed.exchange(true, std::memory_order_acq_rel); }
    // After a successful claim, from any thread.
    void PublishSuccess();
    void Publish(TaskStatus status, std::exception_ptr error);
    void Finish(TaskStatus status, std::exception_ptr error);

    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    bool _forgotten = false;
    std::atomic<bool> _claimed{false};
    std::exception_ptr _error;
    IntrusiveList _waiters;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename U>
    bool TrySetResult(U&& value) {
        if (!TryClaim()) {
            return false;
        }
        // Written before the completion is published; read only once the status says so.
        _value.emplace(std::forward<U>(value));
        PublishSuccess();
        return true;
    }

    template <typename U>
    void CompleteFreshWithValue(U&& value) {
        TryClaim();
        _value.emplace(std::forward<U>(value));
        Finish(TaskStatus::RanToCompletion, nullptr);
    }

    const T& Value() const { return *_value; }
    // Copies when it can, so several awaiters each get the result; a move-only result is moved
    // out to its (single) awaiter.
    T TakeValue() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_value;
        } else {
            return std::move(*_value);
        }
    }

private:
    std::optional<T> _value;
};

template <typename T>
using StateFor = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

template <typename T>
class TaskAwaiter final : public TaskWaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<StateFor<T>> state) : _state(std::move(state)) { run = &Resume; }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    // A frame destroyed while it waits takes itself off the waiter or ready list.
    ~TaskAwaiter() { Unlink(); }

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        _handle = handle;
        _state->AddWaiter(*this);
    }
    T await_resume() {
        _state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return _state->TakeValue();
        }
    }

private:
    static void Resume(TaskWaiter& waiter) { static_cast<TaskAwaiter&>(waiter)._handle.resume(); }

    std::shared_ptr<StateFor<T>> _state;
    std::coroutine_handle<> _handle;
};

// Resumes with the index of the first of the states to complete (the first complete one at once).
class FirstCompletedAwaiter final {
public:
    explicit FirstCompletedAwaiter(std::vector<std::shared_ptr<TaskStateBase>> states);
    FirstCompletedAwaiter(const FirstCompletedAwaiter&) = delete;
    FirstCompletedAwaiter& operator=(const FirstCompletedAwaiter&) = delete;
    ~FirstCompletedAwaiter();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    size_t await_resume() const { return _winner; }

private:
    struct Node final : TaskWaiter {
        FirstCompletedAwaiter* owner = nullptr;
        size_t index = 0;
    };
    static void Fire(TaskWaiter& waiter);

    std::vector<std::shared_ptr<TaskStateBase>> _states;
    std::vector<Node> _nodes;
    size_t _winner = 0;
    std::coroutine_handle<> _handle;
};

// What Task<T> and Task<void> share: the state handle and its queries.
template <typename State>
class TaskHandle {
public:
    // A default-constructed task refers to nothing; using it is a logic_error.
    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return Checked().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Checked().Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Checked().Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Checked().Status() == TaskStatus::Canceled; }
    // Fire-and-forget: a fault is logged as soon as it happens instead of when the state goes.
    void Forget() const { Checked().Forget(); }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    State& Checked() const {
        if (!_state) {
            throw std::logic_error("The task is empty.");
        }
        return *_state;
    }

    std::shared_ptr<State> _state;
};

class TaskPromiseBase {
public:
    // Tasks run on the main thread: starting one elsewhere is a logic_error.
    TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { _frame.Unlink(); }

    // Eager: the body runs inside the call up to its first suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }
    // The frame frees itself; waiters were scheduled when the result was set.
    std::suspend_never final_suspend() noexcept { return {}; }

protected:
    FrameNode _frame;
};

}  // namespace detail

template <>
class [[nodiscard]] Task<void> final : public detail::TaskHandle<detail::TaskStateBase> {
public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;

    // Rethrows the fault or cancellation; std::logic_error while the task is running.
    void Result() const {
        Checked().ThrowIfPending();
        _state->ThrowIfFailed();
    }

    detail::TaskAwaiter<void> operator co_await() const { return detail::TaskAwaiter<void>(Share()); }

    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled(CancellationToken token = {});

    friend bool operator==(const Task& a, const Task& b) { return a._state == b._state; }

private:
    template <typename>
    friend class Task;
    template <typename>
    friend class TaskCompletionSource;
    friend class detail::TaskPromise<void>;
    friend struct detail::TaskAccess;

    explicit Task(std::shared_ptr<detail::TaskStateBase> state) : TaskHandle(std::move(state)) {}
    std::shared_ptr<detail::TaskStateBase> Share() const {
        Checked();
        return _state;
    }
};

template <typename T>
class [[nodiscard]] Task final : public detail::TaskHandle<detail::TaskState<T>> {
    static_assert(!std::is_reference_v<T>, "a task's result is a value");
    using Base = detail::TaskHandle<detail::TaskState<T>>;

public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;

    // Rethrows the fault or cancellation; std::logic_error while the task is running.
    const T& Result() const {
        auto& state = this->Checked();
        state.ThrowIfPending();
        state.ThrowIfFailed();
        return state.Value();
    }

    detail::TaskAwaiter<T> operator co_await() const {
        this->Checked();
        return detail::TaskAwaiter<T>(this->_state);
    }

    // The same task, seen without its result.
    operator Task<>() const { return Task<>(this->_state); }

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->CompleteFreshWithValue(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->CompleteFresh(detail::TaskStatus::Faulted, detail::CheckedError(std::move(error)));
        return Task(std::move(state));
    }
    static Task FromCanceled(CancellationToken token = {}) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->CompleteFresh(detail::TaskStatus::Canceled, detail::CanceledError(std::move(token)));
        return Task(std::move(state));
    }

    friend bool operator==(const Task& a, const Task& b) { return a._state == b._state; }

private:
    template <typename>
    friend class TaskCompletionSource;
    friend class detail::TaskPromise<T>;
    friend struct detail::TaskAccess;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : Base(std::move(state)) {}
};

namespace detail {

struct TaskAccess final {
    template <typename T>
    static std::shared_ptr<TaskStateBase> State(const Task<T>& task) {
        return task._state;
    }
    static Task<> Wrap(std::shared_ptr<TaskStateBase> state) { return Task<>(std::move(state)); }
};

template <typename T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() {
        _frame.handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(_state);
    }
    template <typename U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { _state->TrySetResult(std::forward<U>(value)); }
    void unhandled_exception() { _state->SetFromException(std::current_exception()); }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<> get_return_object() {
        _frame.handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<>(_state);
    }
    void return_void() { _state->TrySetResult(); }
    void unhandled_exception() { _state->SetFromException(std::current_exception()); }

private:
    std::shared_ptr<TaskStateBase> _state = std::make_shared<TaskStateBase>();
};

[[noreturn]] void ThrowAlreadyCompleted();

}  // namespace detail

// The producer side of a task that no coroutine drives (callbacks, other threads). Copies share the
// same task. Completing it off the main thread posts the completion to MainThreadQueue.
template <typename T>
class TaskCompletionSource final {
public:
    TaskCompletionSource() = default;

    Task<T> GetTask() const { return Task<T>(_state); }

    template <typename U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) bool TrySetResult(U&& value) const {
        return _state->TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() const requires std::is_void_v<T> { return _state->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) {
            throw std::invalid_argument("error");
        }
        return _state->TrySetException(std::move(error));
    }
    bool TrySetCanceled(CancellationToken token = {}) const {
        return _state->TrySetCanceled(std::move(token));
    }

    // These throw std::logic_error when the task already has an outcome.
    template <typename U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) void SetResult(U&& value) const {
        if (!TrySetResult(std::forward<U>(value))) {
            detail::ThrowAlreadyCompleted();
        }
    }
    void SetResult() const requires std::is_void_v<T> {
        if (!TrySetResult()) {
            detail::ThrowAlreadyCompleted();
        }
    }
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(std::move(error))) {
            detail::ThrowAlreadyCompleted();
        }
    }
    void SetCanceled(CancellationToken token = {}) const {
        if (!TrySetCanceled(std::move(token))) {
            detail::ThrowAlreadyCompleted();
        }
    }

private:
    std::shared_ptr<detail::StateFor<T>> _state = std::make_shared<detail::StateFor<T>>();
};

// Completes after this many milliseconds of real time (Time::RealtimeSinceStartupAsDouble, which
// keeps running at time scale 0), at the task step of the first frame that reaches it. 0 completes
// at once, -1 never (until the token cancels); anything below -1 is std::invalid_argument.
Task<> Delay(int milliseconds, CancellationToken token = {});
// Completes at the next frame's task step, even when awaited inside this frame's task step.
Task<> NextFrame(CancellationToken token = {});
// Completes at the task step of the frame that many frames on; 0 or less completes at once.
Task<> DelayFrames(int frames, CancellationToken token = {});

// Completes once every task has: faulted with the first fault in list order when any faulted, else
// canceled when any was canceled. An empty list completes at once.
Task<> WhenAll(std::vector<Task<>> tasks);
// Completes the first task of the list to finish; its outcome is not observed, await it for that.
// An empty list is std::invalid_argument.
Task<Task<>> WhenAny(std::vector<Task<>> tasks);

namespace detail {
void CheckTasks(const std::vector<Task<>>& tasks);
Task<> WhenAllOf(std::vector<Task<>> tasks);

template <typename T>
Task<std::vector<T>> WhenAllResults(std::vector<Task<T>> tasks) {
    co_await WhenAllOf(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

template <typename T>
Task<Task<T>> FirstOf(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(TaskAccess::State(task));
    }
    const size_t winner = co_await FirstCompletedAwaiter(std::move(states));
    co_return tasks[winner];
}
}  // namespace detail

// The results in list order, once every task has succeeded; faults and cancels as WhenAll above.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::CheckTasks(std::vector<Task<>>(tasks.begin(), tasks.end()));
    return detail::WhenAllResults(std::move(tasks));
}

template <typename T>
requires(!std::is_void_v<T>) Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("tasks");
    }
    detail::CheckTasks(std::vector<Task<>>(tasks.begin(), tasks.end()));
    return detail::FirstOf(std::move(tasks));
}

}  // namespace Engine
