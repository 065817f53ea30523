#pragma once

#include <optional>
#include <string>

#include "backend/services/user/UserClient.h"
#include "backend/services/user/UserRecords.h"

namespace Kerbo::BUserApi::Api {

#define KERBO_USER_TAG_REST_CONTROLLER_API(X)                                                                \
    X(Get1, Model::UserTag, (), ())                                                                          \
    X(Save, std::string, (const std::optional<std::string>& tag, const std::optional<std::string>& company), \
      (tag, company))

KERBO_ENDPOINT_INTERFACES(UserTagRestControllerApi, KERBO_USER_TAG_REST_CONTROLLER_API)

// The player's tag and company at the user service, with the game id and the bearer token. A
// query parameter left absent is not sent; an empty one is sent empty.
class UserTagRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public IUserTagRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_USER_TAG_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BUserApi::Api
