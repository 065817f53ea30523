/*
 * Carries a cancel request from a source to its tokens, runs the registered callbacks, and
 * provides the timer, linked sources and application-exit source built on that. Source and tokens
 * share one CancellationState, while registrations, links and timers point at it weakly. A mutex
 * guards its lists and counters, but callbacks run and are destroyed outside it, since they may
 * come back into the same state. Cancelling happens once; disposing stops new registrations and
 * timers without changing whether the state is cancelled.
 */
#include "engine/async/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"
#include "engine/log/Log.h"

namespace Engine {
namespace detail {

struct CancellationState final : std::enable_shared_from_this<CancellationState> {
    std::mutex mutex;
    std::condition_variable callbackFinished;
    // Written under the mutex but readable without it. Because Add checks it under the same mutex,
    // a callback is either listed before the flag is set, and run by Cancel, or sees the flag and
    // is run by Register.
    std::atomic<bool> canceled{false};
    bool disposed = false;
    // Starts at 1, as 0 stands for no registration. Ids are not reused, which lets Remove wait for
    // one particular callback.
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    // The callback running now, and on which thread, so that unregistering can wait for it.
    uint64_t runningId = 0;
    std::thread::id runningThread;
    // Registrations of a linked source on its parents; the timer of CancelAfter.
    std::vector<CancellationRegistration> links;
    uint64_t timerId = 0;
    // Raised by each new deadline and by Dispose; a timer that carries an older number does
    // nothing when it fires.
    uint64_t timerGeneration = 0;

    void Cancel() {
        {
            std::lock_guard lock(mutex);
            if (canceled.load(std::memory_order_relaxed)) {
                // A second caller returns at once, possibly while the first one is still running
                // callbacks on its own thread.
                return;
            }
            canceled.store(true, std::memory_order_release);
            runningThread = std::this_thread::get_id();
        }
        // One at a time, without the lock, so a callback may register, unregister or cancel others.
        for (;;) {
            std::function<void()> callback;
            {
                std::lock_guard lock(mutex);
                if (callbacks.empty()) {
                    runningId = 0;
                    break;
                }
                // Set in the same locked step that takes the callback off the list, so Remove
                // finds it either listed or running, with no gap between.
                runningId = callbacks.front().first;
                callback = std::move(callbacks.front().second);
                callbacks.erase(callbacks.begin());
            }
            try {
                callback();
            } catch (...) {
                // A throwing callback is logged and the ones after it still run.
                Log::Exception(std::current_exception());
            }
            {
                std::lock_guard lock(mutex);
                runningId = 0;
            }
            callbackFinished.notify_all();
        }
        callbackFinished.notify_all();
    }

    // Returns 0 when the callback ran at once because the state was already cancelled.
    uint64_t Add(std::function<void()>& callback) {
        // The callback is moved from only when it is stored. On 0 it stays intact, so Register can
        // call it itself, outside this lock.
        std::lock_guard lock(mutex);
        if (canceled.load(std::memory_order_relaxed)) {
            return 0;
        }
        if (disposed) {
            // Nothing can cancel it any more; the callback would only be kept alive for nothing.
            return UINT64_MAX;
        }
        const uint64_t id = nextId++;
        callbacks.emplace_back(id, std::move(callback));
        return id;
    }

    void Remove(uint64_t id) {
        // Declared before the lock so that it is destroyed after the unlock: what the callback
        // captured may unregister from this same state, which would lock the mutex again.
        std::function<void()> removed;
        std::unique_lock lock(mutex);
        for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
            if (it->first == id) {
                removed = std::move(it->second);
                callbacks.erase(it);
                lock.unlock();
                return;
            }
        }
        // A callback that unregisters itself must not wait for its own end. Other threads wait
        // until its id is no longer the running one; before any cancel runningId is 0, and the
        // wait ends at once.
        if (runningThread != std::this_thread::get_id()) {
            callbackFinished.wait(lock, [&] { return runningId != id; });
        }
    }
};

}  // namespace detail

namespace {

bool IsCanceled(const std::shared_ptr<detail::CancellationState>& state) {
    return state && state->canceled.load(std::memory_order_acquire);
}

// The deadline check runs on the main thread; another thread's CancelAfter is handed over there.
void StartTimer(const std::shared_ptr<detail::CancellationState>& state, int milliseconds) {
    uint64_t generation = 0;
    uint64_t previousTimer = 0;
    {
        std::lock_guard lock(state->mutex);
        if (state->disposed) {
            return;
        }
        // CancelAfter(5000) followed by CancelAfter(100) moves the generation from 1 to 2: the
        // first timer is removed, and even if it still fired, its 1 would not match. With -1 the
        // generation rises as well, but no new timer is started.
        generation = ++state->timerGeneration;
        previousTimer = std::exchange(state->timerId, 0);
    }
    if (previousTimer != 0) {
        detail::TaskTimers::Remove(previousTimer);
    }
    if (milliseconds < 0) {
        return;
    }
    // The timer does not keep the state alive.
    std::weak_ptr<detail::CancellationState> weak = state;
    const uint64_t id = detail::TaskTimers::AfterSeconds(milliseconds / 1000.0, [weak, generation] {
        if (auto locked = weak.lock()) {
            {
                std::lock_guard lock(locked->mutex);
                if (locked->timerGeneration != generation || locked->disposed) {
                    return;
                }
                locked->timerId = 0;
            }
            // Called after the lock is released, because Cancel takes the same mutex.
            locked->Cancel();
        }
    });
    std::lock_guard lock(state->mutex);
    // Dispose may have run on another thread since the first locked step. The id is then not
    // stored, and the timer finds a disposed or vanished state when it fires.
    if (state->timerGeneration == generation) {
        state->timerId = id;
    }
}

}  // namespace

// --- CancellationRegistration

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the callback registered so far, which may wait for it to finish on another thread.
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Unregister();
}

void CancellationRegistration::Unregister() {
    if (_id != 0) {
        // When the state is gone its callbacks went with it, and nothing is left to remove.
        if (auto state = _state.lock()) {
            state->Remove(_id);
        }
        _id = 0;
        _state.reset();
    }
}

// --- CancellationToken

bool CancellationToken::IsCancellationRequested() const {
    return IsCanceled(_state);
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    // The empty token can't be cancelled, so the callback is dropped and the returned registration
    // does nothing.
    if (!_state) {
        return {};
    }
    const uint64_t id = _state->Add(callback);
    if (id == 0) {
        // An exception from the callback reaches the caller here, whereas Cancel logs it.
        callback();
        return {};
    }
    // The source was disposed without a cancel, so the callback will not run.
    if (id == UINT64_MAX) {
        return {};
    }
    return CancellationRegistration(_state, id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException(*this);
    }
}

// --- CancellationTokenSource

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

void CancellationTokenSource::Dispose() {
    if (!_state) {
        return;
    }
    std::vector<CancellationRegistration> links;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    uint64_t timer = 0;
    {
        // Everything is moved out under the lock and released after it. Raising the generation
        // also disarms a timer that is about to fire.
        std::lock_guard lock(_state->mutex);
        _state->disposed = true;
        links = std::move(_state->links);
        callbacks = std::move(_state->callbacks);
        timer = std::exchange(_state->timerId, 0);
        ++_state->timerGeneration;
    }
    // Released outside the lock: the links unregister from the parents, the callbacks may own
    // states whose destructors unregister from this one.
    links.clear();
    callbacks.clear();
    // On another thread the timer is left in place; it fires later without effect.
    if (timer != 0 && MainThreadQueue::IsMainThread()) {
        detail::TaskTimers::Remove(timer);
    }
    // Tokens still hold the state and keep reporting whether it was cancelled. The empty pointer
    // makes a second Dispose a no-op.
    _state.reset();
}

void CancellationTokenSource::Cancel() {
    if (!_state) {
        throw std::logic_error("The cancellation source was moved from.");
    }
    _state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return IsCanceled(_state);
}

CancellationToken CancellationTokenSource::Token() const {
    if (!_state) {
        throw std::logic_error("The cancellation source was moved from.");
    }
    return CancellationToken(_state);
}

void CancellationTokenSource::CancelAfter(int milliseconds) {
    if (!_state) {
        throw std::logic_error("The cancellation source was moved from.");
    }
    if (milliseconds < -1) {
        throw std::invalid_argument("milliseconds");
    }
    if (IsCancellationRequested()) {
        return;
    }
    // Runs the callbacks on the calling thread, without a detour through the main-thread queue.
    if (milliseconds == 0) {
        Cancel();
        return;
    }
    if (MainThreadQueue::IsMainThread()) {
        StartTimer(_state, milliseconds);
    } else {
        // From another thread the countdown starts when the main thread runs the post, not at this
        // call. If the state is gone by then, the deadline is dropped.
        std::weak_ptr<detail::CancellationState> weak = _state;
        MainThreadQueue::Post([weak, milliseconds] {
            if (auto state = weak.lock()) {
                StartTimer(state, milliseconds);
            }
        });
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                         const CancellationToken& second) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    const auto cancelLinked = [weak] {
        if (auto state = weak.lock()) {
            state->Cancel();
        }
    };
    for (const CancellationToken* parent : {&first, &second}) {
        // An already cancelled parent settles the result, so the other one is not registered.
        if (parent->IsCancellationRequested()) {
            linked.Cancel();
            break;
        }
        // Registered before the lock is taken: if the parent was cancelled since the check above,
        // cancelLinked runs right here and locks the linked state's mutex itself.
        auto registration = parent->Register(cancelLinked);
        std::lock_guard lock(linked._state->mutex);
        linked._state->links.push_back(std::move(registration));
    }
    return linked;
}

// --- exceptions

OperationCanceledException::OperationCanceledException(CancellationToken token)
    : OperationCanceledException("The operation was canceled.", std::move(token)) {}

OperationCanceledException::OperationCanceledException(std::string message, CancellationToken token)
    : _message(std::move(message)), _token(std::move(token)) {}

// --- application exit

namespace {

struct ApplicationExit {
    std::mutex mutex;
    // Shared, so a caller still using the source keeps it alive while ResetApplicationExit swaps
    // in another.
    std::shared_ptr<CancellationTokenSource> source = std::make_shared<CancellationTokenSource>();
};

ApplicationExit& Exit() {
    // Not destroyed at process exit, so late users such as static destructors can still reach it.
    static ApplicationExit* const exit = new ApplicationExit;
    return *exit;
}

std::shared_ptr<CancellationTokenSource> ExitSource() {
    auto& exit = Exit();
    std::lock_guard lock(exit.mutex);
    return exit.source;
}

}  // namespace

CancellationToken ApplicationExitToken() {
    return ExitSource()->Token();
}

namespace detail {

void FireApplicationExit() {
    // From here on ApplicationExitToken returns cancelled tokens, until ResetApplicationExit puts
    // in a new source.
    ExitSource()->Cancel();
}

void ResetApplicationExit() {
    auto fresh = std::make_shared<CancellationTokenSource>();
    auto& exit = Exit();
    // Outlives the lock below, so the old source is disposed, and its callbacks destroyed, without
    // holding the mutex. Tokens handed out earlier keep their cancelled state.
    std::shared_ptr<CancellationTokenSource> old;
    {
        std::lock_guard lock(exit.mutex);
        old = std::exchange(exit.source, std::move(fresh));
    }
}

}  // namespace detail
}  // namespace Engine
