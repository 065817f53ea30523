#pragma once

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/Configuration.h"
#include "backend/runtime/RequestOptions.h"
#include "backend/services/common/Endpoint.h"
#include "backend/services/common/ServiceRuntime.h"

// The level-progress service's copy of the REST runtime.
namespace Kerbo::BLevelApi::Client {

struct Runtime {
    static const Kerbo::Api::Client::ServiceDefaults& Defaults() {
        return Kerbo::Api::Client::Services::Level();
    }
};

KERBO_SERVICE_RUNTIME_NAMES

}  // namespace Kerbo::BLevelApi::Client
