#include "backend/auth/ApiClientFactory.h"

#include "backend/runtime/Configuration.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/services/auth/SocialLoginRestControllerApi.h"
#include "backend/services/auth/UserRestControllerApi.h"

namespace Kerbo::AuthClient {

ApiClientFactory::ApiClientFactory(std::string gameId, std::function<std::string()> accessToken)
    : _gameId(std::move(gameId)),
      _accessToken(std::move(accessToken)),
      _handler(std::make_shared<Kerbo::Api::Client::HttpClientHandler>()),
      _httpClient(std::make_shared<Kerbo::Api::Client::HttpClientObject>()) {}

ApiClientFactory::~ApiClientFactory() = default;

std::map<std::string, std::string> ApiClientFactory::GetApiKeyPrefix() const {
    return {{GameIdKey, _gameId}};
}

std::shared_ptr<const Kerbo::Api::Client::Configuration> ApiClientFactory::BaseConfiguration() {
    if (_baseConfiguration == nullptr) {
        auto configuration = BAuthServer::Client::GlobalConfiguration::NewConfiguration();
        configuration->SetApiKeyPrefix(GetApiKeyPrefix());
        configuration->SetAccessToken(_accessToken());
        _baseConfiguration = std::move(configuration);
    }
    return _baseConfiguration;
}

std::unique_ptr<BAuthServer::Api::UserRestControllerApi> ApiClientFactory::CreateUserApi() {
    return std::make_unique<BAuthServer::Api::UserRestControllerApi>(_httpClient, BaseConfiguration(),
                                                                     _handler);
}

std::unique_ptr<BAuthServer::Api::SocialLoginRestControllerApi> ApiClientFactory::CreateSocialLoginApi() {
    return std::make_unique<BAuthServer::Api::SocialLoginRestControllerApi>(_httpClient, BaseConfiguration(),
                                                                            _handler);
}

}  // namespace Kerbo::AuthClient
