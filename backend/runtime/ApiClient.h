#pragma once

#include <memory>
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
class TransportException final : public std::runtime_error {
public:
    TransportException(Engine::HttpError kind, const std::string& message)
        : std::runtime_error(message), Kind(kind) {}
    Engine::HttpError Kind;
};

// A response before decoding.
struct RawReply {
    int statusCode = 0;
    std::string reasonPhrase;
    HeaderMultimap headers;
    std::string body;
    std::vector<Cookie> cookies;
};

class CookieJar;

// The HTTP engine of the service clients: builds each request from its options and configuration,
// sends it on the engine's HTTP client and returns every status as an ApiResponse. The blocking
// verbs run off the main thread only; the Async verbs resume on the main thread like every task.
// A time-out fails with Engine::TimeoutException "[METHOD] address was timeout." (the address
// without its query), a caller's cancel with OperationCanceledException, a lost connection with
// TransportException; a header holding CR, LF or NUL with std::invalid_argument, before anything
// is sent. Cookies that replies set are kept in the client's own jar and sent back.
class ApiClient final {
public:
    using ConfigurationPtr = std::shared_ptr<const IReadableConfiguration>;

    // std::invalid_argument "basePath cannot be empty".
    explicit ApiClient(std::string basePath);
    ~ApiClient();
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    const std::string& BasePath() const { return _baseUrl; }

#define PLUMWICK_API_VERB(Name, Method)                                                                  \
    template <typename T>                                                                                \
    ApiResponse<T> Name(const std::string& path, const RequestOptions& options,                          \
                        const ConfigurationPtr& configuration) {                                         \
        return Call<T>(Engine::HttpMethod::Method, path, options, configuration);                        \
    }                                                                                                    \
    template <typename T>                                                                                \
    Engine::Task<ApiResponse<T>> Name##Async(const std::string& path, const RequestOptions& options,     \
                                             const ConfigurationPtr& configuration,                      \
                                             Engine::CancellationToken token = {}) {                     \
        return CallAsync<T>(Engine::HttpMethod::Method, path, options, configuration, std::move(token)); \
    }
    PLUMWICK_API_VERB(Get, Get)
    PLUMWICK_API_VERB(Post, Post)
    PLUMWICK_API_VERB(Put, Put)
    PLUMWICK_API_VERB(Delete, Delete)
    PLUMWICK_API_VERB(Head, Head)
    PLUMWICK_API_VERB(Options, Options)
    PLUMWICK_API_VERB(Patch, Patch)
#undef PLUMWICK_API_VERB

    // The request a call would send; std::invalid_argument for a missing configuration or a
    // header that could break the request.
    Engine::HttpRequest NewRequest(Engine::HttpMethod method, const std::string& path,
                                   const RequestOptions& options,
                                   const IReadableConfiguration& configuration) const;

private:
    template <typename T>
    ApiResponse<T> Call(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                        const ConfigurationPtr& configuration) {
        const Engine::HttpRequest request = NewRequest(method, path, options, Checked(configuration));
        return ToApiResponse<T>(Exec(request), configuration);
    }

    template <typename T>
    Engine::Task<ApiResponse<T>> CallAsync(Engine::HttpMethod method, const std::string& path,
                                           const RequestOptions& options,
                                           const ConfigurationPtr& configuration,
                                           Engine::CancellationToken token) {
        // Argument faults throw here, before any task exists.
        Engine::HttpRequest request = NewRequest(method, path, options, Checked(configuration));
        return Finish<T>(ExecAsync(std::move(request), std::move(token)), configuration);
    }

    template <typename T>
    static Engine::Task<ApiResponse<T>> Finish(Engine::Task<RawReply> pending,
                                               ConfigurationPtr configuration) {
        co_return ToApiResponse<T>(co_await pending, configuration);
    }

    template <typename T>
    static ApiResponse<T> ToApiResponse(RawReply reply, const ConfigurationPtr& configuration) {
        T data{};
        if (reply.statusCode >= 200 && reply.statusCode <= 299) {
            data =
                CustomJsonCodec(configuration.get()).Deserialize<T>(ReplyContent{reply.headers, reply.body});
        }
        ApiResponse<T> response(reply.statusCode, std::move(reply.headers), std::move(data),
                                std::move(reply.body));
        response.SetErrorText(std::move(reply.reasonPhrase));
        response.SetCookies(std::move(reply.cookies));
        return response;
    }

    static const IReadableConfiguration& Checked(const ConfigurationPtr& configuration);
    RawReply Exec(const Engine::HttpRequest& request);
    Engine::Task<RawReply> ExecAsync(Engine::HttpRequest request, Engine::CancellationToken token);

    std::string _baseUrl;
    std::shared_ptr<CookieJar> _cookies;
};

}  // namespace Kerbo::Api::Client
