#pragma once

#include <optional>
#include <string>

#include "backend/services/level/LevelClient.h"
#include "backend/services/level/ProgressLogRequest.h"

namespace Kerbo::BLevelApi::Api {

#define KERBO_PROGRESS_LOG_REST_CONTROLLER_V2_API(X)                                                     \
    X(SubmitProgress, std::string, (const std::optional<Model::ProgressLogRequest>& progressLogRequest), \
      (progressLogRequest))

KERBO_ENDPOINT_INTERFACES(ProgressLogRestControllerV2Api, KERBO_PROGRESS_LOG_REST_CONTROLLER_V2_API)

// The level-progress service's endpoint: POST "/v2/progress" with the game id and the bearer token.
// The reply is the body as received, quotes and all.
class ProgressLogRestControllerV2Api final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public IProgressLogRestControllerV2Api {
public:
    using Endpoint::Endpoint;

    KERBO_PROGRESS_LOG_REST_CONTROLLER_V2_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BLevelApi::Api
