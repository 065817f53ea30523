#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/api/AuthService.h"
#include "backend/api/LoggerService.h"
#include "backend/api/ProfileService.h"
#include "backend/api/ProgressService.h"
#include "backend/api/UserTagService.h"
#include "engine/async/Task.h"

namespace Kerbo::Api {

// The game's one door to the backend: Init starts the client, authenticates the device account
// and then sets up the services, which exist (uninitialised) from the first use of the class. The
// services and the flags are for the main thread; Init and the ServicesCreated handlers may be
// used from any thread.
class KerboApi final {
public:
    using Handler = std::function<void()>;
    using HandlerId = uint64_t;

    // The setting holding the backend game id (a GUID text).
    static constexpr const char* GAME_ID_SETTING = "BACKEND_GAME_ID";

    KerboApi(const KerboApi&) = delete;
    KerboApi& operator=(const KerboApi&) = delete;

    // A blank id logs "GameId is required but was not set." and throws ArgumentError ("GameId is
    // required", parameter "GameId"). Otherwise the first call starts the start-up and returns at
    // once; later calls, whatever their id, do nothing, also after a failed start-up. Off the main
    // thread the start-up is handed to the main thread.
    static void Init(std::string_view gameId);
    static bool IsInitStarted();
    // The start-up, once it runs on the main thread.
    static std::optional<Engine::Task<>> InitTask();

    static KerboApi& Instance();
    static KerboApi& GetInstance();
    static AuthService& AuthenticationService();
    static Kerbo::Api::ProgressService& ProgressService();
    static Kerbo::Api::LoggerService& LoggerService();
    static Kerbo::Api::ProfileService& ProfileService();
    static Kerbo::Api::UserTagService& UserTagService();
    static bool IsServicesCreated();

    // Raised once the services are set up; a handler added later is never called, so such a
    // caller checks IsServicesCreated first.
    static HandlerId AddServicesCreated(Handler handler);
    static void RemoveServicesCreated(HandlerId id);

    static void ResetForTests();

private:
    KerboApi();

    static void Start(std::string gameId);
    static Engine::Task<> InitAsync(std::shared_ptr<KerboApi> api, std::string gameId);
    static void RaiseServicesCreated();

    std::unique_ptr<AuthService> _authService;
    std::unique_ptr<Kerbo::Api::ProgressService> _progressService;
    std::unique_ptr<Kerbo::Api::LoggerService> _loggerService;
    std::unique_ptr<Kerbo::Api::ProfileService> _profileService;
    std::unique_ptr<Kerbo::Api::UserTagService> _userTagService;
    bool _isServicesCreated = false;
};

}  // namespace Kerbo::Api
