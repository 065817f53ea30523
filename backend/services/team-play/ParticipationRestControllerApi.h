#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_PARTICIPATION_REST_CONTROLLER_API(X)                                                     \
    X(CreateRequest, Model::ParticipationResponse, (const Kerbo::Api::Client::Uuid& teamId), (teamId)) \
    X(GetPendingRequests, std::vector<Model::ParticipationResponse>,                                   \
      (const Kerbo::Api::Client::Uuid& teamId), (teamId))                                              \
    X(HandleRequest, Model::ParticipationResponse,                                                     \
      (const Kerbo::Api::Client::Uuid& requestId, const std::optional<std::string>& status),           \
      (requestId, status))                                                                             \
    X(KickMember, void,                                                                                \
      (const Kerbo::Api::Client::Uuid& memberId, const std::optional<std::string>& reason),            \
      (memberId, reason))                                                                              \
    X(LeaveTeam, void, (), ())

KERBO_ENDPOINT_INTERFACES(ParticipationRestControllerApi, KERBO_PARTICIPATION_REST_CONTROLLER_API)

// Joining and leaving teams; statuses and reasons travel in the query. The game id and the bearer token on
// every operation.
class ParticipationRestControllerApi final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public IParticipationRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_PARTICIPATION_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
