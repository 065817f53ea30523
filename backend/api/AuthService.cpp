#include "backend/api/AuthService.h"

#include <algorithm>
#include <exception>

#include "backend/api/AdjustHelper.h"
#include "backend/api/ApiUtil.h"
#include "backend/auth/Authentication.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "backend/services/user/UserRestControllerApi.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"

namespace Kerbo::Api {
namespace {

std::shared_ptr<KerboApiClient::Authentication> RequiredAuthentication() {
    auto authentication = ApiUtil::Authentication();
    if (authentication == nullptr) {
        throw std::logic_error("Authentication is not initialized: call ApiUtil::Init first.");
    }
    return authentication;
}

constexpr int MIGRATION_WAIT_MS = 100;
constexpr int CONFLICT_STATUS = 409;

}  // namespace

Engine::Task<> AuthService::AuthenticateAsync() {
    if (Engine::PlayerPrefs::HasKey(MIGRATION_KEY)) {
        Engine::PlayerPrefs::DeleteKey(MIGRATION_KEY);
        RequiredAuthentication()->Logout();
        co_await Engine::Delay(MIGRATION_WAIT_MS);
    }
    std::string deviceId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    std::optional<std::string> vendorId = co_await AdjustHelper::GetVendorIdAsync();
    std::string idfv = co_await AdjustHelper::GetCachedOrFetchAdjustIdfvAsync();
    co_await EnsureAuthenticationAsync(std::move(deviceId), std::move(vendorId), std::move(idfv));
}

Engine::Task<> AuthService::EnsureAuthenticationAsync(std::string deviceId,
                                                      std::optional<std::string> vendorId, std::string idfv) {
    using BAuthServer::Model::UserRegistrationRequest;
    const std::string device = Engine::DeviceInfo::DeviceModel();
    // A device without an advertising id would otherwise never reach the backend.
    UserRegistrationRequest request(device, device, Engine::DeviceInfo::OperatingSystem(),
                                    std::move(deviceId), vendorId.value_or(std::string()),
                                    UserRegistrationRequest::PlatformEnum::ANDROID, std::move(idfv));
    const auto authentication = RequiredAuthentication();
    co_await authentication->EnsureAuthenticatedWithRetryAsync(
        std::move(request), MAX_RETRIES, INITIAL_DELAY_MS, [this] { OnAuthenticated(); });
    Engine::Log::Info(std::string("Authenticated : ") + (authentication->Authenticated() ? "True" : "False"));
}

void AuthService::OnAuthenticated() {
    Engine::Log::Info("AuthService → Raising Authenticated event...");
    std::vector<Handler> handlers;
    for (const auto& [id, handler] : _handlers) {
        handlers.push_back(handler);
    }
    _isAuthenticated = true;
    for (const Handler& handler : handlers) {
        handler();
    }
}

AuthService::HandlerId AuthService::AddAuthenticated(Handler handler) {
    if (!handler) {
        return 0;
    }
    if (_isAuthenticated) {
        handler();
        return 0;
    }
    const HandlerId id = _nextId++;
    _handlers.emplace_back(id, std::move(handler));
    return id;
}

void AuthService::RemoveAuthenticated(HandlerId id) {
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

Engine::Task<bool> AuthService::FixWrongDeviceId() {
    const auto user = RequiredAuthentication()->User();
    if (user.DeviceId != user.VendorAdId) {
        co_return false;
    }
    const std::string adId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    bool conflict = false;
    std::exception_ptr failure;
    try {
        const auto api = ApiUtil::UserApi();
        static_cast<void>(co_await api->UpdateDeviceIdAsync(adId));
        const auto authentication = RequiredAuthentication();
        auto stored = authentication->User();
        stored.DeviceId = adId;
        authentication->SaveUser(stored);
    } catch (const Kerbo::Api::Client::ApiException& error) {
        conflict = error.ErrorCode == CONFLICT_STATUS;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Log::Exception(failure);
    }
    if (conflict) {
        RequiredAuthentication()->Logout();
        co_await AuthenticateAsync();
    }
    co_return true;
}

Engine::Task<bool> AuthService::LogoutAndFixDeviceId() {
    if (RequiredAuthentication()->User().DeviceId != std::optional<std::string>(ZERO_GUID)) {
        co_return false;
    }
    RequiredAuthentication()->Logout();
    static_cast<void>(Engine::PlayerPrefs::Save());
    co_await AuthenticateAsync();
    co_return true;
}

}  // namespace Kerbo::Api
