/*
 * Runs coroutines one step at a time, each tied to a host component, from one global list of
 * entries. Starting a routine appends an entry and runs it at once up to its first wait; the three
 * Run calls then resume the entries whose wait belongs to that point of the frame. An entry keeps
 * a stack of coroutine frames, so a nested routine runs on top of its parent. Ending a routine
 * only marks its entry; frames still on its stack go with the entry in the sweep after a resume
 * pass. Nothing here takes a lock, so the calls belong on one thread.
 */
#include "engine/async/Routine.h"

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {

struct RoutineAccess {
    static RoutineHandle MakeHandle(uint64_t id) { return RoutineHandle(id); }
    static uint64_t Id(const RoutineHandle& h) { return h._id; }
    // Leaves the Routine empty, so its destructor does not destroy a frame that the entry now
    // owns.
    static std::coroutine_handle<Routine::promise_type> Take(Routine& r) {
        return std::exchange(r._handle, {});
    }
};

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

namespace {

using Handle = std::coroutine_handle<Routine::promise_type>;

// Sums of frame lengths carry rounding; half a second of 1/60 s frames must end on frame 30.
constexpr double TIME_EPSILON = 1e-6;

// One started routine. Entries are held by unique_ptr, so a reference to one stays good when a
// newly started routine makes the vector grow.
struct Entry {
    uint64_t id = 0;
    // Compared by address only; hostRef is what a resume pass checks before going on.
    const Component* host = nullptr;
    Ref<Component> hostRef;
    // Outermost routine first; the back is the one that runs.
    std::vector<Handle> stack;
    Wait::Kind kind = Wait::Kind::NextFrame;
    int64_t frame = 0;  // frame of the yield
    double until = 0;   // target time for timed waits, or target frame for Frames
    std::function<bool()> predicate;
    uint64_t waitingFor = 0;  // another routine's id
    bool running = false;
    bool stopped = false;
    bool done = false;

    ~Entry() {
        // Innermost first, because a nested frame may refer to objects living in its parent's
        // frame.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            it->destroy();
        }
    }
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> entries;
    // 0 is the id of an empty handle, so numbering starts at 1.
    uint64_t nextId = 1;
    bool hasDead = false;
};

SchedulerState s_state;

Entry* FindEntry(uint64_t id) {
    for (auto& e : s_state.entries) {
        // A finished entry stays in the list until the sweep but already counts as gone.
        if (e->id == id && !e->done) {
            return e.get();
        }
    }
    return nullptr;
}

// Marks only: callers may be walking the list, or still hold a reference to the entry.
void Finish(Entry& entry) {
    entry.done = true;
    s_state.hasDead = true;
}

// Runs the routine until it waits or ends. Nested routines start at once, and a parent whose
// nested routine ends resumes in the same step.
void Advance(Entry& entry) {
    entry.running = true;
    while (!entry.stack.empty() && !entry.stopped) {
        Handle top = entry.stack.back();
        top.resume();
        auto& promise = top.promise();
        // An exception leaving any routine on the stack ends the whole entry. It is logged here
        // and does not reach the parent routine.
        if (promise.error) {
            Log::Exception(promise.error);
            entry.stopped = true;
            break;
        }
        // The final suspend keeps a finished frame alive, so it is destroyed by hand. With a stack
        // of A, B, the end of B leaves A, and the loop resumes A at once.
        if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
            continue;
        }
        if (promise.yielded == Routine::promise_type::Yielded::Nested) {
            // Yielding an empty Routine gives a null handle: nothing is pushed and the parent
            // resumes at once.
            if (Handle child = std::exchange(promise.nested, {})) {
                entry.stack.push_back(child);
            }
            continue;
        }
        entry.frame = Time::FrameCount();
        entry.predicate = nullptr;
        entry.waitingFor = 0;
        if (promise.yielded == Routine::promise_type::Yielded::Handle) {
            // Waiting on an empty handle leaves both waitingFor and the predicate unset, which Due
            // treats as met from the next frame.
            entry.kind = Wait::Kind::Until;
            entry.waitingFor = RoutineAccess::Id(promise.other);
            break;
        }
        entry.kind = promise.wait.kind;
        switch (entry.kind) {
            case Wait::Kind::Frames:
                // Frames(3) yielded in frame 10 is due in frame 13.
                entry.until = static_cast<double>(entry.frame) + promise.wait.amount;
                break;
            case Wait::Kind::Seconds:
                entry.until = Time::TimeSinceStart() + promise.wait.amount;
                break;
            case Wait::Kind::Realtime:
                entry.until = Time::RealtimeSinceStartupAsDouble() + promise.wait.amount;
                break;
            case Wait::Kind::Until:
                entry.predicate = std::move(promise.wait.predicate);
                break;
            default:
                break;
        }
        break;
    }
    entry.running = false;
    // A routine stopped while it was running only had its flag set; it is finished here, once its
    // frame is suspended.
    if (entry.stack.empty() || entry.stopped) {
        Finish(entry);
    }
}

// No wait is met in the frame of its yield: Frames(0) yielded in frame 10 resumes in frame 11.
bool Due(Entry& entry) {
    const int64_t frame = Time::FrameCount();
    switch (entry.kind) {
        case Wait::Kind::NextFrame:
            return frame > entry.frame;
        case Wait::Kind::Frames:
            return static_cast<double>(frame) >= entry.until && frame > entry.frame;
        case Wait::Kind::Seconds:
            return frame > entry.frame && Time::TimeSinceStart() + TIME_EPSILON >= entry.until;
        case Wait::Kind::Realtime:
            return frame > entry.frame && Time::RealtimeSinceStartupAsDouble() + TIME_EPSILON >= entry.until;
        case Wait::Kind::Until:
            if (frame <= entry.frame) {
                return false;
            }
            if (entry.waitingFor != 0) {
                return FindEntry(entry.waitingFor) == nullptr;
            }
            return !entry.predicate || entry.predicate();
        // These two kinds are resumed by their own passes, which test the kind alone.
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::FixedUpdate:
            return false;
    }
    return false;
}

// Resumes every routine of the given kind of point that is due; routines started during the pass
// wait for the next one.
template <class IsDue>
void ResumeDue(IsDue isDue) {
    const size_t count = s_state.entries.size();
    // Goes by index because a resumed routine may start another and reallocate the vector. Removal
    // waits until after the loop, so indexes do not shift.
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *s_state.entries[i];
        if (entry.done || entry.running) {
            continue;
        }
        // Tested before the wait, so a predicate is not called once its host is gone.
        if (!entry.hostRef) {
            Finish(entry);
            continue;
        }
        bool due = false;
        try {
            due = isDue(entry);
        } catch (const std::exception& e) {
            // A failing predicate ends its own routine; the pass goes on with the others.
            Log::Exception(e);
            Finish(entry);
            continue;
        }
        if (due) {
            Advance(entry);
        }
    }
    if (s_state.hasDead) {
        std::erase_if(s_state.entries, [](const auto& e) { return e->done && !e->running; });
        s_state.hasDead = false;
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return _id != 0 && FindEntry(_id) != nullptr;
}

namespace detail {

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    if (host.IsDestroyed() || !host.GetSceneObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + host.Name() +
                   "' is inactive!");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = s_state.nextId++;
    entry->host = &host;
    entry->hostRef = Ref<Component>(&host);
    entry->stack.push_back(RoutineAccess::Take(routine));
    Entry& ref = *entry;
    s_state.entries.push_back(std::move(entry));
    const RoutineHandle handle = RoutineAccess::MakeHandle(ref.id);
    // Runs before the caller gets the handle, so a routine without waits is already over by then.
    Advance(ref);
    return handle;
}

void RoutineScheduler::Stop(const Component& host, const RoutineHandle& handle) {
    // A handle that belongs to another host is ignored. A running entry is only flagged, and
    // Advance finishes it when control comes back.
    if (Entry* entry = FindEntry(RoutineAccess::Id(handle)); entry != nullptr && entry->host == &host) {
        entry->stopped = true;
        if (!entry->running) {
            Finish(*entry);
        }
    }
}

void RoutineScheduler::StopAllHostedBy(const Component& host) {
    for (auto& entry : s_state.entries) {
        if (entry->host == &host && !entry->done) {
            entry->stopped = true;
            if (!entry->running) {
                Finish(*entry);
            }
        }
    }
}

void RoutineScheduler::RunFixedStep() {
    // Ignores the frame number, so a routine that yields FixedUpdate in a loop resumes at each
    // call, even with several calls in one frame.
    ResumeDue([](Entry& e) { return e.kind == Wait::Kind::FixedUpdate; });
}

void RoutineScheduler::RunFrame() {
    ResumeDue([](Entry& e) { return Due(e); });
}

void RoutineScheduler::RunEndOfFrame() {
    ResumeDue([](Entry& e) { return e.kind == Wait::Kind::EndOfFrame; });
}

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (const auto& e : s_state.entries) {
        n += e->done ? 0 : 1;
    }
    return n;
}

// Replacing the state destroys the entries and their suspended frames, so call it from outside any
// routine.
void RoutineScheduler::StopAll() {
    s_state = SchedulerState{};
}

}  // namespace detail
}  // namespace Engine
