#include "backend/services/team-play/MemberRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CHANGE_ROLE_PARAMETERS[] = {{"memberId", ParameterIn::Path, true},
                                                          {"role", ParameterIn::Query, true}};
constexpr OperationDescriptor ChangeRoleOperation{"MemberRestControllerApi",
                                                  "ChangeRole",
                                                  Engine::HttpMethod::Post,
                                                  "/v1/team/members/{memberId}/role",
                                                  CHANGE_ROLE_PARAMETERS,
                                                  {},
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_MEMBER_LIST_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetMemberListOperation{"MemberRestControllerApi",
                                                     "GetMemberList",
                                                     Engine::HttpMethod::Get,
                                                     "/v1/team/members/{teamId}/list",
                                                     GET_MEMBER_LIST_PARAMETERS,
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(MemberRestControllerApi, __VA_ARGS__)
KERBO_MEMBER_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
