#include "backend/services/team-play/RewardRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CLAIM_REWARD_PARAMETERS[] = {{"rewardId", ParameterIn::Path, true}};
constexpr OperationDescriptor ClaimRewardOperation{"RewardRestControllerApi",
                                                   "ClaimReward",
                                                   Engine::HttpMethod::Post,
                                                   "/v1/team/tournaments/rewards/claim/{rewardId}",
                                                   CLAIM_REWARD_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr OperationDescriptor GetEligibleRewardsForCurrentMemberOperation{
    "RewardRestControllerApi",
    "GetEligibleRewardsForCurrentMember",
    Engine::HttpMethod::Get,
    "/v1/team/tournaments/rewards",
    {},
    {},
    JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(RewardRestControllerApi, __VA_ARGS__)
KERBO_REWARD_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
