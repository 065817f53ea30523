#pragma once

#include <optional>
#include <vector>

#include "backend/services/profile/ProfileClient.h"
#include "backend/services/profile/ProfileRecords.h"

namespace Kerbo::BProfileApi::Api {

using UserIdList = std::vector<Kerbo::Api::Client::Uuid>;

#define KERBO_PROFILE_REST_CONTROLLER_API(X)                                                           \
    X(Get, Model::Profile, (), ())                                                                     \
    X(PublicProfilesOf, std::vector<Model::PublicProfile>, (const std::optional<UserIdList>& userIds), \
      (userIds))                                                                                       \
    X(Update, Model::Profile, (const std::optional<Model::Profile>& profile), (profile))

KERBO_ENDPOINT_INTERFACES(ProfileRestControllerApi, KERBO_PROFILE_REST_CONTROLLER_API)

// The player's profile at the profile service, and the public profiles of others; the game id
// and the bearer token on every operation.
class ProfileRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public IProfileRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_PROFILE_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BProfileApi::Api
