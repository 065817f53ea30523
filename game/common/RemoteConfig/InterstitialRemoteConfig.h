#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Plumwick::Shell {

// Seconds between interstitials by level: below levels[i] the wait is seconds[i].
struct InterstitialIntervalConfig final {
    std::vector<int> levels{50, 100};
    std::vector<int> seconds{60, 60, 60};
};

struct InterstitialRemoteConfig final {
    int startLevel = 5;
    int reopenAfterXLevels = 1;
    int rewardedBlockSeconds = 120;
    InterstitialIntervalConfig intervalConfig;
};

// Members the text leaves out keep their constructor values; null arrays read as empty and a null
// interval record as a new one; a member of the wrong type throws.
void from_json(const nlohmann::json& json, InterstitialIntervalConfig& config);
void from_json(const nlohmann::json& json, InterstitialRemoteConfig& config);

}  // namespace Plumwick::Shell
