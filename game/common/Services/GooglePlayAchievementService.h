#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/Services/IGamesService.h"

namespace Plumwick {

// Talks to the games service: sign-in at start-up, then unlocks, increments, progress reports and
// the achievements screen. While the player is not signed in every call is dropped with a log line;
// nothing is queued for later. Results are logged when the service answers.
class GooglePlayAchievementService final : public AchievementService {
public:
    // Never fails: a refused sign-in is a warning and the start-up goes on.
    Engine::Task<> InitializeAsync() override;

    void Unlock(const std::string& achievementId);
    void Increment(const std::string& achievementId, int32_t steps);
    void ReportProgress(const std::string& achievementId, double progress);
    void ShowAchievementsUI();

    // The local games service unless another was set.
    IGamesService& GamesService();
    void SetGamesService(std::shared_ptr<IGamesService> gamesService) {
        _gamesService = std::move(gamesService);
    }

private:
    std::shared_ptr<IGamesService> Service();

    std::shared_ptr<IGamesService> _gamesService;
};

}  // namespace Plumwick
