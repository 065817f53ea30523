#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/runtime/ApiException.h"
#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/Configuration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

namespace Kerbo::Api::Client {
class ApiClient;
class HttpClientHandler;
class HttpClientObject;
class IAsynchronousClient;
class ISynchronousClient;
}  // namespace Kerbo::Api::Client

namespace Kerbo::Api::Services {

// Operations as data: an endpoint class's operations are descriptors, and one generic body does
// the steps of every call (required arguments, content type and accept, path, query, header, form,
// file and body parameters, the authentication blocks, the send, the exception factory).

// The authentication blocks an operation runs, in this order.
enum AuthBlocks : unsigned {
    AUTH_NONE = 0,
    // "X-GAME-ID": the configuration's key with prefix for it, when not empty.
    AUTH_GAME_ID = 1,
    // "Authorization: Bearer <token>", when the token is not empty and no Authorization is set.
    AUTH_BEARER = 2,
    // "Authorization: Basic <user:password>", when either is not empty and no Authorization is set.
    AUTH_BASIC = 4,
};

enum class ParameterIn { Path, Query, Header, Form, File, Body };

struct ParameterDescriptor {
    std::string_view name;
    ParameterIn in;
    // A required argument that can be none (an empty optional) fails the call before it is sent.
    bool required;
    // The argument's own name where it differs from the wire name ("grantType" for "grant_type"),
    // for the missing-argument text.
    std::string_view argument = {};
};

struct OperationDescriptor {
    std::string_view className;
    // With its numeric suffix where the service has the name twice.
    std::string_view name;
    Engine::HttpMethod verb;
    std::string_view path;
    // In the order of the operation's arguments.
    std::span<const ParameterDescriptor> parameters;
    std::span<const std::string_view> contentTypes;
    std::span<const std::string_view> accepts;
    unsigned auth;
};

inline constexpr std::string_view JSON_TYPES[] = {"application/json"};

// The data of an operation without a result: whatever JSON the service sent.
template <typename Result>
struct InfoType {
    using type = Result;
};
template <>
struct InfoType<void> {
    using type = nlohmann::ordered_json;
};
template <typename Result>
using InfoOf = typename InfoType<Result>::type;

// What every endpoint class offers besides its operations.
class IApiAccessor {
public:
    using ConfigurationPtr = std::shared_ptr<const Client::IReadableConfiguration>;

    virtual ~IApiAccessor() = default;
    virtual const ConfigurationPtr& Configuration() const = 0;
    virtual void SetConfiguration(ConfigurationPtr value) = 0;
    virtual std::string GetBasePath() const = 0;
    virtual Client::ExceptionFactory ExceptionFactory() const = 0;
    virtual void SetExceptionFactory(Client::ExceptionFactory value) = 0;
};

// The part of every endpoint class that is not its operations: the seven constructors, the
// properties, GetBasePath and Dispose. The configuration and base path are fixed when the object
// is made: a merge copies the process-wide and the given settings.
class EndpointBase : public virtual IApiAccessor {
public:
    using ClientPtr = std::shared_ptr<Client::HttpClientObject>;
    using HandlerPtr = std::shared_ptr<Client::HttpClientHandler>;

    ~EndpointBase() override;
    EndpointBase(const EndpointBase&) = delete;
    EndpointBase& operator=(const EndpointBase&) = delete;

    // Releases the ApiClient this object made, which releases only what it made itself.
    void Dispose();
    std::string GetBasePath() const override;

    const std::shared_ptr<Client::ApiClient>& ApiClient() const { return _apiClient; }
    void SetApiClient(std::shared_ptr<Client::ApiClient> value) { _apiClient = std::move(value); }
    const std::shared_ptr<Client::ISynchronousClient>& Client() const { return _client; }
    void SetClient(std::shared_ptr<Client::ISynchronousClient> value) { _client = std::move(value); }
    const std::shared_ptr<Client::IAsynchronousClient>& AsynchronousClient() const { return _asyncClient; }
    void SetAsynchronousClient(std::shared_ptr<Client::IAsynchronousClient> value) {
        _asyncClient = std::move(value);
    }
    const ConfigurationPtr& Configuration() const override { return _configuration; }
    void SetConfiguration(ConfigurationPtr value) override { _configuration = std::move(value); }

    // The factory, or none; std::logic_error "Multicast delegate for ExceptionFactory is
    // unsupported." when several are combined.
    Client::ExceptionFactory ExceptionFactory() const override;
    void SetExceptionFactory(Client::ExceptionFactory value) override;
    // Several factories combined, as a multicast delegate holds them: stored, refused when read.
    void SetExceptionFactory(std::vector<Client::ExceptionFactory> combined);

protected:
    // What ties an endpoint class to its service's runtime.
    struct Binding {
        const Client::ServiceDefaults& service;
        const Client::ExceptionFactory& defaultFactory;
    };

    explicit EndpointBase(const Binding& binding);
    EndpointBase(const Binding& binding, std::optional<std::string> basePath);
    // std::invalid_argument "configuration".
    EndpointBase(const Binding& binding, std::shared_ptr<const Client::Configuration> configuration);
    // std::invalid_argument "client".
    EndpointBase(const Binding& binding, ClientPtr client, HandlerPtr handler);
    EndpointBase(const Binding& binding, ClientPtr client, std::optional<std::string> basePath,
                 HandlerPtr handler);
    // std::invalid_argument "configuration", then "client".
    EndpointBase(const Binding& binding, ClientPtr client,
                 std::shared_ptr<const Client::Configuration> configuration, HandlerPtr handler);
    // The given clients and configuration, not merged; std::invalid_argument "client", then
    // "asyncClient", then "configuration".
    EndpointBase(const Binding& binding, std::shared_ptr<Client::ISynchronousClient> client,
                 std::shared_ptr<Client::IAsynchronousClient> asyncClient, ConfigurationPtr configuration);

    // The body of a WithHttpInfo shape, and of its Async twin (every failure through the task).
    template <typename Result, typename... Args>
    Client::ApiResponse<Result> Invoke(const OperationDescriptor& operation, const Args&... arguments);
    template <typename Result, typename... Args>
    Engine::Task<Client::ApiResponse<Result>> InvokeAsync(const OperationDescriptor& operation,
                                                          Engine::CancellationToken token, Args... arguments);

private:
    void UseOwnClient(const std::shared_ptr<const Client::Configuration>& merged, ClientPtr client,
                      HandlerPtr handler, bool overGivenClient);
    // The factories in force for one call (read as the property reads them, after the reply).
    static std::exception_ptr FailureOf(const std::vector<Client::ExceptionFactory>& factories,
                                        const std::string& operation, const Client::IApiResponse& response);

    const Client::ServiceDefaults& _service;
    std::shared_ptr<Client::ApiClient> _apiClient;
    std::shared_ptr<Client::ISynchronousClient> _client;
    std::shared_ptr<Client::IAsynchronousClient> _asyncClient;
    ConfigurationPtr _configuration;
    std::vector<Client::ExceptionFactory> _exceptionFactory;
};

// An endpoint class's base over its service's runtime (a ServiceRuntime): the seven constructors.
template <typename Runtime>
class Endpoint : public EndpointBase {
public:
    Endpoint() : EndpointBase(Bound()) {}
    explicit Endpoint(std::optional<std::string> basePath) : EndpointBase(Bound(), std::move(basePath)) {}
    explicit Endpoint(std::shared_ptr<const Client::Configuration> configuration)
        : EndpointBase(Bound(), std::move(configuration)) {}
    Endpoint(ClientPtr client, HandlerPtr handler)
        : EndpointBase(Bound(), std::move(client), std::move(handler)) {}
    Endpoint(ClientPtr client, std::optional<std::string> basePath, HandlerPtr handler)
        : EndpointBase(Bound(), std::move(client), std::move(basePath), std::move(handler)) {}
    Endpoint(ClientPtr client, std::shared_ptr<const Client::Configuration> configuration, HandlerPtr handler)
        : EndpointBase(Bound(), std::move(client), std::move(configuration), std::move(handler)) {}
    Endpoint(std::shared_ptr<Client::ISynchronousClient> client,
             std::shared_ptr<Client::IAsynchronousClient> asyncClient, ConfigurationPtr configuration)
        : EndpointBase(Bound(), std::move(client), std::move(asyncClient), std::move(configuration)) {}

private:
    static Binding Bound() { return Binding{Runtime::Defaults(), Runtime::DefaultExceptionFactory()}; }
};

}  // namespace Kerbo::Api::Services

#define KERBO_LEADING_COMMA(...) __VA_OPT__(, ) __VA_ARGS__
#define KERBO_TRAILING_COMMA(...) __VA_ARGS__ __VA_OPT__(, )
#define KERBO_WITH_TOKEN(...) (__VA_ARGS__ __VA_OPT__(, ) Engine::CancellationToken token = {})
#define KERBO_WITH_TOKEN_DEFINED(...) (__VA_ARGS__ __VA_OPT__(, ) Engine::CancellationToken token)

// In an endpoint class: the four shapes of one operation of its list,
//   X(Name, Result, (parameters), (argument names))
// with Result void for an operation without a result; each overrides its interface's declaration.
#define KERBO_DECLARE_OPERATION(Name, Result, PARAMETERS, ARGUMENTS)                                    \
    Result Name PARAMETERS override;                                                                    \
    Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>> Name##WithHttpInfo PARAMETERS \
        override;                                                                                       \
    Engine::Task<Result> Name##Async KERBO_WITH_TOKEN PARAMETERS override;                              \
    Engine::Task<Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>>>                 \
        Name##WithHttpInfoAsync KERBO_WITH_TOKEN PARAMETERS override;

// The interfaces' declarations of one operation: the blocking shapes, then the Async ones.
#define KERBO_DECLARE_SYNC_SHAPES(Name, Result, PARAMETERS, ARGUMENTS)                               \
    virtual Result Name PARAMETERS = 0;                                                              \
    virtual Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>> Name##WithHttpInfo \
        PARAMETERS = 0;
#define KERBO_DECLARE_ASYNC_SHAPES(Name, Result, PARAMETERS, ARGUMENTS)                         \
    virtual Engine::Task<Result> Name##Async KERBO_WITH_TOKEN PARAMETERS = 0;                   \
    virtual Engine::Task<Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>>> \
        Name##WithHttpInfoAsync KERBO_WITH_TOKEN PARAMETERS = 0;

// Before an endpoint class, from its operation list: I<Class>Sync (the blocking shapes of every
// operation), I<Class>Async (the Async shapes) and I<Class>, which joins both and which the class
// implements, so callers and test doubles can hold one side alone.
#define KERBO_ENDPOINT_INTERFACES(Class, OPERATIONS)                            \
    class I##Class##Sync : public virtual Kerbo::Api::Services::IApiAccessor {  \
    public:                                                                     \
        OPERATIONS(KERBO_DECLARE_SYNC_SHAPES)                                   \
    };                                                                          \
    class I##Class##Async : public virtual Kerbo::Api::Services::IApiAccessor { \
    public:                                                                     \
        OPERATIONS(KERBO_DECLARE_ASYNC_SHAPES)                                  \
    };                                                                          \
    class I##Class : public I##Class##Sync, public I##Class##Async {};
