#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_MEMBER_REST_CONTROLLER_API(X)                                                                 \
    X(ChangeRole, void, (const Kerbo::Api::Client::Uuid& memberId, const std::optional<std::string>& role), \
      (memberId, role))                                                                                     \
    X(GetMemberList, std::vector<Model::MemberResponse>, (const Kerbo::Api::Client::Uuid& teamId), (teamId))

KERBO_ENDPOINT_INTERFACES(MemberRestControllerApi, KERBO_MEMBER_REST_CONTROLLER_API)

// A team's members and their roles; the role travels as free text in the query. The game id and the bearer
// token on every operation.
class MemberRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                      public IMemberRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_MEMBER_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
