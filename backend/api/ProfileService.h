#pragma once

#include <memory>
#include <optional>

#include "backend/services/profile/ProfileRecords.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Kerbo::BProfileApi::Api {
class ProfileRestControllerApi;
}

namespace Kerbo::Api {

// The player's profile at the profile service: read once at start-up, kept, replaceable by the
// game; each change is announced. Main thread.
class ProfileService final {
public:
    ProfileService() = default;
    ProfileService(const ProfileService&) = delete;
    ProfileService& operator=(const ProfileService&) = delete;

    // Takes the endpoint object and starts the first read without waiting for it.
    void Init();
    // In the background; a failure is logged and changes nothing.
    void InitializeProfile();
    // Sends Profile and keeps the answer; failures reach the caller and keep Profile.
    Engine::Task<> UpdateProfile();

    // None until the first successful read.
    std::optional<BProfileApi::Model::Profile> Profile;
    Engine::Event<const BProfileApi::Model::Profile&> ProfileUpdated;

private:
    Engine::Task<> InitializeProfileAsync();

    // Shared by every instance, as the facade has only one.
    static inline std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> s_profileApi;
};

}  // namespace Kerbo::Api
