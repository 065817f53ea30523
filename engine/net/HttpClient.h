#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/ServerCertificate.h"

namespace Engine {

enum class HttpMethod { Get, Head, Post, Put, Delete, Patch, Options };

// "GET", "POST", ...
const char* HttpMethodName(HttpMethod method);

// Headers in the order they are sent (requests) or arrived (responses).
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpRequest() = default;
    HttpRequest(HttpMethod method, std::string url, HttpHeaders headers = {},
                std::chrono::milliseconds timeout = std::chrono::milliseconds(100'000))
        : method(method), url(std::move(url)), headers(std::move(headers)), timeout(timeout) {}

    HttpMethod method = HttpMethod::Get;
    // A full http or https URL, already percent-encoded.
    std::string url;
    HttpHeaders headers;
    // Zero or less: no time limit.
    std::chrono::milliseconds timeout{100'000};
    // Sent as it is; its type goes in a "Content-Type" header. No body: nothing is sent, not even
    // an empty one, except that POST always says how long its (empty) body is.
    std::optional<std::string> body;
    // "http://host:port" of an HTTP proxy; empty: none.
    std::string proxy;
    // PEM files of a client certificate and its key, presented when the server asks; empty: none.
    std::string clientCertificateFile;
    std::string clientKeyFile;
    // Asked about the server's certificate once the standard checks passed; a refusal fails the
    // request with a Tls error before anything is sent. Such a request opens a connection of its
    // own (no reused connection or resumed session skips the check). Plain http has no certificate
    // and asks nothing. Empty: no further check.
    CertificateCheck certificateCheck;
    // A reply body longer than this ends the request with a Transport error. Zero: the
    // HTTP_MAX_RESPONSE_BYTES setting.
    size_t maxResponseBytes = 0;
};

// How a request ended. Only None carries an answer from the server; every other kind means no
// answer came, so callers can tell a failed connection from an HTTP error status.
enum class HttpError {
    None,
    // Nothing was sent: not an http(s) URL, or a header a server could misread (CR or LF in it).
    InvalidRequest,
    // The host name did not resolve, or nothing accepted the connection.
    ConnectFailed,
    // The request's time limit ran out.
    Timeout,
    // The TLS handshake failed or the server's certificate did not verify.
    Tls,
    // The connection broke, or the answer was not HTTP.
    Transport,
    // The caller's token or the application's exit canceled the request (callback form only; the
    // task form is canceled instead).
    Canceled,
};

struct HttpResponse {
    HttpError error = HttpError::None;
    // What went wrong, when error is not None.
    std::string errorMessage;
    int statusCode = 0;
    // From an HTTP/1.x status line; HTTP/2 has none.
    std::string reasonPhrase;
    HttpHeaders headers;
    std::string body;

    bool HasAnswer() const { return error == HttpError::None; }
    bool IsSuccessStatusCode() const { return HasAnswer() && statusCode >= 200 && statusCode <= 299; }
};

// The HTTP client (libcurl). Requests run concurrently on the client's own worker thread, so a slow
// server never holds up the job pool's file work; each result reaches the main thread as a task, or
// a callback on the worker for callers off the main thread.
// TLS certificates are always verified, against the bundle the CA_BUNDLE setting names. Redirects
// are not followed: a 3xx comes back as it is.
class HttpClient final {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{100'000};
    static constexpr const char* CA_BUNDLE_SETTING = "CA_BUNDLE";
    static constexpr const char* DEFAULT_CA_BUNDLE = "/etc/ssl/certs/ca-certificates.crt";
    static constexpr const char* MAX_RESPONSE_BYTES_SETTING = "HTTP_MAX_RESPONSE_BYTES";
    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = 64u * 1024u * 1024u;

    HttpClient() = delete;

    // Main thread. The task completes with the response whatever the status or the failure; it is
    // canceled only when the token, or the application's exit, cancels the request.
    static Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    // Any thread. onDone runs exactly once, on the client's worker (or at once on the calling thread
    // when nothing could be sent), so a blocked caller can be woken without the main thread.
    using Completion = std::function<void(HttpResponse response)>;
    static void Send(HttpRequest request, Completion onDone, CancellationToken token = {});
    static Task<HttpResponse> GetAsync(std::string url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT,
                                       CancellationToken token = {});
    static Task<HttpResponse> HeadAsync(std::string url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT,
                                        CancellationToken token = {});

    // Why a header cannot be sent (a name that is no HTTP token, CR, LF or NUL in the value), or
    // nothing. The text names the header, never its value.
    static std::optional<std::string> HeaderProblem(std::string_view name, std::string_view value);

    // One line of a reply's head as libcurl hands it over, line break kept: a status line (the
    // final one or an interim 100 Continue) starts the headers over and gives the reason phrase, a
    // "name: value" line adds a header, anything else is skipped.
    static void ReadHeaderLine(std::string_view line, HttpResponse& response);

    // Requests sent whose result has not been handed over yet.
    static size_t PendingCount();
    // Blocks until a request finishes (or none is pending) or the timeout passes; true unless it
    // timed out. For the quit flow and for tests, which step frames while the worker runs.
    static bool WaitForActivity(std::chrono::milliseconds timeout);

    // The settings the client reads; the first request registers them too.
    static void RegisterSettings();
};

}  // namespace Engine
