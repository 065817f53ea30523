#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/Configuration.h"

namespace Kerbo::Api::Client {

// Cookies by name, domain and path, shared by every call over one handler; calls run on any thread.
class CookieJar final {
public:
    // Replaces a cookie of the same name, domain and path.
    void Add(const Cookie& cookie);
    // Those for a host and a path: the domain is the host or one of its parents.
    std::vector<Cookie> For(const std::string& host, const std::string& path) const;

private:
    mutable std::mutex _mutex;
    std::vector<Cookie> _cookies;
};

// The message handler of the API clients: the proxy, client certificates and cookie container that
// every call over it shares, so a setting one call makes reaches every later call.
class HttpClientHandler final {
public:
    std::optional<std::string> Proxy() const;
    void SetProxy(std::optional<std::string> proxy);
    std::vector<ClientCertificate> ClientCertificates() const;
    // Each certificate not already held, at the end.
    void AddClientCertificates(const std::vector<ClientCertificate>& certificates);
    CookieJar& CookieContainer() { return _cookies; }

private:
    mutable std::mutex _mutex;
    std::optional<std::string> _proxy;
    std::vector<ClientCertificate> _certificates;
    CookieJar _cookies;
};

// The HTTP client object that sends an API client's requests (on the engine's HTTP client). Several
// API clients may share one; once released, every call over it fails.
class HttpClientObject final {
public:
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }
    // std::logic_error "Cannot access a disposed object." once released.
    void ThrowIfDisposed() const;

private:
    std::atomic<bool> _disposed = false;
};

}  // namespace Kerbo::Api::Client
