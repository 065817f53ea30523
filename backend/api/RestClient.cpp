#include "backend/api/RestClient.h"

#include "backend/runtime/ApiClient.h"
#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CredentialTransport.h"
#include "engine/log/TypeName.h"

namespace Kerbo::KerboApiClient {
namespace {

struct Address {
    std::string scheme;     // "https:"
    std::string authority;  // "//host:port", empty when absent
    std::string path;
    std::string rest;  // "?query#fragment"
};

Address Split(std::string_view url) {
    Address address;
    if (const size_t colon = url.find(':');
        colon != std::string_view::npos && url.find_first_of("/?#") > colon && colon > 0) {
        address.scheme = std::string(url.substr(0, colon + 1));
        url.remove_prefix(colon + 1);
    }
    if (url.starts_with("//")) {
        const size_t end = url.find_first_of("/?#", 2);
        address.authority = std::string(url.substr(0, end));
        url.remove_prefix(end == std::string_view::npos ? url.size() : end);
    }
    const size_t restAt = url.find_first_of("?#");
    address.path = std::string(url.substr(0, restAt));
    address.rest = restAt == std::string_view::npos ? std::string() : std::string(url.substr(restAt));
    return address;
}

// The dot segments of a path taken out, as a relative reference is resolved.
std::string RemoveDotSegments(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    const bool absolute = path.starts_with('/');
    std::vector<std::string> kept;
    bool endsInDirectory = false;
    for (size_t at = absolute ? 1 : 0;;) {
        const size_t end = path.find('/', at);
        const std::string segment = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (segment == "." || segment == "..") {
            if (segment == ".." && !kept.empty()) {
                kept.pop_back();
            }
            endsInDirectory = true;
        } else {
            kept.push_back(segment);
            endsInDirectory = false;
        }
        if (end == std::string::npos) {
            break;
        }
        at = end + 1;
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        result += (i == 0 ? "" : "/") + kept[i];
    }
    if (endsInDirectory && !kept.empty()) {
        result += '/';
    }
    return result;
}

}  // namespace

RestClient::RestClient(std::string baseUrl, std::optional<std::string> token,
                       std::optional<std::string> gameId)
    : _baseUrl(std::move(baseUrl)) {
    const Address base = Split(_baseUrl);
    if ((base.scheme != "https:" && base.scheme != "http:") || base.authority.size() <= 2) {
        throw std::invalid_argument("baseUrl");
    }
    if (token && !token->empty()) {
        _headers.emplace_back("Authorization", "Bearer " + *token);
    }
    if (gameId && !gameId->empty()) {
        _headers.emplace_back("X-GAME-ID", *gameId);
    }
}

std::string RestClient::Resolve(std::string_view endpoint) const {
    const Address base = Split(_baseUrl);
    Address reference = Split(endpoint);
    if (!reference.scheme.empty()) {
        reference.path = RemoveDotSegments(reference.path);
        return reference.scheme + reference.authority + reference.path + reference.rest;
    }
    if (!reference.authority.empty()) {
        return base.scheme + reference.authority + RemoveDotSegments(reference.path) + reference.rest;
    }
    std::string path;
    std::string rest = reference.rest;
    if (reference.path.empty()) {
        path = base.path;
        if (rest.empty() || rest.starts_with('#')) {
            const size_t fragment = base.rest.find('#');
            rest = base.rest.substr(0, fragment) + rest;
        }
    } else if (reference.path.starts_with('/')) {
        path = RemoveDotSegments(reference.path);
    } else {
        const std::string directory = base.path.empty() ? "/" : base.path.substr(0, base.path.rfind('/') + 1);
        path = RemoveDotSegments(directory + reference.path);
    }
    return base.scheme + base.authority + path + rest;
}

HttpContent RestClient::FormContent(const FormParameters& parameters) {
    std::string body;
    for (const auto& [name, value] : parameters) {
        body += (body.empty() ? "" : "&") + Kerbo::Api::Client::ClientUtils::EscapeDataString(name) + "=" +
                Kerbo::Api::Client::ClientUtils::EscapeDataString(value);
    }
    return {std::move(body), "application/x-www-form-urlencoded"};
}

Engine::Task<Engine::HttpResponse> RestClient::GetAsync(std::string endpoint) const {
    return Send(Engine::HttpMethod::Get, std::move(endpoint), std::nullopt);
}

Engine::Task<Engine::HttpResponse> RestClient::Send(Engine::HttpMethod method, std::string endpoint,
                                                    std::optional<HttpContent> content) const {
    // Built before the coroutine starts, from this object's copies.
    Engine::HttpRequest request(method, Resolve(endpoint), _headers, std::chrono::milliseconds(0));
    if (content) {
        request.headers.emplace_back("Content-Type", content->mediaType);
        request.body = std::move(content->body);
    }
    return [](Engine::HttpRequest request) -> Engine::Task<Engine::HttpResponse> {
        Kerbo::Api::Client::RefuseCredentialsInClear(request);
        Engine::HttpResponse response = co_await Engine::HttpClient::SendAsync(request);
        switch (response.error) {
            case Engine::HttpError::None:
                break;
            case Engine::HttpError::Timeout:
                throw Engine::TimeoutException(response.errorMessage);
            case Engine::HttpError::InvalidRequest:
                throw std::invalid_argument(response.errorMessage);
            default:
                throw Kerbo::Api::Client::TransportException(response.error, response.errorMessage);
        }
        co_return response;
    }(std::move(request));
}

const std::string& RestClient::SuccessText(const Engine::HttpResponse& response) {
    if (!response.IsSuccessStatusCode()) {
        throw RequestException(response.body, response.statusCode);
    }
    return response.body;
}

std::string RestClient::SimpleName(const std::type_info& type) {
    std::string name = Engine::DemangledName(type);
    if (const size_t template_ = name.find('<'); template_ != std::string::npos) {
        name.resize(template_);
    }
    if (const size_t scope = name.rfind("::"); scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}

}  // namespace Kerbo::KerboApiClient
