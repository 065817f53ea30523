#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/Configuration.h"
#include "engine/async/Task.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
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

// Service clients against a loopback server, with the backend client started for "game".
class LoopbackServiceTest : public ::testing::Test {
protected:
    LoopbackServiceTest() {
        Kerbo::Api::Client::BackendSettings::Register();
        Kerbo::Api::ApiUtil::Init("game", "/tmp");
    }
    ~LoopbackServiceTest() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }

    template <typename T>
    static T Await(const Engine::Task<T>& task) {
        return AwaitHttp(task);
    }

    AsyncLoop loop;
    LoopbackServer server;
};

}  // namespace Plumwick::Testing
