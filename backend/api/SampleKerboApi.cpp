#include "backend/api/SampleKerboApi.h"

#include <exception>
#include <string>

#include "backend/api/KerboApi.h"
#include "engine/log/Log.h"

namespace Kerbo::Api::Demo {

void SampleKerboApi::OnEnable() {
    _authenticatedHandler = KerboApi::AuthenticationService().AddAuthenticated([this] { OnAuthenticated(); });
    KerboApi::ProfileService().ProfileUpdated.Subscribe(*this, &SampleKerboApi::OnProfileUpdated);
}

void SampleKerboApi::OnDisable() {
    // 0: the handler ran at once and was not kept.
    if (_authenticatedHandler != 0) {
        KerboApi::AuthenticationService().RemoveAuthenticated(_authenticatedHandler);
        _authenticatedHandler = 0;
    }
    KerboApi::ProfileService().ProfileUpdated.Unsubscribe(*this, &SampleKerboApi::OnProfileUpdated);
}

void SampleKerboApi::OnAuthenticated() {
    Engine::Log::Info("Player authenticated!");
}

void SampleKerboApi::OnProfileUpdated(const BProfileApi::Model::Profile& profile) {
    Engine::Log::Info("Profile updated: " + profile.ToString());
}

Engine::Task<> SampleKerboApi::SampleMethods() {
    try {
        co_await KerboApi::ProgressService().SendLevelCompleteEventAsync(SAMPLE_LEVEL);
        const auto userTag = co_await KerboApi::LoggerService().GetUserTag();
        Engine::Log::Info("User Tag is : " + (userTag ? userTag->ToString() : std::string()));
        KerboApi::LoggerService().SetUserTag(SAMPLE_TAG, "");
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

}  // namespace Kerbo::Api::Demo
