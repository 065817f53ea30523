/*
 * Fills the interstitial settings from JSON by writing over a record whose current values serve as
 * the fallbacks. The nested interval record is read by its own from_json, and range errors thrown
 * by FRCExtensions pass through to the caller.
 */
#include "game/common/RemoteConfig/InterstitialRemoteConfig.h"

#include "game/common/RemoteConfig/FRCExtensions.h"

namespace Plumwick::Shell {
namespace {

// An absent array leaves the target alone. The new list is complete before it is assigned, so a
// throw on a bad item leaves the target unchanged too.
void ReadArray(const nlohmann::json& json, const char* name, std::vector<int>& target, bool durations) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    if (found->is_null()) {
        target.clear();
    } else {
        target =
            durations ? FRCExtensions::NonNegativeList(*found, name) : FRCExtensions::IntList(*found, name);
    }
}

}  // namespace

void from_json(const nlohmann::json& json, InterstitialIntervalConfig& config) {
    // The two lists are replaced independently: a text with only "levels" keeps the default
    // seconds 60, 60, 60.
    ReadArray(json, "levels", config.levels, false);
    ReadArray(json, "seconds", config.seconds, true);
}

void from_json(const nlohmann::json& json, InterstitialRemoteConfig& config) {
    config.startLevel = FRCExtensions::IntMember(json, "startLevel", config.startLevel);
    config.reopenAfterXLevels =
        FRCExtensions::NonNegativeMember(json, "reopenAfterXLevels", config.reopenAfterXLevels);
    config.rewardedBlockSeconds =
        FRCExtensions::NonNegativeMember(json, "rewardedBlockSeconds", config.rewardedBlockSeconds);
    const auto interval = json.find("intervalConfig");
    if (interval != json.end()) {
        config.intervalConfig =
            interval->is_null() ? InterstitialIntervalConfig{} : interval->get<InterstitialIntervalConfig>();
    }
}

}  // namespace Plumwick::Shell
