#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/Configuration.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/RequestOptions.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

namespace Kerbo::Api::Client {

// No answer came: the connection, TLS or the reply stream failed. The text is the reason only.
class TransportException : public std::runtime_error {
public:
    TransportException(Engine::HttpError kind, const std::string& message)
        : std::runtime_error(message), Kind(kind) {}
    Engine::HttpError Kind;
};

// Nothing was sent: the service's address is still the built-in placeholder (said once per service
// in the log, so callers need not say it again).
class ServiceNotConfiguredException final : public TransportException {
public:
    explicit ServiceNotConfiguredException(const std::string& service)
        : TransportException(Engine::HttpError::InvalidRequest, service + " is not configured.") {}
};

// A response before decoding.
struct RawReply {
    int statusCode = 0;
    std::string reasonPhrase;
    HeaderMultimap headers;
    std::string body;
    std::vector<Cookie> cookies;
};

class HttpClientHandler;
class HttpClientObject;

using ConfigurationPtr = std::shared_ptr<const IReadableConfiguration>;

// The typed response of a raw reply: a status of 200-299 is decoded as T (ApiException 500 when it
// cannot be), any other keeps T's default.
template <typename T>
ApiResponse<T> ToApiResponse(RawReply reply, const ConfigurationPtr& configuration,
                             const JsonSerializerSettings& settings) {
    T data{};
    if (reply.statusCode >= 200 && reply.statusCode <= 299) {
        data = CustomJsonCodec(settings, configuration.get())
                   .Deserialize<T>(ReplyContent{reply.headers, reply.body});
    }
    ApiResponse<T> response(reply.statusCode, std::move(reply.headers), std::move(data),
                            std::move(reply.body));
    response.SetErrorText(std::move(reply.reasonPhrase));
    response.SetCookies(std::move(reply.cookies));
    return response;
}

namespace detail {

// The reply as the runtime hands it on (headers grouped, the cookies it sets kept in the handler,
// which may be null), or the error the call ends with.
RawReply Translate(Engine::HttpResponse response, const Engine::HttpRequest& request,
                   HttpClientHandler* handler);

}  // namespace detail

// What the blocking shapes of an endpoint class send through: one virtual send, and the seven
// verbs over it, each giving the reply decoded as T (templates cannot be virtual, so every verb
// goes through Send). Never on the main thread.
class ISynchronousClient {
public:
    virtual ~ISynchronousClient() = default;
    // The reply whatever its status; a null configuration is refused.
    virtual RawReply Send(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                          const ConfigurationPtr& configuration) = 0;
    // How replies are decoded.
    virtual JsonSerializerSettings SerializerSettings() const = 0;

#define PLUMWICK_SYNC_VERB(Name, Method)                                          \
    template <typename T>                                                         \
    ApiResponse<T> Name(const std::string& path, const RequestOptions& options,   \
                        const ConfigurationPtr& configuration) {                  \
        return Call<T>(Engine::HttpMethod::Method, path, options, configuration); \
    }
    PLUMWICK_SYNC_VERB(Get, Get)
    PLUMWICK_SYNC_VERB(Post, Post)
    PLUMWICK_SYNC_VERB(Put, Put)
    PLUMWICK_SYNC_VERB(Delete, Delete)
    PLUMWICK_SYNC_VERB(Head, Head)
    PLUMWICK_SYNC_VERB(Options, Options)
    PLUMWICK_SYNC_VERB(Patch, Patch)
#undef PLUMWICK_SYNC_VERB

    template <typename T>
    ApiResponse<T> Call(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                        const ConfigurationPtr& configuration) {
        const JsonSerializerSettings settings = SerializerSettings();
        return ToApiResponse<T>(Send(method, path, options, configuration), configuration, settings);
    }
};

// What the Async shapes of an endpoint class send through: one virtual send and the seven Async
// verbs over it.
class IAsynchronousClient {
public:
    virtual ~IAsynchronousClient() = default;
    // Argument faults throw at once; everything after the request is built comes through the task.
    virtual Engine::Task<RawReply> SendAsync(Engine::HttpMethod method, const std::string& path,
                                             const RequestOptions& options,
                                             const ConfigurationPtr& configuration,
                                             Engine::CancellationToken token) = 0;
    virtual JsonSerializerSettings SerializerSettings() const = 0;

#define PLUMWICK_ASYNC_VERB(Name, Method)                                                                \
    template <typename T>                                                                                \
    Engine::Task<ApiResponse<T>> Name##Async(const std::string& path, const RequestOptions& options,     \
                                             const ConfigurationPtr& configuration,                      \
                                             Engine::CancellationToken token = {}) {                     \
        return CallAsync<T>(Engine::HttpMethod::Method, path, options, configuration, std::move(token)); \
    }
    PLUMWICK_ASYNC_VERB(Get, Get)
    PLUMWICK_ASYNC_VERB(Post, Post)
    PLUMWICK_ASYNC_VERB(Put, Put)
    PLUMWICK_ASYNC_VERB(Delete, Delete)
    PLUMWICK_ASYNC_VERB(Head, Head)
    PLUMWICK_ASYNC_VERB(Options, Options)
    PLUMWICK_ASYNC_VERB(Patch, Patch)
#undef PLUMWICK_ASYNC_VERB

    template <typename T>
    Engine::Task<ApiResponse<T>> CallAsync(Engine::HttpMethod method, const std::string& path,
                                           const RequestOptions& options,
                                           const ConfigurationPtr& configuration,
                                           Engine::CancellationToken token) {
        // Argument faults throw here, before any task exists.
        return Finish<T>(SendAsync(method, path, options, configuration, std::move(token)), configuration,
                         SerializerSettings());
    }

private:
    template <typename T>
    static Engine::Task<ApiResponse<T>> Finish(Engine::Task<RawReply> pending, ConfigurationPtr configuration,
                                               JsonSerializerSettings settings) {
        co_return ToApiResponse<T>(co_await pending, configuration, settings);
    }
};

// The HTTP engine of the service clients: builds each request from its options and configuration,
// sends it on the engine's HTTP client and returns every status as an ApiResponse. The blocking
// verbs run off the main thread only; the Async verbs resume on the main thread like every task.
// A time-out fails with Engine::TimeoutException "[METHOD] address was timeout." (the address
// without its query), a caller's cancel with OperationCanceledException, a lost connection with
// TransportException; a header holding CR, LF or NUL with std::invalid_argument, before anything
// is sent. Proxy, client certificates and cookies live in the message handler: cookies that
// replies set are kept there and sent back. A client made over a caller's HTTP client object
// without a handler refuses a call that needs one (std::logic_error, from an Async verb through
// its task) and reports no cookies. The configuration's RemoteCertificateValidationCallback is asked
// about each server certificate that passed the standard checks, and can only refuse it.
class ApiClient final : public ISynchronousClient, public IAsynchronousClient {
public:
    using ClientPtr = std::shared_ptr<HttpClientObject>;
    using HandlerPtr = std::shared_ptr<HttpClientHandler>;

    // On the base address of the service's process-wide configuration.
    explicit ApiClient(const ServiceDefaults& service);
    // A handler and an HTTP client object of its own, released by Dispose.
    // std::invalid_argument "basePath cannot be empty".
    explicit ApiClient(std::string basePath);
    // Over a caller's HTTP client object and handler (may be null), which Dispose leaves alone.
    ApiClient(const ServiceDefaults& service, ClientPtr client, HandlerPtr handler);
    // std::invalid_argument "client cannot be null", then "basePath cannot be empty".
    ApiClient(ClientPtr client, std::string basePath, HandlerPtr handler);
    ~ApiClient() override;
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    const std::string& BasePath() const { return _baseUrl; }
    // Releases the HTTP client object when this client made it; later calls then fail.
    void Dispose();

    // Used to decode every reply; a change reaches the calls that start afterwards.
    JsonSerializerSettings SerializerSettings() const override;
    void SetSerializerSettings(JsonSerializerSettings settings);

    RawReply Send(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                  const ConfigurationPtr& configuration) override;
    Engine::Task<RawReply> SendAsync(Engine::HttpMethod method, const std::string& path,
                                     const RequestOptions& options, const ConfigurationPtr& configuration,
                                     Engine::CancellationToken token) override;

    // The request a call would send; std::invalid_argument for a missing configuration or a
    // header that could break the request.
    Engine::HttpRequest NewRequest(Engine::HttpMethod method, const std::string& path,
                                   const RequestOptions& options,
                                   const IReadableConfiguration& configuration) const;

private:
    static const IReadableConfiguration& Checked(const ConfigurationPtr& configuration);
    // The request with the handler's proxy, certificates and cookies; std::logic_error when the
    // call needs a handler and there is none, or the HTTP client object is released.
    Engine::HttpRequest Prepared(Engine::HttpRequest request, const std::vector<Cookie>& cookies,
                                 const IReadableConfiguration& configuration) const;
    RawReply Exec(const Engine::HttpRequest& request, const std::vector<Cookie>& cookies,
                  const IReadableConfiguration& configuration);
    Engine::Task<RawReply> ExecAsync(Engine::HttpRequest request, std::vector<Cookie> cookies,
                                     ConfigurationPtr configuration, Engine::CancellationToken token);

    std::string _baseUrl;
    ClientPtr _httpClient;
    HandlerPtr _httpClientHandler;
    bool _disposeClient = false;
    mutable std::mutex _settingsMutex;
    JsonSerializerSettings _serializerSettings;
};

}  // namespace Kerbo::Api::Client
