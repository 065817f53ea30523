#pragma once

#include <optional>
#include <string>

#include "backend/services/ad-event/AdEvent.h"
#include "backend/services/ad-event/AdEventClient.h"

namespace Kerbo::BAdEventService::Api {

#define KERBO_AD_EVENT_REST_CONTROLLER_API(X) \
    X(Save, std::string, (const std::optional<Model::AdEvent>& adEvent), (adEvent))

KERBO_ENDPOINT_INTERFACES(AdEventRestControllerApi, KERBO_AD_EVENT_REST_CONTROLLER_API)

// Advertisement events, posted one at a time; the reply is handed on as its raw text.
class AdEventRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public IAdEventRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_AD_EVENT_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BAdEventService::Api
