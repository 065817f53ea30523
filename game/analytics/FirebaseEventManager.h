#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ServiceCallLog.h"

namespace Plumwick::Analytics {

// Analytics events. Events sent before analytics has started wait in a first-in-first-out queue
// and go out, in order, when it starts. This stand-in records each sent event in
// logs/analytics.jsonl. Any thread.
class FirebaseEventManager final {
public:
    // A parameter's name and its text value.
    using Parameter = std::pair<std::string, std::string>;

    FirebaseEventManager() = delete;

    // An empty name is ignored; a send error is logged, never thrown.
    static void SendEvent(std::string_view eventName, std::vector<Parameter> parameters = {});

    // Analytics has started: the queue is sent and later events go out at once.
    static void Start();
    static bool IsStarted();
    static size_t QueuedCount();

    // Makes every send fail (logged), as a broken connection to the service would.
    static void SetToldToFail(bool fail);
    static const Engine::ServiceCallLog& CallLog();

    // Tests only: not started, empty queue, not failing.
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
