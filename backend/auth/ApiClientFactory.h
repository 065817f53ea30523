#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kerbo::Api::Client {
class Configuration;
class HttpClientHandler;
class HttpClientObject;
}  // namespace Kerbo::Api::Client
namespace Kerbo::BAuthServer::Api {
class SocialLoginRestControllerApi;
class UserRestControllerApi;
}  // namespace Kerbo::BAuthServer::Api

namespace Kerbo::AuthClient {

// Makes the auth service's endpoint objects over one shared HTTP client. The configuration they
// carry is made on first use and kept, with the access token of that moment.
class ApiClientFactory final {
public:
    static constexpr const char* GameIdKey = "X-GAME-ID";

    ApiClientFactory(std::string gameId, std::function<std::string()> accessToken);
    ~ApiClientFactory();
    ApiClientFactory(const ApiClientFactory&) = delete;
    ApiClientFactory& operator=(const ApiClientFactory&) = delete;

    std::map<std::string, std::string> GetApiKeyPrefix() const;
    std::unique_ptr<BAuthServer::Api::UserRestControllerApi> CreateUserApi();
    std::unique_ptr<BAuthServer::Api::SocialLoginRestControllerApi> CreateSocialLoginApi();

private:
    std::shared_ptr<const Kerbo::Api::Client::Configuration> BaseConfiguration();

    std::string _gameId;
    std::function<std::string()> _accessToken;
    std::shared_ptr<Kerbo::Api::Client::HttpClientHandler> _handler;
    std::shared_ptr<Kerbo::Api::Client::HttpClientObject> _httpClient;
    std::shared_ptr<const Kerbo::Api::Client::Configuration> _baseConfiguration;
};

}  // namespace Kerbo::AuthClient
