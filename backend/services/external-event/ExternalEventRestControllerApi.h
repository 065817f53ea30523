#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/services/external-event/ExternalEventClient.h"
#include "backend/services/external-event/ExternalEventRecords.h"

namespace Kerbo::BExternalEventApi::Api {

#define KERBO_EXTERNAL_EVENT_REST_CONTROLLER_API(X)                                     \
    X(FindExternalEvents, std::vector<Model::ExternalEventResponse>,                    \
      (const std::optional<std::string>& externalPlatformName), (externalPlatformName)) \
    X(Save, Model::StatusResponse,                                                      \
      (const std::optional<std::string>& externalPlatformName,                          \
       const std::optional<Model::ExternalEventRequest>& externalEventRequest),         \
      (externalPlatformName, externalEventRequest))

KERBO_ENDPOINT_INTERFACES(ExternalEventRestControllerApi, KERBO_EXTERNAL_EVENT_REST_CONTROLLER_API)

// Events of an outside platform, listed and saved under its name. The list sends the game id and
// the bearer token; a save authenticates with HTTP Basic alone, from the configuration's user name
// and password (the factory takes them from the settings; none by default).
class ExternalEventRestControllerApi final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public IExternalEventRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_EXTERNAL_EVENT_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BExternalEventApi::Api
