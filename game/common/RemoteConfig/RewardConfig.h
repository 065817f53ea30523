#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// The level-end and post-interstitial coin rewards read from remote configuration.
struct LevelEndReward final {
    int startLevel = 0;
    int interval = 0;
    int coinAmount = 0;
};

struct PostInterstitialReward final {
    int coinAmount = 0;
};

// Either part is empty when the remote text leaves it out; callers handle missing parts.
struct RewardConfig final {
    std::optional<LevelEndReward> levelEndReward;
    std::optional<PostInterstitialReward> postInterstitialReward;
};

// Members the text leaves out keep their constructor values; a member of the wrong type throws.
void from_json(const nlohmann::json& json, LevelEndReward& reward);
void from_json(const nlohmann::json& json, PostInterstitialReward& reward);
void from_json(const nlohmann::json& json, RewardConfig& config);
