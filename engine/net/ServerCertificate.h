#pragma once

#include <functional>
#include <string>

namespace Engine {

// The leaf certificate a TLS server presented, after it passed the standard checks.
struct ServerCertificate {
    // The host name or address the request was sent to.
    std::string host;
    // One-line distinguished names ("CN=example.com,O=Example").
    std::string subject;
    std::string issuer;
    // The certificate in DER form, and the lower-case hexadecimal SHA-256 of it (its fingerprint).
    std::string der;
    std::string sha256;
};

// A further check of a server certificate (pinning): asked only once the chain and the host name
// have been verified, so it can refuse a certificate but never accept one that failed. Runs on the
// HTTP client's worker thread, during the handshake; an exception counts as a refusal.
using CertificateCheck = std::function<bool(const ServerCertificate& certificate)>;

}  // namespace Engine
