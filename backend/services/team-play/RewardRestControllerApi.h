#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_REWARD_REST_CONTROLLER_API(X)                                      \
    X(ClaimReward, void, (const Kerbo::Api::Client::Uuid& rewardId), (rewardId)) \
    X(GetEligibleRewardsForCurrentMember, std::vector<Model::TournamentReward>, (), ())

KERBO_ENDPOINT_INTERFACES(RewardRestControllerApi, KERBO_REWARD_REST_CONTROLLER_API)

// The calling member's team-tournament rewards. The game id and the bearer token on every operation.
class RewardRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                      public IRewardRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_REWARD_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
