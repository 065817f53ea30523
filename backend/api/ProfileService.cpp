#include "backend/api/ProfileService.h"

#include <exception>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/ApiClient.h"
#include "backend/services/profile/ProfileRestControllerApi.h"
#include "core/Utilities/KerboLogger.h"

namespace Kerbo::Api {
namespace {

using Kerbo::Utilities::KerboLogger;
constexpr const char* FILE_NAME = "ProfileService";

std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> Required(
    const std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi>& api) {
    if (api == nullptr) {
        throw std::logic_error("ProfileService is not initialized.");
    }
    return api;
}

}  // namespace

void ProfileService::Init() {
    s_profileApi = ApiUtil::ProfileApi();
    InitializeProfile();
}

void ProfileService::InitializeProfile() {
    InitializeProfileAsync().Forget();
}

Engine::Task<> ProfileService::InitializeProfileAsync() {
    try {
        KerboLogger::Log("ProfileService → Setting profile...", "InitializeProfile", FILE_NAME);
        const auto api = Required(s_profileApi);
        const BProfileApi::Model::Profile answer = co_await api->GetAsync();
        KerboLogger::Log("ProfileService → Set profile... " + answer.ToString(), "InitializeProfile",
                         FILE_NAME);
        Profile = answer;
        ProfileUpdated.Invoke(*Profile);
    } catch (const Kerbo::Api::Client::ServiceNotConfiguredException&) {
        // Said once in the log already.
    } catch (const std::exception& error) {
        KerboLogger::LogError(error.what(), "InitializeProfile", FILE_NAME);
    }
}

Engine::Task<> ProfileService::UpdateProfile() {
    const auto api = Required(s_profileApi);
    const BProfileApi::Model::Profile answer = co_await api->UpdateAsync(Profile);
    Profile = answer;
    ProfileUpdated.Invoke(*Profile);
}

}  // namespace Kerbo::Api
