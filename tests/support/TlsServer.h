#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Plumwick::Testing {

// An HTTPS server on loopback (`openssl s_server -www`) whose self-signed certificate no public
// bundle trusts: point the CA_BUNDLE setting at Certificate() to trust it. The certificate names
// 127.0.0.1 unless the test gives another subject, e.g. "DNS:other.example" for a host name the
// server is not reached by.
class TlsServer final {
public:
    explicit TlsServer(const std::filesystem::path& folder, std::string subjectAltName = "IP:127.0.0.1",
                       std::string commonName = "127.0.0.1");
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    // False when the openssl tool is missing or fails; the test is then skipped.
    bool Start();

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
    const std::filesystem::path& Certificate() const { return _certificate; }

private:
    bool ReadPort();

    std::filesystem::path _certificate;
    std::filesystem::path _key;
    std::string _subjectAltName;
    std::string _commonName;
    pid_t _pid = 0;
    int _output = -1;
    int _port = 0;
};

}  // namespace Plumwick::Testing
