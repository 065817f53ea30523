#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "game/analytics/FirebaseSdk.h"

namespace Plumwick::Analytics {

// The game's analytics entry point. Events sent before analytics has started wait in a
// first-in-first-out queue and go out, in order, when it starts; afterwards they go to the analytics
// SDK at once, from the sending thread. Any thread.
class FirebaseEventManager final {
public:
    // A name with a text, 64-bit integer or double value: {"type", "sound"}, {"level", 12}.
    using Parameter = AnalyticsParameter;

    // An event; without parameters it goes to the SDK by its name alone.
    struct FirebaseEvent final {
        std::string Name;
        std::optional<std::vector<Parameter>> Parameters;

        explicit FirebaseEvent(std::string name) : Name(std::move(name)) {}
        FirebaseEvent(std::string name, std::vector<Parameter> parameters)
            : Name(std::move(name)), Parameters(std::move(parameters)) {}
    };

    FirebaseEventManager() = delete;

    // An empty name is dropped without a log line; a send error is logged, never thrown.
    static void SendEvent(std::string_view eventName);
    static void SendEvent(std::string_view eventName, std::vector<Parameter> parameters);
    static void SendEvent(FirebaseEvent event);

    // Releases the queue: its events are sent in order on the calling thread, together with those
    // submitted meanwhile, and later events go out at once. Once per run; the lock is never held while
    // the SDK is called.
    static void Start();
    // Start, as the analytics start-up calls it: the task is already completed.
    static Engine::Task<> InitAsync();
    static bool IsStarted();
    static size_t QueuedCount();

    // The stand-in SDK's switch: sends raise (and are logged), as a broken connection would.
    static void SetToldToFail(bool fail);
    // The stand-in SDK's record, logs/analytics.jsonl.
    static const Engine::ServiceCallLog& CallLog();

    // Tests only: not started, empty queue, the stand-in SDK's controls reset.
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
