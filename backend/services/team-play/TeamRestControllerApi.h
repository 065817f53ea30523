#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_TEAM_REST_CONTROLLER_API(X)                                                                  \
    X(CreateTeam, Model::TeamResponse, (const std::optional<Model::TeamCreateRequest>& teamCreateRequest), \
      (teamCreateRequest))                                                                                 \
    X(GetRandomTeams, std::vector<Model::TeamResponse>,                                                    \
      (int32_t count, const std::optional<std::string>& region), (count, region))                          \
    X(GetTeamInfo, Model::TeamResponse, (const Kerbo::Api::Client::Uuid& teamId), (teamId))                \
    X(GetTopTeams, std::vector<Model::TeamResponse>,                                                       \
      (int32_t page, int32_t size, const std::optional<std::string>& region), (page, size, region))        \
    X(SearchTeams, std::vector<Model::TeamResponse>, (const std::optional<std::string>& query), (query))   \
    X(UpdateTeam, Model::TeamResponse,                                                                     \
      (const Kerbo::Api::Client::Uuid& teamId,                                                             \
       const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest),                                  \
      (teamId, teamUpdateRequest))

KERBO_ENDPOINT_INTERFACES(TeamRestControllerApi, KERBO_TEAM_REST_CONTROLLER_API)

// Teams: creation, lookup, lists and updates. The game id and the bearer token on every operation.
class TeamRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public ITeamRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_TEAM_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
