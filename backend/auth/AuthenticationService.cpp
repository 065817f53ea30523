#include "backend/auth/AuthenticationService.h"

#include <stdexcept>
#include <string>

#include "backend/auth/ApiClientFactory.h"
#include "backend/auth/AuthExceptions.h"
#include "backend/auth/AuthText.h"
#include "backend/auth/ILogger.h"
#include "backend/auth/TokenManager.h"
#include "backend/auth/UserManager.h"
#include "backend/services/auth/SocialLoginRestControllerApi.h"
#include "backend/services/auth/UserRestControllerApi.h"
#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::AuthClient {
namespace {

using BAuthServer::Model::SocialLoginRequest;
using BAuthServer::Model::User;
using BAuthServer::Model::UserRegistrationRequest;

std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

std::string ProviderName(SocialLoginRequest::ProviderEnum provider) {
    return Kerbo::Api::Services::detail::MemberText(provider);
}

}  // namespace

AuthenticationService::AuthenticationService(std::shared_ptr<KerboApiClient::ILogger> logger,
                                             std::shared_ptr<TokenManager> tokens,
                                             std::shared_ptr<UserManager> users,
                                             std::shared_ptr<ApiClientFactory> factory)
    : _logger(std::move(logger)),
      _tokens(std::move(tokens)),
      _users(std::move(users)),
      _factory(std::move(factory)) {}

Engine::Task<> AuthenticationService::EnsureAuthenticatedAsync(std::optional<UserRegistrationRequest> request,
                                                               Callback callback,
                                                               ErrorCallback onError) const {
    if (!request) {
        throw std::invalid_argument("request");
    }
    if (const auto provider = _users->GetSocialProvider(); provider && _tokens->IsRefreshTokenExpired()) {
        throw SocialLoginStateException(*provider, "RefreshToken expired, please login again");
    }
    co_await _tokens->EnsureValidTokenAsync();
    if (_tokens->IsAuthenticated()) {
        _logger->Log("AccessToken is valid and user is authenticated successfully, launching...");
        if (callback) {
            callback();
        }
        co_return;
    }
    std::exception_ptr failure;
    try {
        _logger->Log("Could not found valid AccessToken, logging in as anonymous user with DeviceId: " +
                     Text(request->DeviceId));
        co_await RegisterAnonymouslyAsync(*request);
        if (callback) {
            callback();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _logger->LogError("Anonymous Login Error: " + detail::MessageOf(failure));
        if (onError) {
            onError(failure);
        }
    }
}

Engine::Task<> AuthenticationService::RegisterAnonymouslyAsync(UserRegistrationRequest request) const {
    const auto api = _factory->CreateUserApi();
    const auto response = co_await api->CreateByDeviceIdAsync(request);
    if (!response.User || !response.Token) {
        throw UserCreationException(
            "UserApi.CreateAsync() rest call returned HttpStatus.OK, but returned user data is null or it "
            "could "
            "not be deserialized.",
            request);
    }
    const User& user = *response.User;
    _logger->Log(
        "Anonymous User registration is successful. Access and refresh tokens are granted for user: ID (" +
        user.Id.ToString() + ") , Username (" + Text(user.Username) + "), DeviceId (" +
        Text(request.DeviceId) + "), VendorAdId (" + Text(request.VendorAdId) + ")");
    _tokens->SaveTokenResponse(*response.Token);
    _users->SaveUser(user);
}

User AuthenticationService::LinkSocialUser(const SocialLoginRequest& request) const {
    const auto api = _factory->CreateSocialLoginApi();
    const auto response = api->LinkUser(request);
    // An incomplete answer would log the player out for nothing: the files stay as they are.
    if (!response.User || !response.Token) {
        throw std::runtime_error("LinkUser returned no user or no token pair.");
    }
    const std::string provider = ProviderName(request.Provider);
    _logger->Log("Linked (" + Text(_users->CurrentUser().DeviceId) +
                 ") user with social login provider: " + provider);
    _logger->Log("User linked to: " + response.User->ToString() + " with " + provider);
    _logger->Log("Logging out current user");
    Logout();
    _logger->Log("Saving token and user data of linked user");
    _tokens->SaveTokenResponse(*response.Token);
    _users->SaveUserWithSocialProvider(*response.User, request.Provider);
    _logger->Log("User and TokenData is persisted successfully for (" + provider +
                 ") login, future requests will be made with new AccessToken");
    return _users->CurrentUser();
}

bool AuthenticationService::IsUserLinked(const SocialLoginRequest& request) const {
    return _factory->CreateSocialLoginApi()->SocialUserLinked(request);
}

void AuthenticationService::Logout() const {
    _tokens->ClearTokens();
    _users->ClearUserData();
}

}  // namespace Kerbo::AuthClient
