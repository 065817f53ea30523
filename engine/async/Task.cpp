/*
 * Completes task states, wakes the coroutines that wait on them, and builds delays and combinators
 * on top. A completion first claims the state, which one caller can win, and Finish then applies
 * it on the main thread, directly or through a posted action. Finish stores the outcome and hands
 * the waiters to TaskQueue instead of resuming them itself. Only the claim flag is atomic; the
 * other fields of a shared state belong to the main thread.
 */
#include "engine/async/Task.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Log.h"

namespace Engine {
namespace detail {
namespace {

// An exception pointer can be examined only by rethrowing it. It must not be null.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RequireMainThread(const char* what) {
    if (!MainThreadQueue::IsMainThread()) {
        throw std::logic_error(std::string(what) + " runs on the main thread only.");
    }
}

}  // namespace

std::exception_ptr CheckedError(std::exception_ptr error) {
    if (!error) {
        throw std::invalid_argument("error");
    }
    return error;
}

std::exception_ptr CanceledError(CancellationToken token) {
    return std::make_exception_ptr(OperationCanceledException(std::move(token)));
}

void ThrowAlreadyCompleted() {
    throw std::logic_error("The task has already completed.");
}

// --- TaskStateBase

TaskStateBase::~TaskStateBase() {
    // Only an unobserved fault is logged; an unobserved cancellation goes silently.
    if (_status == TaskStatus::Faulted && !_observed) {
        // An exception leaving a destructor would end the process.
        try {
            Log::Exception(_error);
        } catch (...) {
        }
    }
}

bool TaskStateBase::TrySetResult() {
    // A late caller gets false and its outcome is dropped. Off the main thread, true means the
    // claim was won; the status stays Pending until the posted completion runs.
    if (!TryClaim()) {
        return false;
    }
    PublishSuccess();
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) {
        // Checked before the claim, so a bad argument leaves the task open to a later completion.
        throw std::invalid_argument("error");
    }
    if (!TryClaim()) {
        return false;
    }
    Publish(TaskStatus::Faulted, std::move(error));
    return true;
}

bool TaskStateBase::TrySetCanceled(CancellationToken token) {
    if (!TryClaim()) {
        return false;
    }
    // A cancellation is stored as an exception too, so ThrowIfFailed can rethrow both outcomes
    // alike.
    Publish(TaskStatus::Canceled, CanceledError(std::move(token)));
    return true;
}

void TaskStateBase::SetFromException(std::exception_ptr error) {
    if (!TryClaim()) {
        return;
    }
    const TaskStatus status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    Publish(status, std::move(error));
}

void TaskStateBase::CompleteFresh(TaskStatus status, std::exception_ptr error) {
    // The claim makes later TrySet* calls return false. Finish is called directly, so the state is
    // complete on return whatever the thread.
    TryClaim();
    Finish(status, std::move(error));
}

void TaskStateBase::PublishSuccess() {
    Publish(TaskStatus::RanToCompletion, nullptr);
}

void TaskStateBase::Publish(TaskStatus status, std::exception_ptr error) {
    if (MainThreadQueue::IsMainThread()) {
        Finish(status, std::move(error));
        return;
    }
    // The captured pointer keeps the state alive until the action runs, even if its handles are
    // dropped meanwhile.
    MainThreadQueue::Post([self = shared_from_this(), status, error = std::move(error)]() mutable {
        self->Finish(status, std::move(error));
    });
}

void TaskStateBase::Finish(TaskStatus status, std::exception_ptr error) {
    // Status and error are set before the waiters are scheduled, since a resumed waiter reads
    // both.
    _status = status;
    _error = std::move(error);
    if (_status == TaskStatus::Faulted && _forgotten && !_observed) {
        // Marked observed so that the destructor does not log the same fault again.
        _observed = true;
        Log::Exception(_error);
    }
    TaskQueue::ScheduleAll(_waiters);
}

void TaskStateBase::AddWaiter(TaskWaiter& waiter) {
    // The waiters were scheduled at completion; one added afterwards would not be woken.
    if (IsCompleted()) {
        throw std::logic_error("The task has already completed.");
    }
    _waiters.PushBack(waiter);
}

void TaskStateBase::Forget() {
    _forgotten = true;
    // A fault that came before this call is logged here, a later one in Finish.
    if (_status == TaskStatus::Faulted && !_observed) {
        _observed = true;
        Log::Exception(_error);
    }
}

void TaskStateBase::ThrowIfFailed() {
    _observed = true;
    if (_status == TaskStatus::Faulted || _status == TaskStatus::Canceled) {
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::ThrowIfPending() const {
    if (!IsCompleted()) {
        throw std::logic_error("The task has not completed yet.");
    }
}

// --- promise and awaiters

TaskPromiseBase::TaskPromiseBase() {
    // Comes before the link, so a coroutine started on another thread fails without touching the
    // frame list.
    RequireMainThread("A task");
    TaskQueue::LinkFrame(_frame);
}

// The nodes are sized once and must not move: the waiter lists point into this vector.
FirstCompletedAwaiter::FirstCompletedAwaiter(std::vector<std::shared_ptr<TaskStateBase>> states)
    : _states(std::move(states)), _nodes(_states.size()) {}

FirstCompletedAwaiter::~FirstCompletedAwaiter() {
    for (auto& node : _nodes) {
        node.Unlink();
    }
}

bool FirstCompletedAwaiter::await_ready() {
    for (size_t i = 0; i < _states.size(); ++i) {
        // When several tasks are already complete, the lowest index wins.
        if (_states[i]->IsCompleted()) {
            _winner = i;
            return true;
        }
    }
    return false;
}

void FirstCompletedAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    for (size_t i = 0; i < _states.size(); ++i) {
        _nodes[i].owner = this;
        _nodes[i].index = i;
        _nodes[i].run = &Fire;
        _states[i]->AddWaiter(_nodes[i]);
    }
}

void FirstCompletedAwaiter::Fire(TaskWaiter& waiter) {
    auto& node = static_cast<Node&>(waiter);
    FirstCompletedAwaiter* const owner = node.owner;
    owner->_winner = node.index;
    // Several tasks may complete before the first node fires. If node 2 fires first while node 0
    // is also scheduled, unlinking node 0 keeps the coroutine from being resumed twice.
    for (auto& other : owner->_nodes) {
        other.Unlink();
    }
    // Must stay last: the coroutine runs on past its co_await, which destroys this awaiter.
    owner->_handle.resume();
}

// --- combinators

void CheckTasks(const std::vector<Task<>>& tasks) {
    for (const auto& task : tasks) {
        if (!task.IsValid()) {
            throw std::invalid_argument("tasks");
        }
    }
}

// The tasks are awaited in turn, and failures are kept until the end so that each task is awaited
// and observed. A list of canceled, fault A, fault B ends with fault A.
Task<> WhenAllOf(std::vector<Task<>> tasks) {
    std::exception_ptr fault;
    bool canceled = false;
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (const OperationCanceledException&) {
            canceled = true;
        } catch (...) {
            if (!fault) {
                fault = std::current_exception();
            }
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    if (canceled) {
        // This is a new exception, so the token of the canceled task is not passed on.
        throw OperationCanceledException();
    }
}

namespace {

// A delay or frame wait: completed by its timer, or canceled through its token.
struct TimedState final : TaskStateBase {
    CancellationToken token;
    CancellationRegistration registration;
    // 0 when no timer is pending.
    uint64_t timerId = 0;
};

void CancelTimed(TimedState& state) {
    // If the timer's completion won the claim, there is nothing left to remove.
    if (state.TrySetCanceled(state.token)) {
        TaskTimers::Remove(std::exchange(state.timerId, 0));
    }
}

enum class TimerKind { Realtime, Frames };

// amount < 0: no timer, only the token ends it.
Task<> StartTimed(TimerKind kind, int64_t amount, const CancellationToken& token) {
    auto state = std::make_shared<TimedState>();
    state->token = token;
    if (amount >= 0) {
        // Holds the state strongly, so the wait lives on without any task handle. The winner also
        // unregisters from the token, which has nothing left to cancel.
        auto fire = [state] {
            state->timerId = 0;
            if (state->TrySetResult()) {
                state->registration.Unregister();
            }
        };
        // The amount counts frames or milliseconds, depending on the kind: 250 milliseconds become
        // 0.25 seconds.
        state->timerId =
            kind == TimerKind::Frames
                ? TaskTimers::AfterFrames(amount, std::move(fire))
                : TaskTimers::AfterSeconds(static_cast<double>(amount) / 1000.0, std::move(fire));
    }
    if (token.CanBeCanceled()) {
        // The state owns the registration, so a strong capture could keep the state alive through
        // its own callback.
        std::weak_ptr<TimedState> weak = state;
        // Cancel may come from any thread; the timer and the task state belong to the main thread.
        state->registration = token.Register([weak] {
            auto locked = weak.lock();
            if (!locked) {
                return;
            }
            if (MainThreadQueue::IsMainThread()) {
                CancelTimed(*locked);
            } else {
                // The timer may complete the state before this action runs; CancelTimed then loses
                // the claim and does nothing.
                MainThreadQueue::Post([locked] { CancelTimed(*locked); });
            }
        });
    }
    return TaskAccess::Wrap(std::move(state));
}

}  // namespace
}  // namespace detail

Task<> Task<void>::CompletedTask() {
    auto state = std::make_shared<detail::TaskStateBase>();
    state->CompleteFresh(detail::TaskStatus::RanToCompletion);
    return Task(std::move(state));
}

Task<> Task<void>::FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskStateBase>();
    state->CompleteFresh(detail::TaskStatus::Faulted, detail::CheckedError(std::move(error)));
    return Task(std::move(state));
}

Task<> Task<void>::FromCanceled(CancellationToken token) {
    auto state = std::make_shared<detail::TaskStateBase>();
    state->CompleteFresh(detail::TaskStatus::Canceled, detail::CanceledError(std::move(token)));
    return Task(std::move(state));
}

Task<> Delay(int milliseconds, CancellationToken token) {
    if (milliseconds < -1) {
        throw std::invalid_argument("milliseconds");
    }
    detail::RequireMainThread("Delay");
    // Tested before the zero case, so Delay(0) with a canceled token gives a canceled task.
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled(token);
    }
    if (milliseconds == 0) {
        return Task<>::CompletedTask();
    }
    // Only -1 arrives here as a negative amount, and it starts no timer.
    return detail::StartTimed(detail::TimerKind::Realtime, milliseconds, token);
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    detail::RequireMainThread("DelayFrames");
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled(token);
    }
    // Negative counts end here, so they do not reach StartTimed, where they would mean no timer.
    if (frames <= 0) {
        return Task<>::CompletedTask();
    }
    return detail::StartTimed(detail::TimerKind::Frames, frames, token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Checked outside the coroutine, so an empty handle throws to the caller instead of faulting
    // the returned task.
    detail::CheckTasks(tasks);
    return detail::WhenAllOf(std::move(tasks));
}

Task<Task<>> WhenAny(std::vector<Task<>> tasks) {
    // With no tasks there would be no node to wake the waiting coroutine.
    if (tasks.empty()) {
        throw std::invalid_argument("tasks");
    }
    detail::CheckTasks(tasks);
    return detail::FirstOf(std::move(tasks));
}

}  // namespace Engine
