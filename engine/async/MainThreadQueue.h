#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// The one queue from any thread to the main thread: a first-in-first-out list of actions, drained
// once a frame by the frame loop. Posting takes no lock.
class MainThreadQueue final {
public:
    // Any thread. Dropped once the queue is shut down. An empty action fails when its turn comes.
    static void Post(std::function<void()> action);
    // Main thread. Runs actions until the queue is empty, those posted meanwhile included. An action
    // that throws is logged and ends the drain; the rest wait, in order, for the next drain.
    static void Drain();
    // Actions posted and not yet taken.
    static size_t PendingCount();

    // Discards what is queued; later posts are dropped.
    static void Shutdown();
    static bool IsShutDown();

    static bool IsMainThread();
    // The calling thread becomes the main thread (the thread that started the process is, at first).
    static void BindMainThread();

    // Discards what is queued, reopens the queue and binds the calling thread as main.
    static void Reopen();
};

}  // namespace Engine
