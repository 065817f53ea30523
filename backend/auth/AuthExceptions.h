#pragma once

#include <stdexcept>
#include <string>

#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/UserRegistrationRequest.h"

namespace Kerbo::AuthClient {

// A social account whose refresh token has expired: the player must log in with the provider again.
class SocialLoginStateException final : public std::runtime_error {
public:
    using Provider = BAuthServer::Model::SocialLoginRequest::ProviderEnum;
    SocialLoginStateException(Provider provider, const std::string& message)
        : std::runtime_error(message), _provider(provider) {}
    Provider SocialProvider() const { return _provider; }

private:
    Provider _provider;
};

// A registration answered without a user.
class UserCreationException final : public std::runtime_error {
public:
    UserCreationException(const std::string& message, BAuthServer::Model::UserRegistrationRequest request)
        : std::runtime_error(message), _request(std::move(request)) {}
    const BAuthServer::Model::UserRegistrationRequest& Request() const { return _request; }

private:
    BAuthServer::Model::UserRegistrationRequest _request;
};

}  // namespace Kerbo::AuthClient
