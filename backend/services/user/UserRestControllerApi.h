#pragma once

#include <optional>
#include <string>

#include "backend/services/user/UserClient.h"
#include "backend/services/user/UserRecords.h"

namespace Kerbo::BUserApi::Api {

#define KERBO_USER_REST_CONTROLLER_API(X)                                                         \
    X(Create, Model::User,                                                                        \
      (const std::optional<std::string>& deviceId, const std::optional<std::string>& vendorAdId), \
      (deviceId, vendorAdId))                                                                     \
    X(Get, Model::User, (), ())                                                                   \
    X(UpdateDeviceId, std::string, (const std::optional<std::string>& deviceId), (deviceId))

KERBO_ENDPOINT_INTERFACES(UserRestControllerApi, KERBO_USER_REST_CONTROLLER_API)

// The player's record at the user service: create it, read it, replace its device id. Every
// operation sends the game id and the bearer token.
class UserRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public IUserRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_USER_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BUserApi::Api
