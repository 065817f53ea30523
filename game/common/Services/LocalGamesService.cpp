/*
 * Implements the games service on the device, keeping progress in a JSON file in the data folder.
 * Activate sets the path and loads the file, AuthenticateAsync then opens the way for changes, and
 * each accepted change rewrites the whole file through Store. Answers come as tasks that already
 * hold their result, and the public operations are noted in the call log.
 */
#include "game/common/Services/LocalGamesService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/AtomicFile.h"
#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/analytics/ServiceStandIn.h"
#include "game/common/Services/GPGSIds.h"

namespace Plumwick {

void LocalGamesService::RegisterSettings() {
    Analytics::ServiceStandIn::RegisterSettings();
    Engine::Settings::Register(FAIL_SETTING, "0", Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   // The check answers with no message for an accepted value and
                                   // with the reason for any other.
                                   if (value == "0" || value == "1") {
                                       return std::nullopt;
                                   }
                                   return std::string("must be 0 or 1");
                               });
}

// Maps each known id to its number of steps, where 0 marks a one-time achievement that has none.
// The hint, level and coin totals match the targets in AchievementProgressController, so a change
// there belongs here too. The map is built once and shared by reference.
const std::map<std::string, int32_t, std::less<>>& LocalGamesService::Definitions() {
    // The daily ones count play days; their targets are the games-service project's choice.
    static const std::map<std::string, int32_t, std::less<>> definitions = {
        {GPGSIds::achievement_first_step, 0},           {GPGSIds::achievement_perfect_start, 0},
        {GPGSIds::achievement_first_hint, 0},           {GPGSIds::achievement_helpful_hand, 5},
        {GPGSIds::achievement_getting_started_i, 10},   {GPGSIds::achievement_getting_started_ii, 20},
        {GPGSIds::achievement_getting_started_iii, 30}, {GPGSIds::achievement_getting_started_iv, 40},
        {GPGSIds::achievement_puzzle_solver, 50},       {GPGSIds::achievement_hint_explorer, 10},
        {GPGSIds::achievement_hint_master, 20},         {GPGSIds::achievement_hint_addict, 30},
        {GPGSIds::achievement_daily_player, 7},         {GPGSIds::achievement_threeday_streak, 0},
        {GPGSIds::achievement_century_club, 100},       {GPGSIds::achievement_loyal_player, 30},
        {GPGSIds::achievement_determined_mind, 150},    {GPGSIds::achievement_expert_solver, 200},
        {GPGSIds::achievement_quill_marathon, 0},       {GPGSIds::achievement_you_figured_it_out, 250},
        {GPGSIds::achievement_treasure_hunter, 5000},   {GPGSIds::achievement_coin_saver, 7500},
        {GPGSIds::achievement_coin_collector, 10000},
    };
    return definitions;
}

LocalGamesService::LocalGamesService() {
    RegisterSettings();
}

// The path must be set before Load, which reads from it. Calling this again drops the progress in
// memory and reads the file anew.
void LocalGamesService::Activate() {
    _filePath = Engine::DataFolder::Path() / FILE_NAME;
    _activated = true;
    Load();
    _callLog.Record("activate");
}

namespace {

// The stored progress of one achievement, or none when the entry is not of the shape Store writes.
std::optional<LocalGamesService::Progress> ProgressFrom(const nlohmann::json& entry, int32_t totalSteps) {
    // An entry that is not an object, or has a field of the wrong type, is refused as a whole. A
    // missing field is accepted and keeps its default.
    if (!entry.is_object()) {
        return std::nullopt;
    }
    LocalGamesService::Progress progress;
    if (const auto unlocked = entry.find("unlocked"); unlocked != entry.end()) {
        if (!unlocked->is_boolean()) {
            return std::nullopt;
        }
        progress.unlocked = unlocked->get<bool>();
    }
    if (const auto steps = entry.find("steps"); steps != entry.end()) {
        if (!steps->is_number_integer()) {
            return std::nullopt;
        }
        // Past int64 only an unsigned number can go, and it is past any target too.
        const int64_t stored = steps->is_number_unsigned() && steps->get<uint64_t>() > INT64_MAX
                                   ? int64_t{totalSteps}
                                   : steps->get<int64_t>();
        // The count is forced into the range of the definition: with a total of 5, a stored 9
        // becomes 5 and a stored -2 becomes 0. Without the unsigned case above,
        // 18446744073709551615 would turn into -1 and load as 0 instead of 5.
        progress.steps = static_cast<int32_t>(std::clamp<int64_t>(stored, 0, totalSteps));
    }
    return progress;
}

}  // namespace

// Starts from empty progress in every case. A missing file is normal and silent, a file that
// cannot be used is set aside with a warning, and one bad entry costs only itself.
void LocalGamesService::Load() {
    _progress.clear();
    if (!Engine::FileSystem::FileExists(_filePath)) {
        return;
    }
    const Engine::FileReadResult read = Engine::FileSystem::ReadAllText(_filePath, MAX_FILE_BYTES);
    // Collects the reason for the warning below: the read error, the parser's message or the
    // missing object, whichever stopped the load.
    std::string why = read.errorMessage;
    std::optional<nlohmann::json> stored;
    if (read) {
        stored = Engine::BoundedJson::TryParse(read.text, &why);
    }
    const nlohmann::json* achievements = nullptr;
    if (stored) {
        const auto found = stored->find("achievements");  // end() for anything but an object
        if (found != stored->end() && found->is_object()) {
            achievements = &*found;
        } else {
            why = "no \"achievements\" object";
        }
    }
    if (achievements == nullptr) {
        // Kept aside: the next change would otherwise overwrite what could still be looked at.
        const Engine::FileResult kept = Engine::FileSystem::SetAside(_filePath, DAMAGED_SUFFIX);
        Engine::Log::Warning("[GamesService] The stored achievements are unreadable (" + why +
                             "); starting without them. " +
                             (kept ? "Kept the file as " + _filePath.filename().string() + DAMAGED_SUFFIX
                                   : "Could not keep the file aside: " + kept.errorMessage));
        return;
    }
    for (const auto& [id, entry] : achievements->items()) {
        const auto definition = Definitions().find(id);
        // An id without a definition has no step total to check against, so it is passed over.
        // Store writes only what is in _progress, so such an entry is not carried into the next
        // file.
        if (definition == Definitions().end()) {
            continue;
        }
        const std::optional<Progress> progress = ProgressFrom(entry, definition->second);
        if (!progress) {
            Engine::Log::Warning("[GamesService] The stored progress of " + id +
                                 " is not of the expected shape; it is skipped.");
            continue;
        }
        _progress[id] = *progress;
    }
}

// Writes all progress, not just the latest change, in the shape that ProgressFrom reads; renaming
// a key here needs the same change there.
bool LocalGamesService::Store() {
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, progress] : _progress) {
        achievements[id] = {{"unlocked", progress.unlocked}, {"steps", progress.steps}};
    }
    const nlohmann::json stored = {{"achievements", achievements}};
    const Engine::FileResult written = Engine::AtomicFile::Write(_filePath, stored.dump(2));
    if (!written) {
        Engine::Log::Error("[GamesService] Could not store the achievements: " + written.errorMessage);
    }
    return written.succeeded;
}

Engine::Task<SignInStatus> LocalGamesService::AuthenticateAsync() {
    const bool toldToFail =
        Engine::Settings::Get(FAIL_SETTING) == "1" || Analytics::ServiceStandIn::IsNamedToFail(SERVICE_NAME);
    // The condition covers both causes of refusal, a service not yet activated and one told to
    // fail.
    const SignInStatus status =
        !_activated || toldToFail ? SignInStatus::InternalError : SignInStatus::Success;
    // Set on each attempt, so a refused later sign-in also withdraws an earlier success and the
    // changes below are refused again.
    _authenticated = status == SignInStatus::Success;
    _callLog.Record("authenticate", {{"status", SignInStatusName(status)}});
    return Engine::Task<SignInStatus>::FromResult(status);
}

Engine::Task<bool> LocalGamesService::ReportProgressAsync(const std::string& achievementId, double percent) {
    const auto definition = Definitions().find(achievementId);
    // A percentage that is not finite is refused here, since NaN would pass through the clamp and
    // has no valid conversion to an integer.
    bool success = _authenticated && definition != Definitions().end() && std::isfinite(percent);
    if (success) {
        Progress& progress = _progress[achievementId];
        const int32_t total = definition->second;
        if (total == 0) {
            // Once unlocked, a one-time achievement stays so: a later report of 40 percent does
            // not lock it again.
            progress.unlocked = progress.unlocked || percent >= 100.0;
        } else {
            const double share = std::clamp(percent, 0.0, 100.0) / 100.0 * total;
            // Rounds down and never goes back. With 5 steps in total, 50 percent is 2.5 and gives
            // 2, and a later 20 percent leaves it at 2. A full 100 percent gives exactly the
            // total, which unlocks.
            progress.steps = std::max(progress.steps, static_cast<int32_t>(std::floor(share)));
            progress.unlocked = progress.steps >= total;
        }
        // The caller's answer is now whether the file was written; the progress in memory keeps
        // the change either way.
        success = Store();
    }
    _callLog.Record("reportProgress",
                    {{"achievement", achievementId}, {"progress", percent}, {"success", success}});
    return Engine::Task<bool>::FromResult(success);
}

Engine::Task<bool> LocalGamesService::IncrementAchievementAsync(const std::string& achievementId,
                                                                int32_t steps) {
    const auto definition = Definitions().find(achievementId);
    // Only incremental achievements take steps, and only forwards.
    bool success = _authenticated && definition != Definitions().end() && definition->second > 0 && steps > 0;
    if (success) {
        Progress& progress = _progress[achievementId];
        const int32_t total = definition->second;
        // Added in 64 bits and capped at the total, so a huge step count cannot overflow: 8 steps
        // plus 5 with a total of 10 gives 10 and unlocks.
        progress.steps = static_cast<int32_t>(std::min<int64_t>(int64_t{progress.steps} + steps, total));
        progress.unlocked = progress.steps >= total;
        success = Store();
    }
    // Refused calls are recorded too, with success false, so the log shows what was asked as well
    // as what took effect.
    _callLog.Record("increment", {{"achievement", achievementId}, {"steps", steps}, {"success", success}});
    return Engine::Task<bool>::FromResult(success);
}

void LocalGamesService::ShowAchievementsUI() {
    _callLog.Record("showAchievementsUI");
}

// Looks up without inserting, so asking about an untouched or unknown id gives a default Progress
// and adds nothing to the stored file.
LocalGamesService::Progress LocalGamesService::ProgressOf(std::string_view achievementId) const {
    const auto found = _progress.find(achievementId);
    return found == _progress.end() ? Progress{} : found->second;
}

}  // namespace Plumwick
