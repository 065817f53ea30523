#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/user/UserRecords.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Kerbo::BUserApi::Api {
class UserTagRestControllerApi;
}

namespace Kerbo::Api {

// The player's tag and company at the user service: read once at start-up, kept, changeable by
// the game; each change is announced. Main thread.
class UserTagService final {
public:
    UserTagService() = default;
    UserTagService(const UserTagService&) = delete;
    UserTagService& operator=(const UserTagService&) = delete;

    // Takes the endpoint object and starts the first read without waiting for it.
    void Init();
    // In the background; a failure is logged and changes nothing.
    void Initialize();
    // An empty company is not sent and keeps the one held. Failures reach the caller and keep
    // UserTag.
    Engine::Task<> UpdateUserTag(std::string tag, std::string company);

    bool HasTag() const { return UserTag.has_value(); }
    // Empty without a record or a value.
    std::string Tag() const;
    std::string Company() const;

    std::optional<BUserApi::Model::UserTag> UserTag;
    Engine::Event<const BUserApi::Model::UserTag&> UserTagUpdated;

private:
    Engine::Task<> InitializeAsync();

    std::shared_ptr<BUserApi::Api::UserTagRestControllerApi> _userTagApi;
};

}  // namespace Kerbo::Api
