#include "backend/services/common/Endpoint.h"

#include <stdexcept>

#include "backend/runtime/ApiClient.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::Api::Services {
namespace {

// A new configuration of the service with only the base path set, over which nothing else differs.
std::shared_ptr<const Client::Configuration> WithBasePath(const Client::ServiceDefaults& service,
                                                          std::optional<std::string> basePath) {
    auto configuration = std::make_shared<Client::Configuration>(service);
    configuration->SetBasePath(std::move(basePath));
    return configuration;
}

std::shared_ptr<const Client::Configuration> Merged(const Client::ServiceDefaults& service,
                                                    const std::shared_ptr<const Client::Configuration>& own) {
    return Client::Configuration::MergeConfigurations(Client::GlobalConfiguration::Instance(service), own);
}

const std::shared_ptr<const Client::Configuration>& Required(
    const std::shared_ptr<const Client::Configuration>& configuration) {
    if (configuration == nullptr) {
        throw std::invalid_argument("configuration");
    }
    return configuration;
}

}  // namespace

EndpointBase::EndpointBase(const Binding& binding) : EndpointBase(binding, std::optional<std::string>()) {}

EndpointBase::EndpointBase(const Binding& binding, std::optional<std::string> basePath)
    : _service(binding.service) {
    UseOwnClient(Merged(_service, WithBasePath(_service, std::move(basePath))), nullptr, nullptr, false);
    _exceptionFactory = {binding.defaultFactory};
}

EndpointBase::EndpointBase(const Binding& binding, std::shared_ptr<const Client::Configuration> configuration)
    : _service(binding.service) {
    UseOwnClient(Merged(_service, Required(configuration)), nullptr, nullptr, false);
    _exceptionFactory = {binding.defaultFactory};
}

EndpointBase::EndpointBase(const Binding& binding, ClientPtr client, HandlerPtr handler)
    : EndpointBase(binding, std::move(client), std::optional<std::string>(), std::move(handler)) {}

EndpointBase::EndpointBase(const Binding& binding, ClientPtr client, std::optional<std::string> basePath,
                           HandlerPtr handler)
    : _service(binding.service) {
    if (client == nullptr) {
        throw std::invalid_argument("client");
    }
    UseOwnClient(Merged(_service, WithBasePath(_service, std::move(basePath))), std::move(client),
                 std::move(handler), true);
    _exceptionFactory = {binding.defaultFactory};
}

EndpointBase::EndpointBase(const Binding& binding, ClientPtr client,
                           std::shared_ptr<const Client::Configuration> configuration, HandlerPtr handler)
    : _service(binding.service) {
    Required(configuration);
    if (client == nullptr) {
        throw std::invalid_argument("client");
    }
    UseOwnClient(Merged(_service, configuration), std::move(client), std::move(handler), true);
    _exceptionFactory = {binding.defaultFactory};
}

EndpointBase::EndpointBase(const Binding& binding, std::shared_ptr<Client::ISynchronousClient> client,
                           std::shared_ptr<Client::IAsynchronousClient> asyncClient,
                           ConfigurationPtr configuration)
    : _service(binding.service) {
    if (client == nullptr) {
        throw std::invalid_argument("client");
    }
    if (asyncClient == nullptr) {
        throw std::invalid_argument("asyncClient");
    }
    if (configuration == nullptr) {
        throw std::invalid_argument("configuration");
    }
    _client = std::move(client);
    _asyncClient = std::move(asyncClient);
    _configuration = std::move(configuration);
    _exceptionFactory = {binding.defaultFactory};
}

EndpointBase::~EndpointBase() = default;

void EndpointBase::UseOwnClient(const std::shared_ptr<const Client::Configuration>& merged, ClientPtr client,
                                HandlerPtr handler, bool overGivenClient) {
    _configuration = merged;
    // The address is fixed here: a configuration set later changes headers, not where calls go.
    _apiClient = overGivenClient ? std::make_shared<Client::ApiClient>(std::move(client), merged->BasePath(),
                                                                       std::move(handler))
                                 : std::make_shared<Client::ApiClient>(merged->BasePath());
    _client = _apiClient;
    _asyncClient = _apiClient;
}

void EndpointBase::Dispose() {
    if (_apiClient != nullptr) {
        _apiClient->Dispose();
    }
}

std::string EndpointBase::GetBasePath() const {
    return _configuration != nullptr ? _configuration->BasePath() : std::string();
}

Client::ExceptionFactory EndpointBase::ExceptionFactory() const {
    if (_exceptionFactory.size() > 1) {
        throw std::logic_error("Multicast delegate for ExceptionFactory is unsupported.");
    }
    return _exceptionFactory.empty() ? Client::ExceptionFactory() : _exceptionFactory.front();
}

void EndpointBase::SetExceptionFactory(Client::ExceptionFactory value) {
    _exceptionFactory.clear();
    if (value) {
        _exceptionFactory.push_back(std::move(value));
    }
}

void EndpointBase::SetExceptionFactory(std::vector<Client::ExceptionFactory> combined) {
    std::erase_if(combined, [](const Client::ExceptionFactory& factory) { return !factory; });
    _exceptionFactory = std::move(combined);
}

std::exception_ptr EndpointBase::FailureOf(const std::vector<Client::ExceptionFactory>& factories,
                                           const std::string& operation,
                                           const Client::IApiResponse& response) {
    if (factories.size() > 1) {
        return std::make_exception_ptr(
            std::logic_error("Multicast delegate for ExceptionFactory is unsupported."));
    }
    return factories.empty() ? nullptr : factories.front()(operation, response);
}

namespace detail {

void CheckArgumentCount(const OperationDescriptor& operation, size_t count) {
    if (operation.parameters.size() != count) {
        throw std::logic_error("The operation " + std::string(operation.name) +
                               " is declared with another number of parameters.");
    }
}

void ThrowMissing(const OperationDescriptor& operation, const ParameterDescriptor& parameter) {
    const std::string_view argument = parameter.argument.empty() ? parameter.name : parameter.argument;
    throw Client::ApiException(400, "Missing required parameter '" + std::string(argument) +
                                        "' when calling " + std::string(operation.className) + "->" +
                                        std::string(operation.name));
}

void AddContentHeaders(const OperationDescriptor& operation, Client::RequestOptions& options) {
    const std::vector<std::string> contentTypes(operation.contentTypes.begin(), operation.contentTypes.end());
    const std::vector<std::string> accepts(operation.accepts.begin(), operation.accepts.end());
    if (const auto contentType = Client::ClientUtils::SelectHeaderContentType(contentTypes)) {
        options.HeaderParameters.Add("Content-Type", *contentType);
    }
    if (const auto accept = Client::ClientUtils::SelectHeaderAccept(accepts)) {
        options.HeaderParameters.Add("Accept", *accept);
    }
}

void AddAuthentication(const OperationDescriptor& operation, Client::RequestOptions& options,
                       const Client::IReadableConfiguration& configuration) {
    const auto notEmpty = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    if ((operation.auth & AUTH_GAME_ID) != 0) {
        if (const auto key = configuration.GetApiKeyWithPrefix("X-GAME-ID"); notEmpty(key)) {
            options.HeaderParameters.Add("X-GAME-ID", *key);
        }
    }
    if ((operation.auth & AUTH_BEARER) != 0 && notEmpty(configuration.AccessToken()) &&
        !options.HeaderParameters.ContainsKey("Authorization")) {
        options.HeaderParameters.Add("Authorization", "Bearer " + *configuration.AccessToken());
    }
    if ((operation.auth & AUTH_BASIC) != 0 &&
        (notEmpty(configuration.Username()) || notEmpty(configuration.Password())) &&
        !options.HeaderParameters.ContainsKey("Authorization")) {
        options.HeaderParameters.Add(
            "Authorization",
            "Basic " + Client::ClientUtils::Base64Encode(configuration.Username().value_or("") + ":" +
                                                         configuration.Password().value_or("")));
    }
}

void ThrowUnplaceable(const ParameterDescriptor& parameter) {
    throw std::logic_error("The parameter " + std::string(parameter.name) +
                           " has no form where it is declared.");
}

std::string RequiredMessage(std::string_view property, std::string_view record) {
    return Client::CamelCase(property) + " is a required property for " + std::string(record) +
           " and cannot be null";
}

}  // namespace detail
}  // namespace Kerbo::Api::Services
