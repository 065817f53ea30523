#include "backend/services/team-play/RankRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CLAIM_REWARD1_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor ClaimReward1Operation{"RankRestControllerApi",
                                                    "ClaimReward1",
                                                    Engine::HttpMethod::Post,
                                                    "/v1/team/rank/{teamId}/claim",
                                                    CLAIM_REWARD1_PARAMETERS,
                                                    {},
                                                    JSON_TYPES,
                                                    AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_TEAM_RANK_INFO_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetTeamRankInfoOperation{"RankRestControllerApi",
                                                       "GetTeamRankInfo",
                                                       Engine::HttpMethod::Get,
                                                       "/v1/team/rank/{teamId}",
                                                       GET_TEAM_RANK_INFO_PARAMETERS,
                                                       {},
                                                       JSON_TYPES,
                                                       AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(RankRestControllerApi, __VA_ARGS__)
KERBO_RANK_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
