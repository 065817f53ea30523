/*
 * Reads the daily gift settings from JSON over the defaults already in the config.
 */
#include "game/common/RemoteConfig/DailyGiftRemoteConfig.h"

#include "game/common/RemoteConfig/FRCExtensions.h"

namespace Plumwick::Shell {

void from_json(const nlohmann::json& json, DailyGiftRemoteConfig& config) {
    config.rewardedMultiplier =
        FRCExtensions::NonNegativeMember(json, "rewardedMultiplier", config.rewardedMultiplier);
    config.autoOpenAtLevelStart = json.value("autoOpenAtLevelStart", config.autoOpenAtLevelStart);
    // A missing key keeps the default rewards, while an explicit null clears them;
    // GetDailyGiftConfig treats cleared rewards as unusable.
    const auto rewards = json.find("rewards");
    if (rewards != json.end()) {
        config.rewards = rewards->is_null()
                             ? std::nullopt
                             : std::optional(FRCExtensions::NonNegativeList(*rewards, "rewards"));
    }
}

}  // namespace Plumwick::Shell
