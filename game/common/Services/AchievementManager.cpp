/*
 * Translates the game's achievement types into Google Play ids and forwards unlocks, progress
 * steps and the achievements screen to the platform service. Each request first looks up the id,
 * where one is needed, and then fetches the current service. If either is missing, the request is
 * dropped silently; nothing is queued for later or reported to the caller.
 */
#include "game/common/Services/AchievementManager.h"

#include "game/common/Services/AchievementService.h"
#include "game/common/Services/GPGSIds.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/GooglePlayAchievementService.h"

namespace Plumwick {
namespace {

// Fetches the service anew on each call, so nothing here holds a pointer that could outlive it.
// The result is null when there is no GameServices instance, or when its achievement service is
// absent or of another type, because dynamic_cast then yields null. Callers must check it.
GooglePlayAchievementService* Service() {
    GameServices* services = GameServices::Instance();
    if (services == nullptr) {
        return nullptr;
    }
    return dynamic_cast<GooglePlayAchievementService*>(services->AchievementService());
}

}  // namespace

const std::map<AchievementType, std::string>& AchievementManager::AchievementMap() {
    // Built once, on the first call, and shared afterwards; initialisation of a local static is
    // thread-safe. A new achievement type needs an entry here, or its unlocks and steps are
    // ignored.
    static const std::map<AchievementType, std::string> map = {
        {AchievementType::FirstStep, GPGSIds::achievement_first_step},
        {AchievementType::PerfectStart, GPGSIds::achievement_perfect_start},
        {AchievementType::FirstHint, GPGSIds::achievement_first_hint},
        {AchievementType::HelpfulHand, GPGSIds::achievement_helpful_hand},
        {AchievementType::GettingStartedI, GPGSIds::achievement_getting_started_i},
        {AchievementType::GettingStartedII, GPGSIds::achievement_getting_started_ii},
        {AchievementType::GettingStartedIII, GPGSIds::achievement_getting_started_iii},
        {AchievementType::GettingStartedIV, GPGSIds::achievement_getting_started_iv},
        {AchievementType::PuzzleSolver, GPGSIds::achievement_puzzle_solver},
        {AchievementType::HintExplorer, GPGSIds::achievement_hint_explorer},
        {AchievementType::HintMaster, GPGSIds::achievement_hint_master},
        {AchievementType::HintAddict, GPGSIds::achievement_hint_addict},
        {AchievementType::DailyPlayer, GPGSIds::achievement_daily_player},
        {AchievementType::ThreeDayStreak, GPGSIds::achievement_threeday_streak},
        {AchievementType::CenturyClub, GPGSIds::achievement_century_club},
        {AchievementType::LoyalPlayer, GPGSIds::achievement_loyal_player},
        {AchievementType::DeterminedMind, GPGSIds::achievement_determined_mind},
        {AchievementType::ExpertSolver, GPGSIds::achievement_expert_solver},
        {AchievementType::QuillMarathon, GPGSIds::achievement_quill_marathon},
        {AchievementType::YouFiguredItOut, GPGSIds::achievement_you_figured_it_out},
        {AchievementType::TreasureHunter, GPGSIds::achievement_treasure_hunter},
        {AchievementType::CoinSaver, GPGSIds::achievement_coin_saver},
        {AchievementType::CoinCollector, GPGSIds::achievement_coin_collector},
    };
    return map;
}

// There is nothing to prepare, as the map and the service are obtained on use, so the returned
// task is already complete.
Engine::Task<> AchievementManager::InitializeAsync() {
    return Engine::Task<>::CompletedTask();
}

void AchievementManager::Unlock(AchievementType type) {
    const auto found = AchievementMap().find(type);
    // Both calls return the same static map, which is what makes comparing these iterators valid.
    if (found == AchievementMap().end()) {
        return;
    }
    if (GooglePlayAchievementService* service = Service()) {
        service->Unlock(found->second);
    }
}

// Hands the step count on unchanged, without keeping a total here, so steps sent while no service
// is available are not made up later.
void AchievementManager::Increment(AchievementType type, int32_t steps) {
    const auto found = AchievementMap().find(type);
    if (found == AchievementMap().end()) {
        return;
    }
    if (GooglePlayAchievementService* service = Service()) {
        service->Increment(found->second, steps);
    }
}

// Needs no id lookup; without a service the call does nothing, and the caller is not told that no
// screen opened.
void AchievementManager::ShowAchievementsUI() {
    if (GooglePlayAchievementService* service = Service()) {
        service->ShowAchievementsUI();
    }
}

}  // namespace Plumwick
