/*
 * Reads the two reward parts independently, so leaving one out does not affect the other, while a
 * bad value in either throws out of the whole read.
 */
#include "game/common/RemoteConfig/RewardConfig.h"

#include "game/common/RemoteConfig/FRCExtensions.h"

using Plumwick::Shell::FRCExtensions;

void from_json(const nlohmann::json& json, LevelEndReward& reward) {
    reward.startLevel = FRCExtensions::IntMember(json, "startLevel", reward.startLevel);
    // Zero passes the check and is also the default, so code that divides by the interval has to
    // test it first.
    reward.interval = FRCExtensions::NonNegativeMember(json, "interval", reward.interval);
    reward.coinAmount = FRCExtensions::NonNegativeMember(json, "coinAmount", reward.coinAmount);
}

void from_json(const nlohmann::json& json, PostInterstitialReward& reward) {
    reward.coinAmount = FRCExtensions::NonNegativeMember(json, "coinAmount", reward.coinAmount);
}

void from_json(const nlohmann::json& json, RewardConfig& config) {
    const auto levelEnd = json.find("levelEndReward");
    // Null is treated as absent; an empty object is not, and gives a reward that is present with
    // all zeros.
    if (levelEnd != json.end() && !levelEnd->is_null()) {
        config.levelEndReward = levelEnd->get<LevelEndReward>();
    }
    const auto postInterstitial = json.find("postInterstitialReward");
    if (postInterstitial != json.end() && !postInterstitial->is_null()) {
        config.postInterstitialReward = postInterstitial->get<PostInterstitialReward>();
    }
}
