#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_EVENT_LOG_REST_CONTROLLER_API(X)                                    \
    X(Create, std::string,                                                        \
      (const Kerbo::Api::Client::Uuid& sessionId,                                 \
       const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest), \
      (sessionId, eventLogCreateRequest))                                         \
    X(IndexEvent, Kerbo::Api::Client::Json, (const std::optional<Model::JsonMap>& requestBody), (requestBody))

KERBO_ENDPOINT_INTERFACES(EventLogRestControllerApi, KERBO_EVENT_LOG_REST_CONTROLLER_API)

// Event-log entries of a session and free-form indexed events; Create answers the raw reply text. The game id
// and the bearer token on every operation.
class EventLogRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                        public IEventLogRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_EVENT_LOG_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
