#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_SESSION_REST_CONTROLLER_API(X)                                                          \
    X(Create1, std::string, (const std::optional<Model::SessionCreateRequest>& sessionCreateRequest), \
      (sessionCreateRequest))

KERBO_ENDPOINT_INTERFACES(SessionRestControllerApi, KERBO_SESSION_REST_CONTROLLER_API)

// Play sessions; the request holds device identifiers and is never logged. The game id and the bearer token
// on every operation.
class SessionRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public ISessionRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_SESSION_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
