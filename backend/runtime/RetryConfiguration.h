#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

namespace Kerbo::Api::Client {

// Optional retry hooks around each send; empty unless a caller sets them (the game never does).
// Set them before any call starts: they are not synchronised.
class RetryConfiguration final {
public:
    using Send = std::function<Engine::Task<Engine::HttpResponse>()>;
    // Runs send as often as it sees fit and returns the answer to use.
    using AsyncPolicy = std::function<Engine::Task<Engine::HttpResponse>(Send send)>;
    using Policy = std::function<Engine::HttpResponse(const std::function<Engine::HttpResponse()>& send)>;

    RetryConfiguration() = delete;

    // The runtime's async verbs send through it when set.
    static AsyncPolicy& AsyncRetryPolicy();
    // Carried; no call consults it.
    static Policy& RetryPolicy();
};

}  // namespace Kerbo::Api::Client
