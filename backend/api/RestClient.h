#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "backend/runtime/CustomJsonCodec.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

namespace Kerbo::KerboApiClient {

// A reply outside 200-299: the message is the reply's body.
class RequestException final : public std::runtime_error {
public:
    RequestException(const std::string& message, int statusCode)
        : std::runtime_error(message), StatusCode(statusCode) {}
    int StatusCode;
};

// A body as it is sent.
struct HttpContent {
    std::string body;
    std::string mediaType;
};

// Form fields in the order they are sent.
using FormParameters = std::vector<std::pair<std::string, std::string>>;

// Calls a backend address directly with JSON or form bodies, on the engine's HTTP client (server
// certificates and host names are always verified). Every request carries the bearer token and the
// bare "X-GAME-ID" when they are not empty; credentials go over plain http only to loopback. An
// endpoint is resolved against the base address as a relative reference. Replies are not logged.
// Failures come through the task: RequestException for a status outside 200-299, the transport's
// failure (Kerbo::Api::Client::TransportException, Engine::TimeoutException) when no answer came.
class RestClient final {
public:
    // std::invalid_argument "baseUrl" for an address that is not absolute http(s).
    RestClient(std::string baseUrl, std::optional<std::string> token = std::nullopt,
               std::optional<std::string> gameId = std::nullopt);

    // The reply whatever its status.
    Engine::Task<Engine::HttpResponse> GetAsync(std::string endpoint) const;

    // A 2xx reply decoded as T: none for an empty body; std::logic_error "Failed to deserialize
    // response of type <T>" for a body that decodes to nothing ("null").
    template <typename T>
    Engine::Task<std::optional<T>> GetAsync(std::string endpoint) const {
        return Typed<T>(Send(Engine::HttpMethod::Get, std::move(endpoint), std::nullopt));
    }
    template <typename T, typename D>
    Engine::Task<std::optional<T>> PostJsonDataAsync(std::string endpoint, const D& data) const {
        return PostAsync<T>(std::move(endpoint), CreateJsonContent(data));
    }
    template <typename T>
    Engine::Task<std::optional<T>> PostFormDataAsync(std::string endpoint,
                                                     const FormParameters& parameters) const {
        return PostAsync<T>(std::move(endpoint), FormContent(parameters));
    }
    template <typename T>
    Engine::Task<std::optional<T>> PutAsync(std::string endpoint, HttpContent content) const {
        return Typed<T>(Send(Engine::HttpMethod::Put, std::move(endpoint), std::move(content)));
    }
    template <typename T, typename D>
    Engine::Task<std::optional<T>> PutJsonDataAsync(std::string endpoint, const D& data) const {
        return PutAsync<T>(std::move(endpoint), CreateJsonContent(data));
    }
    template <typename T>
    Engine::Task<std::optional<T>> PutFormDataAsync(std::string endpoint, const FormParameters& data) const {
        return PutAsync<T>(std::move(endpoint), FormContent(data));
    }

    // The address a request for endpoint goes to.
    std::string Resolve(std::string_view endpoint) const;

private:
    template <typename T>
    Engine::Task<std::optional<T>> PostAsync(std::string endpoint, HttpContent content) const {
        return Typed<T>(Send(Engine::HttpMethod::Post, std::move(endpoint), std::move(content)));
    }

    template <typename D>
    static HttpContent CreateJsonContent(const D& data) {
        return {Kerbo::Api::Client::CustomJsonCodec::ToJson(data).dump(), "application/json; charset=utf-8"};
    }
    static HttpContent FormContent(const FormParameters& parameters);

    // Everything the request needs is copied in, so the client may go while it is on its way.
    Engine::Task<Engine::HttpResponse> Send(Engine::HttpMethod method, std::string endpoint,
                                            std::optional<HttpContent> content) const;

    template <typename T>
    static Engine::Task<std::optional<T>> Typed(Engine::Task<Engine::HttpResponse> pending) {
        co_return HandleResponse<T>(co_await pending);
    }
    template <typename T>
    static std::optional<T> HandleResponse(const Engine::HttpResponse& response) {
        const std::string& text = SuccessText(response);
        if (text.empty()) {
            return std::nullopt;
        }
        const Kerbo::Api::Client::Json json = Kerbo::Api::Client::CustomJsonCodec::ParseReply(text);
        if (json.is_null()) {
            throw std::logic_error("Failed to deserialize response of type " + SimpleName(typeid(T)));
        }
        T value{};
        Kerbo::Api::Client::CustomJsonCodec::FromJson(json, value);
        return value;
    }
    // The body of a 2xx reply; RequestException for any other status.
    static const std::string& SuccessText(const Engine::HttpResponse& response);
    // "ScoreInfo" for Kerbo::KerboApiClient::ScoreInfo.
    static std::string SimpleName(const std::type_info& type);

    std::string _baseUrl;
    Engine::HttpHeaders _headers;
};

}  // namespace Kerbo::KerboApiClient
