#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_RANK_REST_CONTROLLER_API(X)                                                       \
    X(ClaimReward1, Model::RankClaimResult, (const Kerbo::Api::Client::Uuid& teamId), (teamId)) \
    X(GetTeamRankInfo, Model::TeamRankInfoDTO, (const Kerbo::Api::Client::Uuid& teamId), (teamId))

KERBO_ENDPOINT_INTERFACES(RankRestControllerApi, KERBO_RANK_REST_CONTROLLER_API)

// A team's weekly rank and the claim of last week's reward. The game id and the bearer token on every
// operation.
class RankRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public IRankRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_RANK_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
