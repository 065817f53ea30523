/*
 * Overlays JSON on the interstitial settings. A missing key keeps the value already in the config,
 * and a null list or interval object resets it.
 */
#include "game/shell/RemoteConfig/InterstitialRemoteConfig.h"

namespace Plumwick::Shell {
namespace {

// Three cases: absent leaves the target alone, null empties it, and a list replaces it whole.
void ReadArray(const nlohmann::json& json, const char* name, std::vector<int>& target) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    target = found->is_null() ? std::vector<int>{} : found->get<std::vector<int>>();
}

}  // namespace

void from_json(const nlohmann::json& json, InterstitialIntervalConfig& config) {
    ReadArray(json, "levels", config.levels);
    ReadArray(json, "seconds", config.seconds);
}

void from_json(const nlohmann::json& json, InterstitialRemoteConfig& config) {
    config.startLevel = json.value("startLevel", config.startLevel);
    config.reopenAfterXLevels = json.value("reopenAfterXLevels", config.reopenAfterXLevels);
    config.rewardedBlockSeconds = json.value("rewardedBlockSeconds", config.rewardedBlockSeconds);
    const auto interval = json.find("intervalConfig");
    if (interval != json.end()) {
        // The interval object is built afresh, so one holding only "levels" takes "seconds" from
        // the type's defaults, not from the config's earlier value.
        config.intervalConfig = interval->is_null() ? InterstitialIntervalConfig{} : interval->get<InterstitialIntervalConfig>();
    }
}

}  // namespace Plumwick::Shell
