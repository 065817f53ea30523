#pragma once

#include <memory>

#include "backend/runtime/ApiException.h"
#include "backend/runtime/Configuration.h"

namespace Kerbo::Api::Services {

// One service's copy of the REST runtime, from its traits record (a struct with a static
// `Defaults()` giving the service's defaults record): its own process-wide configuration and its
// own default exception factory, shared with no other service.
template <typename Traits>
class ServiceRuntime final {
public:
    ServiceRuntime() = delete;

    static const Client::ServiceDefaults& Defaults() { return Traits::Defaults(); }
    static std::shared_ptr<const Client::Configuration> Instance() {
        return Client::GlobalConfiguration::Instance(Traits::Defaults());
    }
    static void SetInstance(std::shared_ptr<const Client::Configuration> configuration) {
        Client::GlobalConfiguration::SetInstance(Traits::Defaults(), std::move(configuration));
    }
    // A configuration with the service's defaults.
    static std::shared_ptr<Client::Configuration> NewConfiguration() {
        return std::make_shared<Client::Configuration>(Traits::Defaults());
    }
    static const Client::ExceptionFactory& DefaultExceptionFactory() {
        static const Client::ExceptionFactory s_factory = &Client::Configuration::DefaultExceptionFactory;
        return s_factory;
    }
};

}  // namespace Kerbo::Api::Services

// The runtime names of a service client's `Client` namespace, over its traits record `Runtime`.
#define KERBO_SERVICE_RUNTIME_NAMES                   \
    using Kerbo::Api::Client::ApiClient;              \
    using Kerbo::Api::Client::ApiException;           \
    using Kerbo::Api::Client::ApiResponse;            \
    using Kerbo::Api::Client::ClientUtils;            \
    using Kerbo::Api::Client::Configuration;          \
    using Kerbo::Api::Client::ExceptionFactory;       \
    using Kerbo::Api::Client::IApiResponse;           \
    using Kerbo::Api::Client::IAsynchronousClient;    \
    using Kerbo::Api::Client::IReadableConfiguration; \
    using Kerbo::Api::Client::ISynchronousClient;     \
    using Kerbo::Api::Client::Multimap;               \
    using Kerbo::Api::Client::RequestOptions;         \
    using GlobalConfiguration = Kerbo::Api::Services::ServiceRuntime<Runtime>;
