#include "backend/api/KerboApi.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/api/ApiUtil.h"
#include "backend/api/ArgumentError.h"
#include "backend/api/KerboLoggerForApi.h"
#include "backend/auth/AuthText.h"
#include "backend/runtime/BackendSettings.h"
#include "core/Utilities/KerboLogger.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/content/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace Kerbo::Api {
namespace {

// Recursive: the start-up's first stretch runs under it and may read the facade's state.
std::recursive_mutex s_initLock;
bool s_initStarted = false;
std::optional<Engine::Task<>> s_initTask;

std::mutex s_instanceLock;
std::shared_ptr<KerboApi> s_instance;
// Facades replaced by tests stay alive for the background work that still holds them.
std::vector<std::shared_ptr<KerboApi>> s_retired;
std::vector<Engine::Task<>> s_retiredTasks;

std::mutex s_handlersLock;
KerboApi::HandlerId s_nextHandlerId = 1;
std::vector<std::pair<KerboApi::HandlerId, KerboApi::Handler>> s_servicesCreated;

}  // namespace

KerboApi::KerboApi()
    : _authService(std::make_unique<AuthService>()),
      _progressService(std::make_unique<Kerbo::Api::ProgressService>()),
      _loggerService(std::make_unique<Kerbo::Api::LoggerService>()),
      _profileService(std::make_unique<Kerbo::Api::ProfileService>()),
      _userTagService(std::make_unique<Kerbo::Api::UserTagService>()) {}

void KerboApi::Init(std::string_view gameId) {
    if (Kerbo::AuthClient::detail::IsBlank(gameId)) {
        Engine::Log::Error("GameId is required but was not set.");
        throw ArgumentError("GameId is required", "GameId");
    }
    const std::lock_guard lock(s_initLock);
    if (s_initStarted) {
        return;
    }
    s_initStarted = true;
    if (Engine::MainThreadQueue::IsMainThread()) {
        Start(std::string(gameId));
    } else {
        Engine::MainThreadQueue::Post([id = std::string(gameId)]() mutable {
            const std::lock_guard again(s_initLock);
            Start(std::move(id));
        });
    }
}

void KerboApi::Start(std::string gameId) {
    std::shared_ptr<KerboApi> api;
    {
        const std::lock_guard lock(s_instanceLock);
        Instance();
        api = s_instance;
    }
    s_initTask = InitAsync(std::move(api), std::move(gameId));
    // Nobody waits for it: a failure is logged the moment it happens.
    s_initTask->Forget();
}

Engine::Task<> KerboApi::InitAsync(std::shared_ptr<KerboApi> api, std::string gameId) {
    // A run whose authentication address is still a placeholder has no backend to talk to.
    if (Client::BackendSettings::IsPlaceholder(Client::BackendSettings::Get("AUTH_URL"))) {
        Engine::Log::Info(
            "[KerboSdkCheck] KerboApi: the backend is not configured (its addresses are the built-in "
            "placeholders); no request is sent.");
        co_return;
    }
    ApiUtil::Init(gameId, Engine::DataFolder::Path().string(), std::make_shared<KerboLoggerForApi>());
    co_await api->_authService->AuthenticateAsync();
    Kerbo::Utilities::KerboLogger::Log("[KerboSdkCheck] KerboApi: User authenticated successfully.",
                                       "InitAsync", "KerboApi");
    api->_progressService->Init();
    api->_loggerService->Init();
    api->_profileService->Init();
    api->_userTagService->Init();
    api->_isServicesCreated = true;
    RaiseServicesCreated();
}

void KerboApi::RaiseServicesCreated() {
    std::vector<Handler> handlers;
    {
        const std::lock_guard lock(s_handlersLock);
        for (const auto& [id, handler] : s_servicesCreated) {
            handlers.push_back(handler);
        }
    }
    for (const Handler& handler : handlers) {
        handler();
    }
}

bool KerboApi::IsInitStarted() {
    const std::lock_guard lock(s_initLock);
    return s_initStarted;
}

std::optional<Engine::Task<>> KerboApi::InitTask() {
    const std::lock_guard lock(s_initLock);
    return s_initTask;
}

KerboApi& KerboApi::Instance() {
    static std::once_flag s_created;
    std::call_once(s_created, [] { s_instance.reset(new KerboApi()); });
    return *s_instance;
}

KerboApi& KerboApi::GetInstance() {
    KerboApi& instance = Instance();
    return instance;
}

AuthService& KerboApi::AuthenticationService() {
    return *GetInstance()._authService;
}

Kerbo::Api::ProgressService& KerboApi::ProgressService() {
    return *GetInstance()._progressService;
}

Kerbo::Api::LoggerService& KerboApi::LoggerService() {
    return *GetInstance()._loggerService;
}

Kerbo::Api::ProfileService& KerboApi::ProfileService() {
    return *GetInstance()._profileService;
}

Kerbo::Api::UserTagService& KerboApi::UserTagService() {
    return *GetInstance()._userTagService;
}

bool KerboApi::IsServicesCreated() {
    return GetInstance()._isServicesCreated;
}

KerboApi::HandlerId KerboApi::AddServicesCreated(Handler handler) {
    const std::lock_guard lock(s_handlersLock);
    const HandlerId id = s_nextHandlerId++;
    s_servicesCreated.emplace_back(id, std::move(handler));
    return id;
}

void KerboApi::RemoveServicesCreated(HandlerId id) {
    const std::lock_guard lock(s_handlersLock);
    std::erase_if(s_servicesCreated, [id](const auto& entry) { return entry.first == id; });
}

void KerboApi::ResetForTests() {
    {
        const std::lock_guard lock(s_initLock);
        s_initStarted = false;
        if (s_initTask) {
            s_retiredTasks.push_back(*s_initTask);
            s_initTask.reset();
        }
    }
    {
        Instance();
        const std::lock_guard lock(s_instanceLock);
        s_retired.push_back(s_instance);
        s_instance.reset(new KerboApi());
    }
    const std::lock_guard lock(s_handlersLock);
    s_servicesCreated.clear();
}

}  // namespace Kerbo::Api
