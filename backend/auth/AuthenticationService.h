#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/User.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "engine/async/Task.h"

namespace Kerbo::KerboApiClient {
class ILogger;
}

namespace Kerbo::AuthClient {

class ApiClientFactory;
class TokenManager;
class UserManager;

// The authentication decisions: keep a valid token, refresh an expired one, else register the
// device anonymously; and the social-account link. Holds no state of its own.
class AuthenticationService final {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    AuthenticationService(std::shared_ptr<KerboApiClient::ILogger> logger,
                          std::shared_ptr<TokenManager> tokens, std::shared_ptr<UserManager> users,
                          std::shared_ptr<ApiClientFactory> factory);

    // A missing request is std::invalid_argument "request". A social account whose refresh token
    // has expired is SocialLoginStateException; a failed refresh fails the operation. A failed
    // registration (or callback after it) goes to onError, and the operation completes.
    Engine::Task<> EnsureAuthenticatedAsync(
        std::optional<BAuthServer::Model::UserRegistrationRequest> request, Callback callback = {},
        ErrorCallback onError = {}) const;
    // Files are written only after a complete answer.
    Engine::Task<> RegisterAnonymouslyAsync(BAuthServer::Model::UserRegistrationRequest request) const;
    // Blocking: call off the main thread.
    BAuthServer::Model::User LinkSocialUser(const BAuthServer::Model::SocialLoginRequest& request) const;
    bool IsUserLinked(const BAuthServer::Model::SocialLoginRequest& request) const;
    // Deletes the token, user and provider files; the backups stay.
    void Logout() const;

private:
    std::shared_ptr<KerboApiClient::ILogger> _logger;
    std::shared_ptr<TokenManager> _tokens;
    std::shared_ptr<UserManager> _users;
    std::shared_ptr<ApiClientFactory> _factory;
};

}  // namespace Kerbo::AuthClient
