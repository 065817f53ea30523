/*
 * Overlays JSON on a daily gift config: a missing key keeps the value already there, while a null
 * "rewards" empties the optional list.
 */
#include "game/shell/RemoteConfig/DailyGiftRemoteConfig.h"

namespace Plumwick::Shell {

void from_json(const nlohmann::json& json, DailyGiftRemoteConfig& config) {
    config.rewardedMultiplier = json.value("rewardedMultiplier", config.rewardedMultiplier);
    const auto rewards = json.find("rewards");
    if (rewards != json.end()) {
        config.rewards = rewards->is_null() ? std::nullopt : std::optional(rewards->get<std::vector<int>>());
    }
}

}  // namespace Plumwick::Shell
