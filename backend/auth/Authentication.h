#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/auth/AuthenticationService.h"

namespace Kerbo::AuthClient {
class FileStorage;
class TokenManager;
class UserManager;
class ApiClientFactory;
}  // namespace Kerbo::AuthClient

namespace Kerbo::KerboApiClient {

class ILogger;

// The one way the backend client reaches the player's identity: the token and user files in the
// data folder, the auth service wrapper, and authentication with retries.
class Authentication final {
public:
    using Callback = AuthClient::AuthenticationService::Callback;
    using ErrorCallback = AuthClient::AuthenticationService::ErrorCallback;

    // Under the init lock: a new facade becomes Instance. std::invalid_argument "Game ID cannot be
    // null or empty." and the data folder's failures reach the caller and keep Instance as it was.
    // No logger: a ConsoleLogger.
    static void Init(std::string_view gameId, std::string_view dataDirectory,
                     std::shared_ptr<ILogger> logger = nullptr);
    // None before the first Init.
    static std::shared_ptr<Authentication> Instance();
    // The same function every time; each call returns the access token of Instance at that moment
    // (std::logic_error before the first Init).
    static const std::function<std::string()>& TokenProvider();
    // {"X-GAME-ID" -> game id of Instance}; std::logic_error before the first Init.
    static std::map<std::string, std::string> GetApiKeyPrefix();

    bool HasUser() const;
    bool Authenticated() const;
    std::string AccessToken() const;
    BAuthServer::Model::User User() const;

    Engine::Task<> EnsureAuthenticatedAsync(
        std::optional<BAuthServer::Model::UserRegistrationRequest> request, Callback callback = {},
        ErrorCallback onError = {}) const;
    // Argument errors (std::invalid_argument) and SocialLoginStateException fail at once; any other
    // failure is retried up to maxRetries passes in all, waiting initialDelayMs, doubled each time.
    Engine::Task<> EnsureAuthenticatedWithRetryAsync(
        std::optional<BAuthServer::Model::UserRegistrationRequest> request, int32_t maxRetries = 5,
        int32_t initialDelayMs = 1000, Callback callback = {}, ErrorCallback onError = {}) const;
    Engine::Task<> RegisterAnonymouslyAsync(BAuthServer::Model::UserRegistrationRequest request) const;
    Engine::Task<> EnsureValidTokenAsync() const;
    void SaveUser(const BAuthServer::Model::User& user) const;
    void Logout() const;
    void BackupCredentials() const;
    void RestoreCredentials() const;
    // Blocking: call off the main thread. Backs the credentials up first; a failed backup sends
    // nothing.
    BAuthServer::Model::User LinkSocialUser(const BAuthServer::Model::SocialLoginRequest& request) const;
    bool isUserLinked(const BAuthServer::Model::SocialLoginRequest& request) const;

    // None again until the next Init; the files in the data folder stay.
    static void ForgetInstance();

private:
    Authentication(std::string_view gameId, std::string_view dataDirectory, std::shared_ptr<ILogger> logger);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<AuthClient::TokenManager> _tokens;
    std::shared_ptr<AuthClient::UserManager> _users;
    std::shared_ptr<AuthClient::ApiClientFactory> _factory;
    std::shared_ptr<AuthClient::AuthenticationService> _service;
};

}  // namespace Kerbo::KerboApiClient
