#pragma once

#include <optional>
#include <string>

#include "backend/services/auth/AuthClient.h"
#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/UserResponse.h"

namespace Kerbo::BAuthServer::Api {

#define KERBO_SOCIAL_LOGIN_REST_CONTROLLER_API(X)                                                          \
    X(LinkUser, Model::UserResponse, (const std::optional<Model::SocialLoginRequest>& socialLoginRequest), \
      (socialLoginRequest))                                                                                \
    X(SocialUserLinked, bool, (const std::optional<Model::SocialLoginRequest>& socialLoginRequest),        \
      (socialLoginRequest))

KERBO_ENDPOINT_INTERFACES(SocialLoginRestControllerApi, KERBO_SOCIAL_LOGIN_REST_CONTROLLER_API)

// Links a social account and asks whether one is linked, with the game id and the bearer token.
class SocialLoginRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                           public ISocialLoginRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_SOCIAL_LOGIN_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BAuthServer::Api
