#include "backend/services/team-play/RoomRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor GET_MEMBERS_PARAMETERS[] = {{"roomId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetMembersOperation{"RoomRestControllerApi",
                                                  "GetMembers",
                                                  Engine::HttpMethod::Get,
                                                  "/v1/rooms/{roomId}/members",
                                                  GET_MEMBERS_PARAMETERS,
                                                  {},
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_ROOM_PARAMETERS[] = {{"roomId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetRoomOperation{"RoomRestControllerApi",
                                               "GetRoom",
                                               Engine::HttpMethod::Get,
                                               "/v1/rooms/{roomId}/room",
                                               GET_ROOM_PARAMETERS,
                                               {},
                                               JSON_TYPES,
                                               AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(RoomRestControllerApi, __VA_ARGS__)
KERBO_ROOM_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
