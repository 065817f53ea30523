#pragma once

#include <optional>
#include <string>

#include "backend/services/auth/AuthClient.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "backend/services/auth/UserResponse.h"

namespace Kerbo::BAuthServer::Api {

#define KERBO_AUTH_USER_REST_CONTROLLER_API(X)                                        \
    X(Create, Model::UserResponse,                                                    \
      (const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest), \
      (userRegistrationRequest))                                                      \
    X(CreateByDeviceId, Model::UserResponse,                                          \
      (const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest), \
      (userRegistrationRequest))

KERBO_ENDPOINT_INTERFACES(UserRestControllerApi, KERBO_AUTH_USER_REST_CONTROLLER_API)

// Registers a device anonymously, with the game id and never a bearer token.
class UserRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public IUserRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_AUTH_USER_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BAuthServer::Api
