#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ServerCertificate.h"

namespace Kerbo::Api::Client {

class IApiResponse;

using StringMap = std::map<std::string, std::string>;

// A check of the server's certificate after the standard chain and host-name checks passed: it can
// refuse a certificate (pinning), never accept one that failed. Empty: none.
using RemoteCertificateValidationCallback = Engine::CertificateCheck;

struct ServerVariable {
    std::string name;
    std::string defaultValue;
    // Empty: any value is allowed.
    std::vector<std::string> enumValues;
};

struct ServerEntry {
    // May hold "{name}" placeholders.
    std::string url;
    std::string description = "No description provided";
    std::vector<ServerVariable> variables;
};
using ServerList = std::vector<ServerEntry>;

// PEM files of a client certificate and its key.
struct ClientCertificate {
    std::string certificateFile;
    std::string keyFile;
};

// What differs between the service clients: where the service lives and its version text.
struct ServiceDefaults {
    // "Kerbo.BUserApi", shown in the debug report.
    std::string serviceNamespace;
    std::string apiVersion;
    // The setting of the base address ("USER_URL"), then a path appended to it.
    std::string urlSetting;
    std::string pathSuffix;
    // Further server entries after the base address ("http://localhost:8080").
    std::vector<std::string> extraServers;
    bool baseListedTwice = false;

    std::string BaseAddress() const;
    ServerList Servers() const;
};

// The service clients' defaults records.
namespace Services {
const ServiceDefaults& TeamPlay();
const ServiceDefaults& Level();
const ServiceDefaults& Profile();
const ServiceDefaults& AdEvent();
const ServiceDefaults& Auth();
const ServiceDefaults& Config();
const ServiceDefaults& User();
const ServiceDefaults& Activity();
const ServiceDefaults& Leaderboard();
const ServiceDefaults& Tournament();
const ServiceDefaults& CrossPromotion();
const ServiceDefaults& ExternalEvent();
const ServiceDefaults& ProfanityCheck();
}  // namespace Services

// The read-only view of a client's settings.
class IReadableConfiguration {
public:
    virtual ~IReadableConfiguration() = default;

    virtual const std::optional<std::string>& AccessToken() const = 0;
    virtual const StringMap& ApiKey() const = 0;
    virtual const StringMap& ApiKeyPrefix() const = 0;
    virtual std::string BasePath() const = 0;
    virtual const std::string& DateTimeFormat() const = 0;
    // Obsolete alias of DefaultHeaders ("Use DefaultHeaders instead.").
    const StringMap& DefaultHeader() const { return DefaultHeaders(); }
    virtual const StringMap& DefaultHeaders() const = 0;
    virtual const std::string& TempFolderPath() const = 0;
    virtual std::chrono::milliseconds Timeout() const = 0;
    virtual const std::optional<std::string>& Proxy() const = 0;
    virtual const std::optional<std::string>& UserAgent() const = 0;
    virtual const std::optional<std::string>& Username() const = 0;
    virtual const std::optional<std::string>& Password() const = 0;
    virtual bool UseDefaultCredentials() const = 0;
    virtual const std::map<std::string, ServerList>& OperationServers() const = 0;
    virtual std::optional<std::string> GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const = 0;
    virtual std::optional<std::string> GetOperationServerUrl(const std::string& operation, int index,
                                                             const StringMap& inputVariables = {}) const = 0;
    virtual const std::optional<std::vector<ClientCertificate>>& ClientCertificates() const = 0;
    virtual const Client::RemoteCertificateValidationCallback& RemoteCertificateValidationCallback()
        const = 0;
};

// A service client's settings over its defaults record.
class Configuration : public IReadableConfiguration {
public:
    static constexpr const char* Version = "1.0.0";
    static constexpr const char* ISO8601_DATETIME_FORMAT = "o";
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{100'000};

    explicit Configuration(const ServiceDefaults& service);
    // std::invalid_argument "The provided basePath is invalid." for a blank basePath.
    Configuration(const ServiceDefaults& service, const StringMap& defaultHeaders, const StringMap& apiKey,
                  const StringMap& apiKeyPrefix, const std::string& basePath);

    const ServiceDefaults& Service() const { return *_service; }

    const std::optional<std::string>& AccessToken() const override { return _accessToken; }
    const StringMap& ApiKey() const override { return _apiKey; }
    const StringMap& ApiKeyPrefix() const override { return _apiKeyPrefix; }
    // Empty when set to none.
    std::string BasePath() const override { return _basePath.value_or(std::string()); }
    const std::optional<std::string>& BasePathValue() const { return _basePath; }
    const std::string& DateTimeFormat() const override { return _dateTimeFormat; }
    const StringMap& DefaultHeaders() const override { return _defaultHeaders; }
    const std::string& TempFolderPath() const override { return _tempFolderPath; }
    std::chrono::milliseconds Timeout() const override { return _timeout; }
    const std::optional<std::string>& Proxy() const override { return _proxy; }
    const std::optional<std::string>& UserAgent() const override { return _userAgent; }
    const std::optional<std::string>& Username() const override { return _username; }
    const std::optional<std::string>& Password() const override { return _password; }
    bool UseDefaultCredentials() const override { return _useDefaultCredentials; }
    const std::map<std::string, ServerList>& OperationServers() const override { return _operationServers; }
    const ServerList& Servers() const { return _servers; }
    const std::optional<std::vector<ClientCertificate>>& ClientCertificates() const override {
        return _clientCertificates;
    }
    const Client::RemoteCertificateValidationCallback& RemoteCertificateValidationCallback() const override {
        return _remoteCertificateValidationCallback;
    }

    void SetAccessToken(std::optional<std::string> value) { _accessToken = std::move(value); }
    void SetApiKey(StringMap value) { _apiKey = std::move(value); }
    void SetApiKeyPrefix(StringMap value) { _apiKeyPrefix = std::move(value); }
    void SetBasePath(std::optional<std::string> value) { _basePath = std::move(value); }
    // Empty becomes "o".
    void SetDateTimeFormat(std::string value);
    void SetDefaultHeaders(StringMap value) { _defaultHeaders = std::move(value); }
    // Obsolete alias of SetDefaultHeaders.
    void SetDefaultHeader(StringMap value) { SetDefaultHeaders(std::move(value)); }
    // Empty: the system's temporary folder; otherwise created when missing, with a trailing "/".
    void SetTempFolderPath(std::string value);
    void SetTimeout(std::chrono::milliseconds value) { _timeout = value; }
    void SetProxy(std::optional<std::string> value) { _proxy = std::move(value); }
    void SetUserAgent(std::optional<std::string> value) { _userAgent = std::move(value); }
    void SetUsername(std::optional<std::string> value) { _username = std::move(value); }
    void SetPassword(std::optional<std::string> value) { _password = std::move(value); }
    void SetUseDefaultCredentials(bool value) { _useDefaultCredentials = value; }
    void SetServers(ServerList value) { _servers = std::move(value); }
    void SetOperationServers(std::map<std::string, ServerList> value) {
        _operationServers = std::move(value);
    }
    void SetClientCertificates(std::optional<std::vector<ClientCertificate>> value) {
        _clientCertificates = std::move(value);
    }
    void SetRemoteCertificateValidationCallback(Client::RemoteCertificateValidationCallback value) {
        _remoteCertificateValidationCallback = std::move(value);
    }
    void AddApiKey(const std::string& identifier, const std::string& key) { _apiKey[identifier] = key; }
    void AddApiKeyPrefix(const std::string& identifier, const std::string& prefix) {
        _apiKeyPrefix[identifier] = prefix;
    }

    // The prefix, one blank and the key when a prefix is registered (a missing key counts as
    // empty); else the key, or nothing.
    std::optional<std::string> GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const override;
    // std::logic_error for an index out of range or a variable value outside its allowed list.
    std::string GetServerUrl(int index, const StringMap& inputVariables = {}) const;
    std::optional<std::string> GetOperationServerUrl(const std::string& operation, int index,
                                                     const StringMap& inputVariables = {}) const override;

    static std::string ToDebugReport(const ServiceDefaults& service);
    // second's values win where set (the certificate check too); keys of both survive; Timeout from second;
    // servers stay the service's own. Neither side is kept.
    static std::shared_ptr<const Configuration> MergeConfigurations(
        const std::shared_ptr<const Configuration>& first,
        const std::shared_ptr<const Configuration>& second);

    // The default error of a response: an ApiException for a status of 400 or more, else nothing.
    static std::exception_ptr DefaultExceptionFactory(const std::string& methodName,
                                                      const IApiResponse& response);

private:
    const ServiceDefaults* _service;
    std::string _dateTimeFormat = ISO8601_DATETIME_FORMAT;
    std::string _tempFolderPath;
    std::optional<std::string> _proxy;
    std::optional<std::string> _userAgent;
    std::optional<std::string> _basePath;
    StringMap _defaultHeaders;
    StringMap _apiKey;
    StringMap _apiKeyPrefix;
    ServerList _servers;
    std::map<std::string, ServerList> _operationServers;
    std::chrono::milliseconds _timeout = DEFAULT_TIMEOUT;
    std::optional<std::string> _username;
    std::optional<std::string> _password;
    std::optional<std::string> _accessToken;
    std::optional<std::vector<ClientCertificate>> _clientCertificates;
    Client::RemoteCertificateValidationCallback _remoteCertificateValidationCallback;
    bool _useDefaultCredentials = false;
};

// The process-wide default configuration of each service, made at first use.
class GlobalConfiguration final {
public:
    GlobalConfiguration() = delete;

    static std::shared_ptr<const Configuration> Instance(const ServiceDefaults& service);
    static void SetInstance(const ServiceDefaults& service,
                            std::shared_ptr<const Configuration> configuration);
};

}  // namespace Kerbo::Api::Client
