/*
 * Hands a single slot from holder to holder in arrival order, completing a task for each waiter
 * whose turn comes. The slot and the line live in a shared state, which a Releaser or a suspended
 * LockAsync can keep beyond the semaphore itself. WaitAsync takes a free slot or queues a waiter,
 * Release passes the slot on, and a cancelled token removes its waiter by id. The state has no
 * lock, so cancels from other threads are posted to the main thread.
 */
#include "engine/async/AsyncSemaphore.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/async/MainThreadQueue.h"

namespace Engine {
namespace detail {

struct AsyncSemaphoreState final {
    struct Waiter {
        uint64_t id = 0;
        TaskCompletionSource<> source;
        CancellationToken token;
        CancellationRegistration registration;
    };

    bool free = true;
    uint64_t nextId = 1;
    std::deque<Waiter> waiters;

    // With B and C waiting, a release pops B and completes its task while free stays false; C
    // remains first in line. The slot becomes free when no waiter accepts it.
    void Release() {
        if (free) {
            throw std::logic_error("AsyncSemaphore::Release: the semaphore is not held.");
        }
        // The slot passes straight to the first waiter, so nobody can overtake the line.
        while (!waiters.empty()) {
            Waiter next = std::move(waiters.front());
            waiters.pop_front();
            // May wait for a cancel callback running on another thread; that callback just posts
            // and returns, so this cannot deadlock. A cancel already posted finds no such id later
            // and does nothing.
            next.registration.Unregister();
            if (next.source.TrySetResult()) {
                return;
            }
        }
        free = true;
    }

    void CancelWaiter(uint64_t id) {
        const auto it =
            std::find_if(waiters.begin(), waiters.end(), [id](const Waiter& w) { return w.id == id; });
        if (it == waiters.end()) {
            return;
        }
        Waiter canceled = std::move(*it);
        waiters.erase(it);
        canceled.source.TrySetCanceled(canceled.token);
    }
};

}  // namespace detail

AsyncSemaphore::Releaser& AsyncSemaphore::Releaser::operator=(Releaser&& other) noexcept {
    if (this != &other) {
        // Gives back the slot held so far before taking over the other one.
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

void AsyncSemaphore::Releaser::Release() {
    // Moving the pointer out first makes a second Release, or the destructor after it, a no-op.
    if (auto state = std::move(_state)) {
        state->Release();
    }
}

AsyncSemaphore::AsyncSemaphore() : _state(std::make_shared<detail::AsyncSemaphoreState>()) {}

AsyncSemaphore::~AsyncSemaphore() {
    // Waiters stay pending, as nobody can release to them any more; their registrations go now.
    for (auto& waiter : _state->waiters) {
        waiter.registration.Unregister();
    }
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled(token);
    }
    auto& state = *_state;
    if (state.free && state.waiters.empty()) {
        state.free = false;
        return Task<>::CompletedTask();
    }
    const uint64_t id = state.nextId++;
    state.waiters.push_back({id, {}, token, {}});
    // Taken before Register, which may run the cancel at once and remove this waiter from the
    // line.
    auto task = state.waiters.back().source.GetTask();
    if (token.CanBeCanceled()) {
        // Weak, because a strong pointer would close a cycle: state, waiter, token, callback and
        // back to the state.
        std::weak_ptr<detail::AsyncSemaphoreState> weak = _state;
        auto registration = token.Register([weak, id] {
            const auto cancel = [weak, id] {
                if (auto locked = weak.lock()) {
                    locked->CancelWaiter(id);
                }
            };
            if (MainThreadQueue::IsMainThread()) {
                cancel();
            } else {
                // If the slot is passed to this waiter before the post is drained, the grant
                // stands and the cancel has no effect.
                MainThreadQueue::Post(cancel);
            }
        });
        // Register may have run the callback at once and removed the waiter already.
        const auto it =
            std::find_if(state.waiters.begin(), state.waiters.end(),
                         [id](const detail::AsyncSemaphoreState::Waiter& w) { return w.id == id; });
        if (it != state.waiters.end()) {
            it->registration = std::move(registration);
        }
    }
    return task;
}

void AsyncSemaphore::Release() {
    _state->Release();
}

Task<AsyncSemaphore::Releaser> AsyncSemaphore::LockAsync(CancellationToken token) {
    // The state, not this: the frame may outlive a semaphore destroyed while it waits.
    auto state = _state;
    // A cancelled wait throws here, before a Releaser exists, so a slot that was not obtained is
    // not released.
    co_await WaitAsync(std::move(token));
    co_return Releaser(std::move(state));
}

int AsyncSemaphore::CurrentCount() const {
    return _state->free ? 1 : 0;
}

}  // namespace Engine
