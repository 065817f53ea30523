#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class Routine;

// What a routine waits for when it yields (co_yield Wait::Seconds(1.0f)).
namespace Wait {
enum class Kind { NextFrame, Frames, Seconds, Realtime, EndOfFrame, FixedUpdate, Until };
struct Instruction {
    Kind kind = Kind::NextFrame;
    double amount = 0;
    std::function<bool()> predicate;
};
inline Instruction NextFrame() {
    return {Kind::NextFrame, 0, {}};
}
inline Instruction Frames(int frames) {
    return {Kind::Frames, static_cast<double>(frames), {}};
}
// Scaled game time: frozen while the time scale is 0.
inline Instruction Seconds(float seconds) {
    return {Kind::Seconds, seconds, {}};
}
inline Instruction Realtime(float seconds) {
    return {Kind::Realtime, seconds, {}};
}
// After the frame has been drawn.
inline Instruction EndOfFrame() {
    return {Kind::EndOfFrame, 0, {}};
}
// After the next physics step.
inline Instruction FixedUpdate() {
    return {Kind::FixedUpdate, 0, {}};
}
// Checked once a frame, from the next frame on.
inline Instruction Until(std::function<bool()> predicate) {
    return {Kind::Until, 0, std::move(predicate)};
}
inline Instruction While(std::function<bool()> predicate) {
    return {Kind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}
}  // namespace Wait

// Identifies a started routine; it can be stopped only through its host component.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend struct RoutineAccess;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

// A per-frame resumable procedure: co_yield a Wait instruction, another Routine (run nested; this
// one resumes when it ends) or a RoutineHandle (resume when that routine ends).
class Routine final {
public:
    struct promise_type {
        enum class Yielded { Wait, Nested, Handle };
        Yielded yielded = Yielded::Wait;
        Wait::Instruction wait;
        std::coroutine_handle<promise_type> nested;
        RoutineHandle other;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait::Instruction instruction) {
            yielded = Yielded::Wait;
            wait = std::move(instruction);
            return {};
        }
        std::suspend_always yield_value(Routine&& routine) {
            yielded = Yielded::Nested;
            nested = std::exchange(routine._handle, {});
            return {};
        }
        std::suspend_always yield_value(RoutineHandle handle) {
            yielded = Yielded::Handle;
            other = handle;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // A routine waits by yielding; awaiting a task would resume it outside the routine scheduler.
        // Poll instead: co_yield Wait::Until([&] { return task.IsCompleted(); }).
        template <class U>
        void await_transform(U&&) = delete;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    friend struct RoutineAccess;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

namespace detail {
// Resumes routines at their points of the frame; the frame loop calls these.
struct RoutineScheduler final {
    static RoutineHandle Start(Component& host, Routine routine);
    static void Stop(const Component& host, const RoutineHandle& handle);
    static void StopAllHostedBy(const Component& host);
    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();
    static size_t RunningCount();
    // Ends every routine without resuming it again, and starts the handle ids afresh.
    static void StopAll();
};
}  // namespace detail

}  // namespace Engine
