#include "engine/async/MainThreadQueue.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct Node {
    std::atomic<Node*> next{nullptr};
    std::function<void()> action;
};

// A multi-producer, single-consumer queue (Vyukov's): a post is one exchange and one store. The
// consumer keeps the last taken node as its stub, so the list is never empty.
struct QueueState {
    std::atomic<Node*> head;
    Node* tail;
    std::atomic<size_t> pending{0};
    std::atomic<bool> shutDown{false};
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};

    QueueState() {
        Node* stub = new Node;
        head.store(stub);
        tail = stub;
    }

    void Push(Node* node) {
        Node* previous = head.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Consumer only. A post still between its two steps is not seen yet; it runs at the next drain.
    bool Pop(std::function<void()>& action) {
        Node* stub = tail;
        Node* next = stub->next.load(std::memory_order_acquire);
        if (next == nullptr) {
            return false;
        }
        action = std::move(next->action);
        next->action = nullptr;
        tail = next;
        delete stub;
        pending.fetch_sub(1, std::memory_order_relaxed);
        return true;
    }

    void Discard() {
        std::function<void()> action;
        while (Pop(action)) {
            action = nullptr;
        }
    }
};

// Never destroyed: worker threads may still post while the process exits.
QueueState& State() {
    static QueueState* const state = new QueueState;
    return *state;
}

// Made before main() runs, so the thread that starts the process is the first main thread.
[[maybe_unused]] const bool s_bound = (State(), true);

void RequireMainThread(const char* operation) {
    if (!MainThreadQueue::IsMainThread()) {
        throw std::logic_error(std::string("MainThreadQueue::") + operation +
                               " runs on the main thread only.");
    }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    auto& state = State();
    if (state.shutDown.load(std::memory_order_acquire)) {
        return;
    }
    Node* node = new Node;
    node->action = std::move(action);
    state.pending.fetch_add(1, std::memory_order_relaxed);
    state.Push(node);
}

void MainThreadQueue::Drain() {
    RequireMainThread("Drain");
    auto& state = State();
    std::function<void()> action;
    while (state.Pop(action)) {
        try {
            auto running = std::move(action);
            action = nullptr;
            running();
        } catch (const std::exception& error) {
            Log::Exception(error);
            return;
        } catch (...) {
            Log::Exception(std::current_exception());
            return;
        }
    }
}

size_t MainThreadQueue::PendingCount() {
    return State().pending.load(std::memory_order_relaxed);
}

void MainThreadQueue::Shutdown() {
    auto& state = State();
    state.shutDown.store(true, std::memory_order_release);
    if (IsMainThread()) {
        state.Discard();
    }
}

bool MainThreadQueue::IsShutDown() {
    return State().shutDown.load(std::memory_order_acquire);
}

bool MainThreadQueue::IsMainThread() {
    return State().mainThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void MainThreadQueue::BindMainThread() {
    State().mainThread.store(std::this_thread::get_id());
}

void MainThreadQueue::Reopen() {
    auto& state = State();
    BindMainThread();
    // Closed while discarding, so destructors of discarded actions cannot queue new work.
    state.shutDown.store(true, std::memory_order_release);
    state.Discard();
    state.shutDown.store(false, std::memory_order_release);
}

}  // namespace Engine
