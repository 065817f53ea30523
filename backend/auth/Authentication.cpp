#include "backend/auth/Authentication.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "backend/auth/ApiClientFactory.h"
#include "backend/auth/AuthExceptions.h"
#include "backend/auth/AuthText.h"
#include "backend/auth/FileStorage.h"
#include "backend/auth/ILogger.h"
#include "backend/auth/TokenManager.h"
#include "backend/auth/UserManager.h"
#include "backend/services/auth/TokenControllerApi.h"

namespace Kerbo::KerboApiClient {
namespace {

std::mutex s_initLock;
// Guards only the pointer itself, so a read never sees half a replacement.
std::mutex s_instanceLock;
std::shared_ptr<Authentication> s_instance;

std::shared_ptr<Authentication> Required() {
    auto instance = Authentication::Instance();
    if (instance == nullptr) {
        throw std::logic_error("Authentication is not initialized: call Authentication::Init first.");
    }
    return instance;
}

// Shared by every facade: the refresh uses the service's defaults only, no game id, no token.
const AuthClient::TokenManager::TokenApiProvider& TokenApiProvider() {
    static const AuthClient::TokenManager::TokenApiProvider s_provider = [] {
        return std::make_unique<BAuthServer::Api::TokenControllerApi>();
    };
    return s_provider;
}

}  // namespace

Authentication::Authentication(std::string_view gameId, std::string_view dataDirectory,
                               std::shared_ptr<ILogger> logger) {
    if (AuthClient::detail::IsBlank(gameId)) {
        throw std::invalid_argument("Game ID cannot be null or empty.");
    }
    _logger = logger != nullptr ? std::move(logger) : std::make_shared<ConsoleLogger>();
    const auto storage = std::make_shared<AuthClient::FileStorage>(dataDirectory, _logger);
    _tokens = std::make_shared<AuthClient::TokenManager>(storage, _logger, TokenApiProvider());
    _users = std::make_shared<AuthClient::UserManager>(storage, _logger);
    _factory = std::make_shared<AuthClient::ApiClientFactory>(
        std::string(gameId), [tokens = _tokens] { return tokens->AccessToken(); });
    _service = std::make_shared<AuthClient::AuthenticationService>(_logger, _tokens, _users, _factory);
}

void Authentication::Init(std::string_view gameId, std::string_view dataDirectory,
                          std::shared_ptr<ILogger> logger) {
    const std::lock_guard lock(s_initLock);
    std::shared_ptr<Authentication> created(new Authentication(gameId, dataDirectory, std::move(logger)));
    const std::lock_guard publish(s_instanceLock);
    s_instance = std::move(created);
}

std::shared_ptr<Authentication> Authentication::Instance() {
    const std::lock_guard lock(s_instanceLock);
    return s_instance;
}

const std::function<std::string()>& Authentication::TokenProvider() {
    static const std::function<std::string()> s_provider = [] { return Required()->AccessToken(); };
    return s_provider;
}

std::map<std::string, std::string> Authentication::GetApiKeyPrefix() {
    return Required()->_factory->GetApiKeyPrefix();
}

bool Authentication::HasUser() const {
    return _users->HasUser();
}

bool Authentication::Authenticated() const {
    return _tokens->IsAuthenticated();
}

std::string Authentication::AccessToken() const {
    return _tokens->AccessToken();
}

BAuthServer::Model::User Authentication::User() const {
    return _users->CurrentUser();
}

Engine::Task<> Authentication::EnsureAuthenticatedAsync(
    std::optional<BAuthServer::Model::UserRegistrationRequest> request, Callback callback,
    ErrorCallback onError) const {
    co_await _service->EnsureAuthenticatedAsync(std::move(request), std::move(callback), std::move(onError));
}

Engine::Task<> Authentication::EnsureAuthenticatedWithRetryAsync(
    std::optional<BAuthServer::Model::UserRegistrationRequest> request, int32_t maxRetries,
    int32_t initialDelayMs, Callback callback, ErrorCallback onError) const {
    if (maxRetries < 1) {
        throw std::invalid_argument("Max retries must be greater than 0");
    }
    if (initialDelayMs < 1) {
        throw std::invalid_argument("Initial delay must be greater than 0");
    }
    int32_t attempts = 0;
    // Doubles without a cap, as the callers' few passes never come near the limit of Delay.
    int64_t delay = initialDelayMs;
    while (true) {
        std::exception_ptr failure;
        try {
            co_await _service->EnsureAuthenticatedAsync(request, callback, onError);
            co_return;
        } catch (const std::invalid_argument&) {
            throw;
        } catch (const AuthClient::SocialLoginStateException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        ++attempts;
        const std::string reason = AuthClient::detail::MessageOf(failure);
        if (attempts >= maxRetries) {
            _logger->LogError("EnsureAuthenticated failed after " + std::to_string(maxRetries) +
                              " attempts. Last error: " + reason);
            std::rethrow_exception(failure);
        }
        _logger->LogWarning("EnsureAuthenticated attempt " + std::to_string(attempts) +
                            " failed. Retrying in " + std::to_string(delay) + "ms. Error: " + reason);
        co_await Engine::Delay(static_cast<int>(std::min<int64_t>(delay, INT32_MAX)));
        delay *= 2;
    }
}

Engine::Task<> Authentication::RegisterAnonymouslyAsync(
    BAuthServer::Model::UserRegistrationRequest request) const {
    co_await _service->RegisterAnonymouslyAsync(std::move(request));
}

Engine::Task<> Authentication::EnsureValidTokenAsync() const {
    co_await _tokens->EnsureValidTokenAsync();
}

void Authentication::SaveUser(const BAuthServer::Model::User& user) const {
    _users->SaveUser(user);
}

void Authentication::Logout() const {
    _service->Logout();
}

void Authentication::BackupCredentials() const {
    _tokens->Backup();
    _users->Backup();
}

void Authentication::RestoreCredentials() const {
    _tokens->Restore();
    _users->Restore();
}

BAuthServer::Model::User Authentication::LinkSocialUser(
    const BAuthServer::Model::SocialLoginRequest& request) const {
    BackupCredentials();
    return _service->LinkSocialUser(request);
}

bool Authentication::isUserLinked(const BAuthServer::Model::SocialLoginRequest& request) const {
    return _service->IsUserLinked(request);
}

void Authentication::ForgetInstance() {
    const std::lock_guard lock(s_instanceLock);
    s_instance.reset();
}

}  // namespace Kerbo::KerboApiClient
