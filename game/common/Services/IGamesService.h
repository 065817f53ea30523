#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"

namespace Plumwick {

// How a games-service sign-in ended; 0 is success.
enum class SignInStatus : int32_t { Success = 0, InternalError = 1, Canceled = 2 };

const char* SignInStatusName(SignInStatus status);

// What the achievements ask of the games service. Results arrive as tasks, since the service
// answers later on its own schedule.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    virtual void Activate() = 0;
    virtual Engine::Task<SignInStatus> AuthenticateAsync() = 0;
    virtual bool IsAuthenticated() const = 0;
    // `percent` 100 unlocks; an incremental achievement takes that share of its steps.
    virtual Engine::Task<bool> ReportProgressAsync(const std::string& achievementId, double percent) = 0;
    virtual Engine::Task<bool> IncrementAchievementAsync(const std::string& achievementId, int32_t steps) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace Plumwick
