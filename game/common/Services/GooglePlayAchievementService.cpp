/*
 * Passes achievement calls on to an IGamesService and logs how each one ended. Every public call
 * first checks that the player is signed in, then starts a small logging coroutine and lets it run
 * on its own. Those coroutines own copies of what they need, so they use nothing of the component
 * after the call returns.
 */
#include "game/common/Services/GooglePlayAchievementService.h"

#include <sstream>
#include <utility>

#include "engine/log/Log.h"
#include "game/common/Services/LocalGamesService.h"

namespace Plumwick {
namespace {

constexpr const char* TAG = "[AchievementService] ";

// Stream output keeps six significant digits and drops trailing zeros, so 50.0 is logged as 50
// where std::to_string would give 50.000000.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The service is held by the task, so an answer that arrives after the component is gone still logs.
Engine::Task<> LogUnlock(std::shared_ptr<IGamesService> service, std::string id) {
    // An unlock is sent as progress of 100 percent.
    Engine::Task<bool> report = service->ReportProgressAsync(id, 100.0);
    if (co_await report) {
        Engine::Log::Info(std::string(TAG) + "Successfully unlocked: " + id);
    } else {
        Engine::Log::Warning(std::string(TAG) + "Failed to unlock: " + id);
    }
}

// The id is taken by value, as in the coroutines beside it: the caller's string may be gone by the
// time the service answers and the line is logged.
Engine::Task<> LogIncrement(std::shared_ptr<IGamesService> service, std::string id, int32_t steps) {
    Engine::Task<bool> increment = service->IncrementAchievementAsync(id, steps);
    if (co_await increment) {
        Engine::Log::Info(std::string(TAG) + "Successfully incremented: " + id + " by " +
                          std::to_string(steps));
    } else {
        Engine::Log::Warning(std::string(TAG) + "Failed to increment: " + id);
    }
}

Engine::Task<> LogProgress(std::shared_ptr<IGamesService> service, std::string id, double progress) {
    Engine::Task<bool> report = service->ReportProgressAsync(id, progress);
    if (co_await report) {
        Engine::Log::Info(std::string(TAG) + "Successfully reported progress: " + id + " - " +
                          Number(progress));
    } else {
        Engine::Log::Warning(std::string(TAG) + "Failed to report progress: " + id);
    }
}

}  // namespace

// Creates the local service on first use, so SetGamesService must come earlier to prevent that.
// Returning a shared pointer lets a caller keep the service while another is set.
std::shared_ptr<IGamesService> GooglePlayAchievementService::Service() {
    if (!_gamesService) {
        _gamesService = std::make_shared<LocalGamesService>();
    }
    return _gamesService;
}

// The reference is good only while something still owns the service; setting another one may end
// it.
IGamesService& GooglePlayAchievementService::GamesService() {
    return *Service();
}

Engine::Task<> GooglePlayAchievementService::InitializeAsync() {
    Engine::Log::Info(std::string(TAG) + "Initializing Google Play Games Platform...");
    std::shared_ptr<IGamesService> service = Service();
    // Activation has to precede the sign-in: LocalGamesService answers InternalError when it has
    // not been activated.
    service->Activate();
    Engine::Task<SignInStatus> signIn = service->AuthenticateAsync();
    const SignInStatus status = co_await signIn;
    if (status == SignInStatus::Success) {
        Engine::Log::Info(std::string(TAG) + "Google Play Games Authentication Success.");
    } else {
        Engine::Log::Warning(std::string(TAG) +
                             "Google Play Games Authentication Failed: " + SignInStatusName(status));
    }
}

// The sign-in state is read at the moment of the call, so an unlock made while the start-up
// sign-in is still pending is dropped.
void GooglePlayAchievementService::Unlock(const std::string& achievementId) {
    if (!Service()->IsAuthenticated()) {
        Engine::Log::Info(std::string(TAG) + "Not authenticated. Cannot unlock: " + achievementId);
        return;
    }
    LogUnlock(Service(), achievementId).Forget();
}

void GooglePlayAchievementService::Increment(const std::string& achievementId, int32_t steps) {
    if (!Service()->IsAuthenticated()) {
        Engine::Log::Info(std::string(TAG) + "Not authenticated. Cannot increment: " + achievementId);
        return;
    }
    LogIncrement(Service(), achievementId, steps).Forget();
}

void GooglePlayAchievementService::ReportProgress(const std::string& achievementId, double progress) {
    if (!Service()->IsAuthenticated()) {
        Engine::Log::Info(std::string(TAG) + "Not authenticated. Cannot report progress: " + achievementId);
        return;
    }
    LogProgress(Service(), achievementId, progress).Forget();
}

void GooglePlayAchievementService::ShowAchievementsUI() {
    if (!Service()->IsAuthenticated()) {
        Engine::Log::Info(std::string(TAG) + "Not authenticated. Cannot show Achievements UI.");
        return;
    }
    Service()->ShowAchievementsUI();
}

}  // namespace Plumwick
