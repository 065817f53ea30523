#include "backend/services/team-play/ParticipationRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE_REQUEST_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor CreateRequestOperation{"ParticipationRestControllerApi",
                                                     "CreateRequest",
                                                     Engine::HttpMethod::Post,
                                                     "/v1/team/participation/{teamId}/join",
                                                     CREATE_REQUEST_PARAMETERS,
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_PENDING_REQUESTS_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetPendingRequestsOperation{"ParticipationRestControllerApi",
                                                          "GetPendingRequests",
                                                          Engine::HttpMethod::Get,
                                                          "/v1/team/participation/{teamId}/requests",
                                                          GET_PENDING_REQUESTS_PARAMETERS,
                                                          {},
                                                          JSON_TYPES,
                                                          AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor HANDLE_REQUEST_PARAMETERS[] = {{"requestId", ParameterIn::Path, true},
                                                             {"status", ParameterIn::Query, true}};
constexpr OperationDescriptor HandleRequestOperation{"ParticipationRestControllerApi",
                                                     "HandleRequest",
                                                     Engine::HttpMethod::Post,
                                                     "/v1/team/participation/{requestId}/handle",
                                                     HANDLE_REQUEST_PARAMETERS,
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor KICK_MEMBER_PARAMETERS[] = {{"memberId", ParameterIn::Query, true},
                                                          {"reason", ParameterIn::Query, true}};
constexpr OperationDescriptor KickMemberOperation{"ParticipationRestControllerApi",
                                                  "KickMember",
                                                  Engine::HttpMethod::Post,
                                                  "/v1/team/participation/kick",
                                                  KICK_MEMBER_PARAMETERS,
                                                  {},
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr OperationDescriptor LeaveTeamOperation{"ParticipationRestControllerApi",
                                                 "LeaveTeam",
                                                 Engine::HttpMethod::Post,
                                                 "/v1/team/participation/leave",
                                                 {},
                                                 {},
                                                 JSON_TYPES,
                                                 AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ParticipationRestControllerApi, __VA_ARGS__)
KERBO_PARTICIPATION_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
