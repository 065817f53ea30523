#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace Kerbo::Api {

// The device's anonymous account at the backend: collects the device's ids, registers or keeps the
// account with retries, and tells the game once it is authenticated. Main thread.
class AuthService final {
public:
    using Handler = std::function<void()>;
    // 0 for a handler that was called at once and not kept.
    using HandlerId = uint64_t;

    static constexpr const char* MIGRATION_KEY = "migrate_authentication_fix";
    static constexpr const char* ZERO_GUID = "00000000-0000-0000-0000-000000000000";
    static constexpr int32_t MAX_RETRIES = 5;
    static constexpr int32_t INITIAL_DELAY_MS = 1000;

    AuthService() = default;
    AuthService(const AuthService&) = delete;
    AuthService& operator=(const AuthService&) = delete;

    // A registration failure is logged by the client and completes this; a failure the retries
    // give up on fails it.
    Engine::Task<> AuthenticateAsync();
    // A missing vendor id is sent as the empty text, as a missing ad id is.
    Engine::Task<> EnsureAuthenticationAsync(std::string deviceId, std::optional<std::string> vendorId,
                                             std::string idfv);

    // False until the first success, then true for the process.
    bool IsAuthenticated() const { return _isAuthenticated; }

    // Once authenticated, the handler runs at once and is not kept.
    HandlerId AddAuthenticated(Handler handler);
    void RemoveAuthenticated(HandlerId id);

    // Repairs an account whose device id was stored as the advertising id; true when it acted
    // (also after a failed update).
    Engine::Task<bool> FixWrongDeviceId();
    // Repairs an account stored with the all-zero device id; true when it acted.
    Engine::Task<bool> LogoutAndFixDeviceId();

private:
    void OnAuthenticated();

    bool _isAuthenticated = false;
    HandlerId _nextId = 1;
    std::vector<std::pair<HandlerId, Handler>> _handlers;
};

}  // namespace Kerbo::Api
