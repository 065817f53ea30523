#pragma once

#include <string>
#include <vector>

#include "backend/runtime/BackendSettings.h"
#include "backend/services/auth/AuthClient.h"
#include "backend/services/config/ConfigClient.h"
#include "backend/services/level/LevelClient.h"
#include "backend/services/profile/ProfileClient.h"
#include "backend/services/user/UserClient.h"
#include "engine/settings/Settings.h"
#include "tests/support/LoopbackServer.h"

namespace Plumwick::Testing {

// Each service's process-wide configuration is made at first use; made again over the addresses
// now in force.
inline void ResetBackendConfigurations() {
    Kerbo::BAuthServer::Client::GlobalConfiguration::SetInstance(
        Kerbo::BAuthServer::Client::GlobalConfiguration::NewConfiguration());
    Kerbo::BUserApi::Client::GlobalConfiguration::SetInstance(
        Kerbo::BUserApi::Client::GlobalConfiguration::NewConfiguration());
    Kerbo::BProfileApi::Client::GlobalConfiguration::SetInstance(
        Kerbo::BProfileApi::Client::GlobalConfiguration::NewConfiguration());
    Kerbo::BLevelApi::Client::GlobalConfiguration::SetInstance(
        Kerbo::BLevelApi::Client::GlobalConfiguration::NewConfiguration());
    Kerbo::BConfigApi::Client::GlobalConfiguration::SetInstance(
        Kerbo::BConfigApi::Client::GlobalConfiguration::NewConfiguration());
}

// The services the game calls at run time (authentication, user, profile, level progress,
// configuration) at one
// address. Engine::Settings::ClearOverrides and ResetBackendConfigurations undo it.
inline void PointBackendAt(const std::string& url) {
    Kerbo::Api::Client::BackendSettings::Register();
    for (const char* name : {"AUTH_URL", "USER_URL", "PROFILE_URL", "LEVEL_URL", "CONFIG_URL"}) {
        Engine::Settings::Override(name, url);
    }
    ResetBackendConfigurations();
}

// The requests the server received as "METHOD /path", in order.
inline std::vector<RecordedRequest> RequestsTo(const LoopbackServer& server,
                                               const std::string& methodAndPath) {
    std::vector<RecordedRequest> found;
    for (const auto& request : server.Requests()) {
        if (request.method + " " + request.path == methodAndPath) {
            found.push_back(request);
        }
    }
    return found;
}

}  // namespace Plumwick::Testing
