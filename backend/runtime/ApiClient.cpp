#include "backend/runtime/ApiClient.h"

#include <future>
#include <mutex>
#include <random>

#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/CredentialTransport.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/runtime/RetryConfiguration.h"
#include "engine/async/MainThreadQueue.h"

namespace Kerbo::Api::Client {

namespace {

constexpr const char* CONTENT_TYPE = "Content-Type";

void CheckHeader(const std::string& name, const std::string& value) {
    if (auto problem = Engine::HttpClient::HeaderProblem(name, value)) {
        throw std::invalid_argument(*problem);
    }
}

// Host and path of an absolute address.
std::pair<std::string, std::string> HostAndPath(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    size_t pathStart = url.find_first_of("/?", hostStart);
    std::string authority =
        url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    if (const size_t colon = authority.rfind(':');
        colon != std::string::npos && authority.find(']') == std::string::npos) {
        authority.erase(colon);
    }
    std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    path = path.substr(0, path.find('?'));
    return {authority, path.empty() ? "/" : path};
}

std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// "name=value; Path=/; Domain=example.com; HttpOnly".
std::optional<Cookie> ParseSetCookie(std::string_view line, const std::string& host) {
    Cookie cookie;
    cookie.domain = host;
    size_t start = 0;
    bool first = true;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(';', start), line.size());
        const std::string_view part = line.substr(start, end - start);
        const size_t equals = part.find('=');
        const std::string key = Trimmed(part.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : Trimmed(part.substr(equals + 1));
        if (first) {
            if (key.empty() || equals == std::string_view::npos) {
                return std::nullopt;
            }
            cookie.name = key;
            cookie.value = value;
            first = false;
        } else if (CaseInsensitiveEqual{}(key, "path") && !value.empty()) {
            cookie.path = value;
        } else if (CaseInsensitiveEqual{}(key, "domain") && !value.empty()) {
            cookie.domain = value.front() == '.' ? value.substr(1) : value;
        }
        start = end + 1;
    }
    return cookie;
}

bool IsContentHeader(const std::string& name) {
    static const char* const CONTENT_HEADERS[] = {"Allow", "Expires", "Last-Modified"};
    if (name.size() > 8 && CaseInsensitiveEqual{}(name.substr(0, 8), "Content-")) {
        return true;
    }
    for (const char* header : CONTENT_HEADERS) {
        if (CaseInsensitiveEqual{}(name, header)) {
            return true;
        }
    }
    return false;
}

// Response headers, then content headers; the values of a repeated header joined by ",".
HeaderMultimap GroupHeaders(const Engine::HttpHeaders& headers) {
    HeaderMultimap grouped;
    for (const bool content : {false, true}) {
        std::vector<std::pair<std::string, std::vector<std::string>>> order;
        for (const auto& header : headers) {
            const std::string& name = header.first;
            const std::string& value = header.second;
            if (IsContentHeader(name) != content) {
                continue;
            }
            auto it = std::find_if(order.begin(), order.end(), [&](const auto& entry) {
                return CaseInsensitiveEqual{}(entry.first, name);
            });
            if (it == order.end()) {
                order.push_back({name, {value}});
            } else {
                it->second.push_back(value);
            }
        }
        for (const auto& [name, values] : order) {
            grouped.Add(name, ClientUtils::ParameterToString(values));
        }
    }
    return grouped;
}

std::string NewBoundary() {
    static thread_local std::mt19937_64 s_random{std::random_device{}()};
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uuid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            uuid += '-';
        }
        uuid += HEX[s_random() & 15];
    }
    return "---------" + uuid;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + ClientUtils::EscapeDataString(name) + "=" +
                ClientUtils::EscapeDataString(value);
    }
    return body;
}

std::string QuotedName(const std::string& name) {
    std::string quoted;
    for (const char c : name) {
        quoted += c == '"' ? std::string("%22") : c == '\r' || c == '\n' ? std::string() : std::string(1, c);
    }
    return "\"" + quoted + "\"";
}

std::string Multipart(const RequestOptions& options, const std::string& boundary) {
    std::string body;
    for (const auto& [name, value] : options.FormParameters) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(name) +
                "\r\n\r\n" + value + "\r\n";
    }
    for (const auto& [name, files] : options.FileParameters) {
        for (const FileParameter& file : files) {
            CheckHeader("Content-Type", file.ContentType);
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(name) +
                    "; filename=" + QuotedName(file.Name) + "\r\nContent-Type: " + file.ContentType +
                    "\r\n\r\n" + file.Content + "\r\n";
        }
    }
    return body + "--" + boundary + "--\r\n";
}

}  // namespace

ApiClient::ApiClient(const ServiceDefaults& service)
    : ApiClient(GlobalConfiguration::Instance(service)->BasePath()) {}

ApiClient::ApiClient(std::string basePath)
    : _baseUrl(std::move(basePath)),
      _httpClient(std::make_shared<HttpClientObject>()),
      _httpClientHandler(std::make_shared<HttpClientHandler>()),
      _disposeClient(true) {
    if (_baseUrl.empty()) {
        throw std::invalid_argument("basePath cannot be empty");
    }
}

ApiClient::ApiClient(const ServiceDefaults& service, ClientPtr client, HandlerPtr handler)
    : ApiClient(std::move(client), GlobalConfiguration::Instance(service)->BasePath(), std::move(handler)) {}

ApiClient::ApiClient(ClientPtr client, std::string basePath, HandlerPtr handler)
    : _baseUrl(std::move(basePath)), _httpClient(std::move(client)), _httpClientHandler(std::move(handler)) {
    if (_httpClient == nullptr) {
        throw std::invalid_argument("client cannot be null");
    }
    if (_baseUrl.empty()) {
        throw std::invalid_argument("basePath cannot be empty");
    }
}

ApiClient::~ApiClient() = default;

void ApiClient::Dispose() {
    if (_disposeClient) {
        _httpClient->Dispose();
    }
}

JsonSerializerSettings ApiClient::SerializerSettings() const {
    std::lock_guard lock(_settingsMutex);
    return _serializerSettings;
}

void ApiClient::SetSerializerSettings(JsonSerializerSettings settings) {
    std::lock_guard lock(_settingsMutex);
    _serializerSettings = settings;
}

const IReadableConfiguration& ApiClient::Checked(const ConfigurationPtr& configuration) {
    if (configuration == nullptr) {
        throw std::invalid_argument("configuration");
    }
    return *configuration;
}

Engine::HttpRequest ApiClient::NewRequest(Engine::HttpMethod method, const std::string& path,
                                          const RequestOptions& options,
                                          const IReadableConfiguration& configuration) const {
    WebRequestPathBuilder builder(_baseUrl, path);
    builder.AddPathParameters(options.PathParameters);
    builder.AddQueryParameters(options.QueryParameters);
    Engine::HttpRequest request(method, builder.GetFullUri());
    const auto add = [&request](const std::string& name, const std::string& value) {
        CheckHeader(name, value);
        request.headers.emplace_back(name, value);
    };
    if (configuration.UserAgent()) {
        add("User-Agent", *configuration.UserAgent());
    }
    for (const auto& [name, value] : configuration.DefaultHeaders()) {
        add(name, value);
    }
    std::optional<std::string> contentType;
    for (const auto& [name, values] : options.HeaderParameters) {
        if (CaseInsensitiveEqual{}(name, CONTENT_TYPE)) {
            contentType = values.empty() ? std::nullopt : std::optional(values.front());
            continue;
        }
        for (const auto& value : values) {
            add(name, value);
        }
    }

    if (contentType == "multipart/form-data") {
        const std::string boundary = NewBoundary();
        request.body = Multipart(options, boundary);
        request.headers.emplace_back(CONTENT_TYPE, "multipart/form-data; boundary=\"" + boundary + "\"");
    } else if (contentType == "application/x-www-form-urlencoded") {
        request.body = FormEncode(options.FormParameters);
        request.headers.emplace_back(CONTENT_TYPE, "application/x-www-form-urlencoded");
    } else if (const auto* file = std::get_if<FileParameter>(&options.Data)) {
        add(CONTENT_TYPE, contentType.value_or("application/octet-stream"));
        request.body = file->Content;
    } else if (const auto* json = std::get_if<JsonBody>(&options.Data)) {
        request.headers.emplace_back(CONTENT_TYPE, "application/json; charset=utf-8");
        request.body = json->text;
    }

    for (const Cookie& cookie : options.Cookies) {
        CheckHeader("Cookie", cookie.name + cookie.value);
    }
    request.timeout =
        configuration.Timeout().count() > 0 ? configuration.Timeout() : std::chrono::milliseconds(0);
    request.certificateCheck = configuration.RemoteCertificateValidationCallback();
    RefuseCredentialsInClear(request);
    return request;
}

namespace detail {

RawReply Translate(Engine::HttpResponse response, const Engine::HttpRequest& request,
                   HttpClientHandler* handler) {
    switch (response.error) {
        case Engine::HttpError::None:
            break;
        case Engine::HttpError::Timeout:
            throw Engine::TimeoutException(std::string("[") + Engine::HttpMethodName(request.method) + "] " +
                                           WithoutQuery(request.url) + " was timeout.");
        case Engine::HttpError::Canceled:
            throw Engine::OperationCanceledException();
        case Engine::HttpError::InvalidRequest:
            throw std::invalid_argument(response.errorMessage);
        default:
            throw TransportException(response.error, response.errorMessage);
    }
    const auto [host, path] = HostAndPath(request.url);
    for (const auto& [name, value] : response.headers) {
        if (handler != nullptr && CaseInsensitiveEqual{}(name, "Set-Cookie")) {
            if (auto cookie = ParseSetCookie(value, host)) {
                handler->CookieContainer().Add(*cookie);
            }
        }
    }
    RawReply reply;
    reply.statusCode = response.statusCode;
    reply.reasonPhrase = std::move(response.reasonPhrase);
    reply.headers = GroupHeaders(response.headers);
    reply.body = std::move(response.body);
    if (handler != nullptr) {
        reply.cookies = handler->CookieContainer().For(host, path);
    }
    return reply;
}

}  // namespace detail

namespace {

std::logic_error NoHandler(const std::string& what) {
    return std::logic_error(what +
                            " is not supported when the ApiClient was created without a message handler; "
                            "use the constructor that takes one.");
}

}  // namespace

Engine::HttpRequest ApiClient::Prepared(Engine::HttpRequest request, const std::vector<Cookie>& cookies,
                                        const IReadableConfiguration& configuration) const {
    _httpClient->ThrowIfDisposed();
    HttpClientHandler* const handler = _httpClientHandler.get();
    if (configuration.Proxy()) {
        if (handler == nullptr) {
            throw NoHandler("The configuration's Proxy");
        }
        handler->SetProxy(*configuration.Proxy());
    }
    if (configuration.ClientCertificates()) {
        if (handler == nullptr) {
            throw NoHandler("The configuration's ClientCertificates");
        }
        handler->AddClientCertificates(*configuration.ClientCertificates());
    }
    if (!cookies.empty() && handler == nullptr) {
        throw NoHandler("The request's CookieContainer");
    }
    if (handler == nullptr) {
        return request;
    }
    const auto [host, requestPath] = HostAndPath(request.url);
    for (const Cookie& cookie : cookies) {
        Cookie kept = cookie;
        if (kept.domain.empty()) {
            kept.domain = host;
        }
        handler->CookieContainer().Add(kept);
    }
    std::string cookieLine;
    for (const Cookie& cookie : handler->CookieContainer().For(host, requestPath)) {
        cookieLine += (cookieLine.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    }
    if (!cookieLine.empty()) {
        request.headers.emplace_back("Cookie", cookieLine);
    }
    request.proxy = handler->Proxy().value_or(std::string());
    if (const auto certificates = handler->ClientCertificates(); !certificates.empty()) {
        // The engine presents one certificate: the first the handler was given.
        request.clientCertificateFile = certificates.front().certificateFile;
        request.clientKeyFile = certificates.front().keyFile;
    }
    return request;
}

namespace {

// A service whose address is still the built-in placeholder has no server: nothing goes out, and
// the run says so once per service.
void RefuseUnconfiguredService(const Engine::HttpRequest& request) {
    const std::string service = BackendSettings::UnconfiguredServiceOf(request.url);
    if (service.empty()) {
        return;
    }
    BackendSettings::ReportUnconfigured(service);
    throw ServiceNotConfiguredException(service);
}

}  // namespace

RawReply ApiClient::Send(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                         const ConfigurationPtr& configuration) {
    const IReadableConfiguration& checked = Checked(configuration);
    return Exec(NewRequest(method, path, options, checked), options.Cookies, checked);
}

Engine::Task<RawReply> ApiClient::SendAsync(Engine::HttpMethod method, const std::string& path,
                                            const RequestOptions& options,
                                            const ConfigurationPtr& configuration,
                                            Engine::CancellationToken token) {
    Engine::HttpRequest request = NewRequest(method, path, options, Checked(configuration));
    return ExecAsync(std::move(request), options.Cookies, configuration, std::move(token));
}

RawReply ApiClient::Exec(const Engine::HttpRequest& request, const std::vector<Cookie>& cookies,
                         const IReadableConfiguration& configuration) {
    if (Engine::MainThreadQueue::IsMainThread()) {
        // The worker would never be waited for by the frame loop; the Async verbs serve the main thread.
        throw std::logic_error("A blocking REST call cannot run on the main thread.");
    }
    RefuseUnconfiguredService(request);
    const Engine::HttpRequest sent = Prepared(request, cookies, configuration);
    auto done = std::make_shared<std::promise<Engine::HttpResponse>>();
    auto future = done->get_future();
    Engine::HttpClient::Send(sent,
                             [done](Engine::HttpResponse response) { done->set_value(std::move(response)); });
    return detail::Translate(future.get(), sent, _httpClientHandler.get());
}

Engine::Task<RawReply> ApiClient::ExecAsync(Engine::HttpRequest request, std::vector<Cookie> cookies,
                                            ConfigurationPtr configuration, Engine::CancellationToken token) {
    // Faults from here on reach the caller through the task.
    RefuseUnconfiguredService(request);
    const Engine::HttpRequest sent = Prepared(std::move(request), cookies, *configuration);
    const HandlerPtr handler = _httpClientHandler;
    Engine::HttpResponse response;
    if (const auto& policy = RetryConfiguration::AsyncRetryPolicy()) {
        response = co_await policy([sent, token] { return Engine::HttpClient::SendAsync(sent, token); });
    } else {
        response = co_await Engine::HttpClient::SendAsync(sent, token);
    }
    co_return detail::Translate(std::move(response), sent, handler.get());
}

RetryConfiguration::AsyncPolicy& RetryConfiguration::AsyncRetryPolicy() {
    static AsyncPolicy s_policy;
    return s_policy;
}

RetryConfiguration::Policy& RetryConfiguration::RetryPolicy() {
    static Policy s_policy;
    return s_policy;
}

}  // namespace Kerbo::Api::Client
