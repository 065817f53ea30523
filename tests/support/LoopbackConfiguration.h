#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/runtime/Configuration.h"
#include "tests/support/LoopbackServer.h"

namespace Plumwick::Testing {

// A service's configuration as the client factories make it after Init("game", ...), over the
// loopback server: the game id as the key's prefix, no key, and the given access token.
inline std::shared_ptr<Kerbo::Api::Client::Configuration> LoopbackConfiguration(
    const LoopbackServer& server, const Kerbo::Api::Client::ServiceDefaults& service,
    std::optional<std::string> token = "tok") {
    auto configuration = std::make_shared<Kerbo::Api::Client::Configuration>(service);
    configuration->SetBasePath(server.Url());
    configuration->AddApiKeyPrefix("X-GAME-ID", "game");
    configuration->SetAccessToken(std::move(token));
    return configuration;
}

}  // namespace Plumwick::Testing
