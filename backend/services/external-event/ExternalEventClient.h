/*
 * Binds the shared REST runtime to the external-event service: Runtime hands over that service's
 * defaults, and the macro after it brings in this namespace's own runtime names.
 */
#pragma once

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/Configuration.h"
#include "backend/runtime/RequestOptions.h"
#include "backend/services/common/Endpoint.h"
#include "backend/services/common/ServiceRuntime.h"

// The external-event service's copy of the REST runtime.
namespace Kerbo::BExternalEventApi::Client {

struct Runtime {
    static const Kerbo::Api::Client::ServiceDefaults& Defaults() {
        return Kerbo::Api::Client::Services::ExternalEvent();
    }
};

KERBO_SERVICE_RUNTIME_NAMES

}  // namespace Kerbo::BExternalEventApi::Client
