/*
 * Resumes awaiting coroutines and fires timers from one shared state, which holds the ready
 * waiters, the started frames and the pending timers. RunPending fires due timers, then drains the
 * ready list; ScheduleAll feeds that list, so a waiter queued by a timer callback or by another
 * continuation resumes within the same call. The lists link nodes they do not own. The state has
 * no lock and relies on main-thread use.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Sums of frame lengths carry rounding; a 500 ms delay must end on frame 30 of 1/60 s frames.
constexpr double TIME_EPSILON = 1e-6;

// byFrame selects which limit counts: frame when it is true, deadline in seconds of real time
// otherwise.
struct Timer {
    uint64_t id = 0;
    bool byFrame = false;
    double deadline = 0;
    int64_t frame = 0;
    std::function<void()> fire;
};

struct SchedulerState {
    detail::IntrusiveList ready;
    detail::IntrusiveList frames;
    std::vector<Timer> timers;
    // Starts at 1 so that id 0 can mean no timer, which Remove relies on.
    uint64_t nextTimerId = 1;
    bool running = false;
};

// Never destroyed: suspended frames stay reachable until a reset, whatever the exit order.
SchedulerState& State() {
    static SchedulerState* const state = new SchedulerState;
    return *state;
}

void RequireMainThread(const char* operation) {
    if (!MainThreadQueue::IsMainThread()) {
        throw std::logic_error(std::string("TaskScheduler::") + operation + " runs on the main thread only.");
    }
}

void FireDueTimers(SchedulerState& state) {
    if (state.timers.empty()) {
        return;
    }
    // Frame and clock are read once, so the whole batch is judged against the same moment.
    const int64_t frame = Time::FrameCount();
    const double now = Time::RealtimeSinceStartupAsDouble();
    const auto isDue = [&](const Timer& timer) {
        // With a deadline of 10.5, a clock reading of 10.4999995 already counts as due, because
        // adding the epsilon gives 10.5000005.
        return timer.byFrame ? frame >= timer.frame : now + TIME_EPSILON >= timer.deadline;
    };
    if (std::none_of(state.timers.begin(), state.timers.end(), isDue)) {
        return;
    }
    // Due timers leave the shared vector before a callback runs, so a callback may add or remove
    // timers without disturbing this loop. A timer added by a callback waits for the next
    // RunPending, even with a delay of zero.
    std::vector<Timer> due;
    for (auto it = state.timers.begin(); it != state.timers.end();) {
        if (isDue(*it)) {
            due.push_back(std::move(*it));
            it = state.timers.erase(it);
        } else {
            ++it;
        }
    }
    // Frame waits first, then delays by deadline; creation order breaks ties.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        if (a.byFrame != b.byFrame) {
            return a.byFrame;
        }
        // Two frame waits skip this test and compare by id, even when their target frames differ.
        if (!a.byFrame && a.deadline != b.deadline) {
            return a.deadline < b.deadline;
        }
        return a.id < b.id;
    });
    for (auto& timer : due) {
        // A throwing callback is logged so that the remaining due timers still fire.
        try {
            timer.fire();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

uint64_t AddTimer(Timer timer) {
    auto& state = State();
    timer.id = state.nextTimerId++;
    const uint64_t id = timer.id;
    state.timers.push_back(std::move(timer));
    return id;
}

}  // namespace

void TaskScheduler::RunPending() {
    RequireMainThread("RunPending");
    auto& state = State();
    if (state.running) {
        // Called from a continuation: the drain that is running picks up what is ready.
        return;
    }
    state.running = true;
    // Clears the flag on every way out, exceptions included; a flag left set would turn later
    // calls into no-ops.
    struct Running {
        SchedulerState& state;
        ~Running() { state.running = false; }
    } running{state};

    FireDueTimers(state);
    // Front is read afresh on each pass because a continuation may append or unlink waiters.
    while (detail::ListNode* node = state.ready.Front()) {
        // Unlinked before it runs, so the waiter can join another list and the loop moves on even
        // if run throws. The node is not touched after run, which may end its lifetime.
        node->Unlink();
        auto& waiter = static_cast<detail::TaskWaiter&>(*node);
        try {
            waiter.run(waiter);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void TaskScheduler::Reset() {
    RequireMainThread("Reset");
    auto& state = State();
    if (state.running) {
        throw std::logic_error("TaskScheduler::Reset cannot run from inside a task.");
    }
    // Destroying a frame runs its destructors, which may start or release other tasks; repeat
    // until nothing is left.
    while (!state.frames.Empty() || !state.timers.empty()) {
        while (detail::ListNode* node = state.frames.Front()) {
            // The handle is copied and the node unlinked first, so nothing reads the node once its
            // frame is destroyed.
            const auto handle = static_cast<detail::FrameNode*>(node)->handle;
            node->Unlink();
            handle.destroy();
        }
        // The callbacks are destroyed from a local vector, since their destructors may add or
        // remove timers in the shared one. Timers added that way are caught by the outer loop.
        auto timers = std::move(state.timers);
        state.timers.clear();
        timers.clear();
    }
    state.ready.Clear();
}

size_t TaskScheduler::LiveFrameCount() {
    return State().frames.Count();
}

namespace detail {

// Moves the waiters without running them and leaves the given list empty; RunPending resumes them
// in their original order.
void TaskQueue::ScheduleAll(IntrusiveList& waiters) {
    if (!waiters.Empty()) {
        State().ready.SpliceBack(waiters);
    }
}

void TaskQueue::LinkFrame(FrameNode& frame) {
    State().frames.PushBack(frame);
}

uint64_t TaskTimers::AfterSeconds(double seconds, std::function<void()> fire) {
    Timer timer;
    // A negative delay counts as zero, so the timer is due at the next check.
    timer.deadline = Time::RealtimeSinceStartupAsDouble() + std::max(0.0, seconds);
    timer.fire = std::move(fire);
    return AddTimer(std::move(timer));
}

uint64_t TaskTimers::AfterFrames(int64_t frames, std::function<void()> fire) {
    Timer timer;
    timer.byFrame = true;
    // At frame 100, a wait of 3 is due from frame 103; zero or less is due at the next check, even
    // within frame 100.
    timer.frame = Time::FrameCount() + std::max<int64_t>(0, frames);
    timer.fire = std::move(fire);
    return AddTimer(std::move(timer));
}

void TaskTimers::Remove(uint64_t id) {
    if (id == 0) {
        return;
    }
    auto& timers = State().timers;
    const auto it = std::find_if(timers.begin(), timers.end(), [id](const Timer& t) { return t.id == id; });
    if (it != timers.end()) {
        // Moved out first: releasing the timer may release states that remove other timers.
        Timer removed = std::move(*it);
        timers.erase(it);
    }
}

}  // namespace detail
}  // namespace Engine
