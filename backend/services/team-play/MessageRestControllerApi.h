#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_MESSAGE_REST_CONTROLLER_API(X)                                                           \
    X(GetMessages, std::vector<Model::MessageDto>, (const Kerbo::Api::Client::Uuid& roomId), (roomId)) \
    X(SendMessage, Model::Message,                                                                     \
      (const Kerbo::Api::Client::Uuid& roomId,                                                         \
       const std::optional<Model::SendMessageRequest>& sendMessageRequest),                            \
      (roomId, sendMessageRequest))

KERBO_ENDPOINT_INTERFACES(MessageRestControllerApi, KERBO_MESSAGE_REST_CONTROLLER_API)

// The messages of a chat room. The game id and the bearer token on every operation.
class MessageRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public IMessageRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_MESSAGE_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
