#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/ServiceCallLog.h"
#include "game/common/Services/IGamesService.h"

namespace Plumwick {

// The games service on this machine. It signs in unless the setting GAMES_SERVICE_FAIL is "1",
// keeps each achievement's unlocked flag and steps (capped at the achievement's target) in
// games-service.json in the data folder, replaced atomically on every change, and records its
// calls in logs/games-service.jsonl. Answers complete at once. Main thread.
// A file that cannot be read is set aside and the service starts without it; an entry of the wrong
// shape is skipped with a warning while the others count.
class LocalGamesService final : public IGamesService {
public:
    static constexpr const char* FAIL_SETTING = "GAMES_SERVICE_FAIL";
    static constexpr const char* FILE_NAME = "games-service.json";
    static constexpr const char* SERVICE_NAME = "games-service";
    // Some two kilobytes hold every achievement; a file far past that is no file of ours.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256 * 1024;
    // An unreadable file is kept under its name + this, so the next store does not overwrite it.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    // One achievement as the games-service project defines it; 0 steps is a plain unlock.
    struct Definition final {
        std::string_view id;
        int32_t totalSteps = 0;
    };

    struct Progress final {
        bool unlocked = false;
        int32_t steps = 0;
    };

    static void RegisterSettings();
    // The game's achievements with their targets.
    static const std::map<std::string, int32_t, std::less<>>& Definitions();

    LocalGamesService();

    // Reads the stored progress from the data folder it finds now.
    void Activate() override;
    Engine::Task<SignInStatus> AuthenticateAsync() override;
    bool IsAuthenticated() const override { return _authenticated; }
    Engine::Task<bool> ReportProgressAsync(const std::string& achievementId, double percent) override;
    Engine::Task<bool> IncrementAchievementAsync(const std::string& achievementId, int32_t steps) override;
    void ShowAchievementsUI() override;

    // None for an achievement never touched (or unknown).
    Progress ProgressOf(std::string_view achievementId) const;
    const Engine::ServiceCallLog& CallLog() const { return _callLog; }
    const std::filesystem::path& FilePath() const { return _filePath; }

private:
    void Load();
    bool Store();

    Engine::ServiceCallLog _callLog{SERVICE_NAME};
    std::filesystem::path _filePath;
    std::map<std::string, Progress, std::less<>> _progress;
    bool _activated = false;
    bool _authenticated = false;
};

}  // namespace Plumwick
