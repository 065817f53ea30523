#include "backend/services/team-play/TeamRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE_TEAM_PARAMETERS[] = {{"teamCreateRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor CreateTeamOperation{"TeamRestControllerApi",
                                                  "CreateTeam",
                                                  Engine::HttpMethod::Post,
                                                  "/v1/team/create",
                                                  CREATE_TEAM_PARAMETERS,
                                                  JSON_TYPES,
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_RANDOM_TEAMS_PARAMETERS[] = {{"count", ParameterIn::Query, true},
                                                               {"region", ParameterIn::Query, false}};
constexpr OperationDescriptor GetRandomTeamsOperation{"TeamRestControllerApi",
                                                      "GetRandomTeams",
                                                      Engine::HttpMethod::Get,
                                                      "/v1/team/random",
                                                      GET_RANDOM_TEAMS_PARAMETERS,
                                                      {},
                                                      JSON_TYPES,
                                                      AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_TEAM_INFO_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetTeamInfoOperation{"TeamRestControllerApi",
                                                   "GetTeamInfo",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/team/{teamId}/info",
                                                   GET_TEAM_INFO_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_TOP_TEAMS_PARAMETERS[] = {{"page", ParameterIn::Query, true},
                                                            {"size", ParameterIn::Query, true},
                                                            {"region", ParameterIn::Query, false}};
constexpr OperationDescriptor GetTopTeamsOperation{"TeamRestControllerApi",
                                                   "GetTopTeams",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/team/top",
                                                   GET_TOP_TEAMS_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor SEARCH_TEAMS_PARAMETERS[] = {{"query", ParameterIn::Query, true}};
constexpr OperationDescriptor SearchTeamsOperation{"TeamRestControllerApi",
                                                   "SearchTeams",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/team/search",
                                                   SEARCH_TEAMS_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor UPDATE_TEAM_PARAMETERS[] = {{"teamId", ParameterIn::Path, true},
                                                          {"teamUpdateRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor UpdateTeamOperation{"TeamRestControllerApi",
                                                  "UpdateTeam",
                                                  Engine::HttpMethod::Put,
                                                  "/v1/team/{teamId}/update",
                                                  UPDATE_TEAM_PARAMETERS,
                                                  JSON_TYPES,
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(TeamRestControllerApi, __VA_ARGS__)
KERBO_TEAM_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
