#pragma once

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/Configuration.h"
#include "backend/runtime/RequestOptions.h"
#include "backend/services/common/Endpoint.h"
#include "backend/services/common/ServiceRuntime.h"

// The cross-promotion service's copy of the REST runtime.
namespace Kerbo::BCrossPromotionApi::Client {

struct Runtime {
    static const Kerbo::Api::Client::ServiceDefaults& Defaults() {
        return Kerbo::Api::Client::Services::CrossPromotion();
    }
};

KERBO_SERVICE_RUNTIME_NAMES

}  // namespace Kerbo::BCrossPromotionApi::Client
