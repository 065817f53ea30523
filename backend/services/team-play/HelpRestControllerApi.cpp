#include "backend/services/team-play/HelpRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE_HELP_REQUEST_PARAMETERS[] = {{"amount", ParameterIn::Query, true},
                                                                  {"type", ParameterIn::Query, true}};
constexpr OperationDescriptor CreateHelpRequestOperation{"HelpRestControllerApi",
                                                         "CreateHelpRequest",
                                                         Engine::HttpMethod::Post,
                                                         "/v1/team/help/request",
                                                         CREATE_HELP_REQUEST_PARAMETERS,
                                                         {},
                                                         JSON_TYPES,
                                                         AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_ALL_ACTIVE_REQUESTS_BY_TEAM_PARAMETERS[] = {
    {"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetAllActiveRequestsByTeamOperation{"HelpRestControllerApi",
                                                                  "GetAllActiveRequestsByTeam",
                                                                  Engine::HttpMethod::Get,
                                                                  "/v1/team/help/{teamId}/requests",
                                                                  GET_ALL_ACTIVE_REQUESTS_BY_TEAM_PARAMETERS,
                                                                  {},
                                                                  JSON_TYPES,
                                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_WEEKLY_HELP_RESPONSE_COUNT_PARAMETERS[] = {
    {"teamId", ParameterIn::Path, true}, {"userId", ParameterIn::Query, false}};
constexpr OperationDescriptor GetWeeklyHelpResponseCountOperation{"HelpRestControllerApi",
                                                                  "GetWeeklyHelpResponseCount",
                                                                  Engine::HttpMethod::Get,
                                                                  "/v1/team/help/{teamId}/count",
                                                                  GET_WEEKLY_HELP_RESPONSE_COUNT_PARAMETERS,
                                                                  {},
                                                                  JSON_TYPES,
                                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor RESPONSE_TO_REQUEST_PARAMETERS[] = {{"requestId", ParameterIn::Path, true}};
constexpr OperationDescriptor ResponseToRequestOperation{"HelpRestControllerApi",
                                                         "ResponseToRequest",
                                                         Engine::HttpMethod::Post,
                                                         "/v1/team/help/{requestId}/response",
                                                         RESPONSE_TO_REQUEST_PARAMETERS,
                                                         {},
                                                         JSON_TYPES,
                                                         AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(HelpRestControllerApi, __VA_ARGS__)
KERBO_HELP_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
