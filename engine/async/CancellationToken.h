#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

namespace detail {
struct CancellationState;
}

// Removes its callback from the token when destroyed. After Unregister returns the callback is not
// running on another thread (a callback may unregister itself).
class CancellationRegistration final {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    void Unregister();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

// A view of a CancellationTokenSource; cheap to copy. The default token is the empty token, which is
// never cancelled.
class CancellationToken final {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Runs the callback on the cancelling thread; at once, on this thread, when already cancelled.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;
    void ThrowIfCancellationRequested() const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

// Owns a cancellation. Destroying it disposes it: its links to other tokens and its timer are
// dropped, callbacks not yet run are released, and tokens already handed out stay as they are.
class CancellationTokenSource final {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // Any thread; callbacks run on this thread, in the order they were registered.
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    // Cancels once this many milliseconds of real time have passed (checked once a frame, at the
    // task step); a later call replaces the earlier deadline, -1 removes it, 0 cancels at once.
    void CancelAfter(int milliseconds);

    // Cancelled when either token is.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);

private:
    void Dispose();

    std::shared_ptr<detail::CancellationState> _state;
};

// What an awaited operation throws when it was cancelled; a task that ends with it is canceled, not
// faulted.
class OperationCanceledException final : public std::exception {
public:
    OperationCanceledException() : OperationCanceledException(CancellationToken{}) {}
    explicit OperationCanceledException(CancellationToken token);
    OperationCanceledException(std::string message, CancellationToken token);

    const char* what() const noexcept override { return _message.c_str(); }
    const CancellationToken& Token() const noexcept { return _token; }

private:
    std::string _message;
    CancellationToken _token;
};

// A time limit ran out. Kept apart from OperationCanceledException so that callers can tell a
// timeout from their own cancel.
class TimeoutException final : public std::exception {
public:
    TimeoutException() : TimeoutException("The operation has timed out.") {}
    explicit TimeoutException(std::string message) : _message(std::move(message)) {}

    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

// Cancelled when the application exits, after the quit callbacks and the final drain.
CancellationToken ApplicationExitToken();

namespace detail {
// The quit flow fires it; tests reset it to a fresh, uncancelled source.
void FireApplicationExit();
void ResetApplicationExit();
}  // namespace detail

}  // namespace Engine
