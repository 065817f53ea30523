#pragma once

#include <optional>
#include <string>

#include "backend/services/auth/AuthClient.h"
#include "backend/services/auth/TokenResponse.h"

namespace Kerbo::BAuthServer::Api {

#define KERBO_TOKEN_CONTROLLER_API(X)                                                                    \
    X(GrantToken, Model::TokenResponse,                                                                  \
      (const std::optional<std::string>& clientId, const std::optional<std::string>& deviceId),          \
      (clientId, deviceId))                                                                              \
    X(GrantToken1, Model::TokenResponse,                                                                 \
      (const std::optional<std::string>& grantType, const std::optional<std::string>& clientId,          \
       const std::optional<std::string>& username, const std::optional<std::string>& password,           \
       const std::optional<std::string>& refreshToken),                                                  \
      (grantType, clientId, username, password, refreshToken))                                           \
    X(GrantTokenByRefreshToken, Model::TokenResponse,                                                    \
      (const std::optional<std::string>& refreshToken, const std::optional<std::string>& refreshToken2), \
      (refreshToken, refreshToken2))

KERBO_ENDPOINT_INTERFACES(TokenControllerApi, KERBO_TOKEN_CONTROLLER_API)

// The token grants. Every argument travels in the query and no operation sends the game id or a
// bearer token, whatever the configuration holds; the query carries secrets, so no log line quotes it.
class TokenControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                 public ITokenControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_TOKEN_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BAuthServer::Api
