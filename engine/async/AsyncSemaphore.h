#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Engine {

namespace detail {
struct AsyncSemaphoreState;
}

// The one-slot async lock: at most one holder at a time, waiters served first in, first out. Code
// holds it across awaits instead of a mutex. Main thread only (a token may cancel from any thread).
class AsyncSemaphore final {
public:
    // Releases the slot when it goes out of scope: auto releaser = co_await lock.LockAsync();
    class Releaser final {
    public:
        Releaser() = default;
        Releaser(Releaser&& other) noexcept : _state(std::move(other._state)) {}
        Releaser& operator=(Releaser&& other) noexcept;
        Releaser(const Releaser&) = delete;
        Releaser& operator=(const Releaser&) = delete;
        ~Releaser() { Release(); }

        void Release();

    private:
        friend class AsyncSemaphore;
        explicit Releaser(std::shared_ptr<detail::AsyncSemaphoreState> state) : _state(std::move(state)) {}
        std::shared_ptr<detail::AsyncSemaphoreState> _state;
    };

    AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    // Completes when the slot is this caller's: at once when it is free and nobody waits. A token
    // cancelled while waiting cancels the task and takes the waiter out of the line.
    Task<> WaitAsync(CancellationToken token = {});
    // Releasing a free slot is a logic_error.
    void Release();
    Task<Releaser> LockAsync(CancellationToken token = {});

    // 1 while the slot is free, else 0.
    int CurrentCount() const;

private:
    std::shared_ptr<detail::AsyncSemaphoreState> _state;
};

}  // namespace Engine
