#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_ROOM_REST_CONTROLLER_API(X)                                                                \
    X(GetMembers, std::vector<Model::RoomMemberDto>, (const Kerbo::Api::Client::Uuid& roomId), (roomId)) \
    X(GetRoom, Model::RoomDto, (const Kerbo::Api::Client::Uuid& roomId), (roomId))

KERBO_ENDPOINT_INTERFACES(RoomRestControllerApi, KERBO_ROOM_REST_CONTROLLER_API)

// A chat room and its members. The game id and the bearer token on every operation.
class RoomRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public IRoomRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_ROOM_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
