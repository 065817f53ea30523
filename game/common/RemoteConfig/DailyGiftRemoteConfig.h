#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace Plumwick::Shell {

// The daily gift's seven rewards and the multiplier of the rewarded choice.
struct DailyGiftRemoteConfig final {
    int rewardedMultiplier = 3;
    // Empty when the remote text sets it to null.
    std::optional<std::vector<int>> rewards = std::vector<int>{400, 400, 900, 600, 600, 600, 1200};
    // Whether a level start may open the gift's panel by itself ("autoOpenAtLevelStart").
    bool autoOpenAtLevelStart = true;
};

void from_json(const nlohmann::json& json, DailyGiftRemoteConfig& config);

}  // namespace Plumwick::Shell
