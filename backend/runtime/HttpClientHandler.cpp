#include "backend/runtime/HttpClientHandler.h"

#include <algorithm>
#include <stdexcept>

#include "backend/runtime/Multimap.h"

namespace Kerbo::Api::Client {

void CookieJar::Add(const Cookie& cookie) {
    std::lock_guard lock(_mutex);
    for (Cookie& kept : _cookies) {
        if (kept.name == cookie.name && kept.domain == cookie.domain && kept.path == cookie.path) {
            kept = cookie;
            return;
        }
    }
    _cookies.push_back(cookie);
}

std::vector<Cookie> CookieJar::For(const std::string& host, const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::vector<Cookie> matching;
    for (const Cookie& cookie : _cookies) {
        const bool hostMatches =
            cookie.domain.empty() || CaseInsensitiveEqual{}(cookie.domain, host) ||
            (host.size() > cookie.domain.size() &&
             CaseInsensitiveEqual{}(host.substr(host.size() - cookie.domain.size()), cookie.domain) &&
             (cookie.domain.front() == '.' || host[host.size() - cookie.domain.size() - 1] == '.'));
        if (hostMatches && path.starts_with(cookie.path.empty() ? "/" : cookie.path)) {
            matching.push_back(cookie);
        }
    }
    return matching;
}

std::optional<std::string> HttpClientHandler::Proxy() const {
    std::lock_guard lock(_mutex);
    return _proxy;
}

void HttpClientHandler::SetProxy(std::optional<std::string> proxy) {
    std::lock_guard lock(_mutex);
    _proxy = std::move(proxy);
}

std::vector<ClientCertificate> HttpClientHandler::ClientCertificates() const {
    std::lock_guard lock(_mutex);
    return _certificates;
}

void HttpClientHandler::AddClientCertificates(const std::vector<ClientCertificate>& certificates) {
    std::lock_guard lock(_mutex);
    for (const ClientCertificate& certificate : certificates) {
        const bool held = std::any_of(_certificates.begin(), _certificates.end(), [&](const auto& kept) {
            return kept.certificateFile == certificate.certificateFile && kept.keyFile == certificate.keyFile;
        });
        if (!held) {
            _certificates.push_back(certificate);
        }
    }
}

void HttpClientObject::ThrowIfDisposed() const {
    if (_disposed) {
        throw std::logic_error("Cannot access a disposed object.");
    }
}

}  // namespace Kerbo::Api::Client
