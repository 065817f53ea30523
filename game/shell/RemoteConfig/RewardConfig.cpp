/*
 * Reads the coin rewards from JSON, keeping the present value for each number that is missing.
 */
#include "game/shell/RemoteConfig/RewardConfig.h"

void from_json(const nlohmann::json& json, LevelEndReward& reward) {
    reward.startLevel = json.value("startLevel", reward.startLevel);
    reward.interval = json.value("interval", reward.interval);
    reward.coinAmount = json.value("coinAmount", reward.coinAmount);
}

void from_json(const nlohmann::json& json, PostInterstitialReward& reward) {
    reward.coinAmount = json.value("coinAmount", reward.coinAmount);
}

// An absent or null section leaves its reward untouched. A present one is built from the type's
// defaults, so {"coinAmount": 5} also replaces an earlier startLevel and interval.
void from_json(const nlohmann::json& json, RewardConfig& config) {
    const auto levelEnd = json.find("levelEndReward");
    if (levelEnd != json.end() && !levelEnd->is_null()) {
        config.levelEndReward = levelEnd->get<LevelEndReward>();
    }
    const auto postInterstitial = json.find("postInterstitialReward");
    if (postInterstitial != json.end() && !postInterstitial->is_null()) {
        config.postInterstitialReward = postInterstitial->get<PostInterstitialReward>();
    }
}
