/*
 * Turns game events into achievement progress. Each rule coroutine fetches the shared record
 * through Record, changes its counters inside a SaveAsync callback, awaits that save, and only
 * then calls AchievementManager. One-time achievements are guarded by a flag in the record, while
 * stepped ones receive only the growth since the last event. InitializeAsync connects the coin
 * grants and counts a new play day, and the game calls the other rules as things happen.
 */
#include "game/common/Services/AchievementProgressController.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/time/Clock.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/ICoinEconomy.h"

namespace Plumwick {
namespace {

using Container = AchievementSaveData::AchievementSaveDataContainer;

// Year, month and day are padded with zeros to ten characters, which fit the buffer with their
// terminator. The text is only compared for equality with the stored LastLoginDate, so changing
// the format would make the stored day look like a different one.
std::string TodayUtc() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    char text[16];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    return text;
}

// Counters stay within the record's int32 fields however large the grants.
int32_t SaturatingAdd(int32_t value, int64_t amount) {
    // The sum is formed in 64 bits, so two int32-sized values cannot overflow before the clamp:
    // 2147483000 plus 1000 gives 2147483647, and a sum below zero gives 0.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{value} + amount, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Handing out a shared pointer lets a coroutine keep the record alive across its awaits. No
// locator, no save manager and no record all end in the same exception, so callers never test for
// null.
std::shared_ptr<AchievementSaveData> AchievementProgressController::Record() {
    GameServices* services = GameServices::Instance();
    Plumwick::SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    std::shared_ptr<AchievementSaveData> record =
        saves != nullptr ? saves->GetAchievementSaveData() : nullptr;
    if (!record) {
        throw std::logic_error("AchievementProgressController --> the achievement record is not loaded");
    }
    return record;
}

void AchievementProgressController::CheckIncrementalLevelAchievement(int32_t currentLevel,
                                                                     int32_t targetLevel,
                                                                     AchievementType type) {
    // The bound is inclusive, so completing the target level itself still gives the final step.
    // OnLevelCompleted calls this only for a new highest level, which keeps replays from adding
    // steps.
    if (currentLevel <= targetLevel) {
        AchievementManager::Increment(type, 1);
    }
}

void AchievementProgressController::ReportIncrementalIfDeltaPositive(AchievementType type, int64_t oldTotal,
                                                                     int64_t newTotal, int64_t target) {
    // Both totals are cut at the target before subtracting. With a target of 10, going from 9 to
    // 12 gives 1 step, and going from 12 to 15 gives 0, so no call is made.
    const int64_t steps = std::max<int64_t>(0, std::min(newTotal, target) - std::min(oldTotal, target));
    if (steps > 0) {
        AchievementManager::Increment(type, static_cast<int32_t>(steps));
    }
}

// A plain function rather than a coroutine, so the exception from Record reaches the caller at the
// call itself. Adding a co_await here would move it into the task.
Engine::Task<> AchievementProgressController::Initialize() {
    // Checked here so a missing record fails the start-up step that calls this.
    static_cast<void>(Record());
    return InitializeAsync();
}

void AchievementProgressController::TakeCoinGrants() {
    GameServices* services = GameServices::Instance();
    Economy::ICoinEconomy* economy = services != nullptr ? services->CoinEconomy() : nullptr;
    // Without an economy no handler is set and the start-up goes on; the other rules do not depend
    // on it.
    if (economy == nullptr) {
        return;
    }
    // The handler holds a Ref instead of a raw this, because the economy may call it after this
    // component is gone; the grant is then ignored.
    Engine::Ref<AchievementProgressController> self(this);
    economy->SetCoinEarnedHandler([self](int32_t amount) {
        if (AchievementProgressController* controller = self.Get()) {
            controller->OnCoinEarned(amount).Forget();
        }
    });
}

Engine::Task<> AchievementProgressController::InitializeAsync() {
    std::shared_ptr<AchievementSaveData> record = Record();
    // Done before the first await, so coins granted while the steps below are still waiting are
    // counted too.
    TakeCoinGrants();
    Engine::Task<> manager = AchievementManager::InitializeAsync();
    co_await manager;
    Engine::Task<Container*> read = record->GetDataContainerAsync();
    const Container* container = co_await read;
    const std::string today = TodayUtc();
    if (container->LastLoginDate == today) {
        co_return;
    }
    // The date is saved before the day is counted, so a further start on the same day returns
    // above and adds nothing.
    Engine::Task<bool> save = record->SaveAsync([today](Container& c) { c.LastLoginDate = today; });
    co_await save;
    // Not awaited: the start-up does not wait for the day count, and a fault in it does not fail
    // the start-up step.
    OnDifferentDayPlayed().Forget();
}

// Makes no date check of its own, so each call counts as one day. Both achievements get the same
// single step and differ only in their targets, which the games service holds.
Engine::Task<> AchievementProgressController::OnDifferentDayPlayed() {
    std::shared_ptr<AchievementSaveData> record = Record();
    Engine::Task<bool> save = record->SaveAsync(
        [](Container& c) { c.DifferentLoginDayCount = SaturatingAdd(c.DifferentLoginDayCount, 1); });
    co_await save;
    AchievementManager::Increment(AchievementType::DailyPlayer, 1);
    AchievementManager::Increment(AchievementType::LoyalPlayer, 1);
}

Engine::Task<> AchievementProgressController::OnLevelCompleted(int32_t completedLevelNumber,
                                                               bool usedHintInLevel) {
    std::shared_ptr<AchievementSaveData> record = Record();
    const int32_t n = completedLevelNumber;
    // Decided as the change is applied, so two completions in a row both see their own maximum.
    bool isNewLevel = false;
    // The callback writes through a reference into this coroutine's frame, so isNewLevel has its
    // answer only after the save below has been awaited.
    Engine::Task<bool> save = record->SaveAsync([n, usedHintInLevel, &isNewLevel](Container& c) {
        // Must be read before MaxLevelCompleted is overwritten. With a stored maximum of 12,
        // completing 12 or 5 is not new, and completing 13 is.
        isNewLevel = c.MaxLevelCompleted < n;
        // Replays count here and in the hintless counter; only the maximum ignores them.
        c.CompletedLevelCount = SaturatingAdd(c.CompletedLevelCount, 1);
        if (isNewLevel) {
            c.MaxLevelCompleted = n;
        }
        if (!usedHintInLevel) {
            c.HintlessCompletedLevelCount = SaturatingAdd(c.HintlessCompletedLevelCount, 1);
        }
    });
    co_await save;

    // Read after the save, so the counters tested below already include this completion.
    Engine::Task<Container*> read = record->GetDataContainerAsync();
    const Container* container = co_await read;
    if (n >= 1 && !container->FirstStepUnlocked) {
        AchievementManager::Unlock(AchievementType::FirstStep);
        Engine::Task<bool> flag = record->SaveAsync([](Container& c) { c.FirstStepUnlocked = true; });
        co_await flag;
    }
    // Testing for at least 5 instead of exactly 5 lets a later completion still unlock it when the
    // flag is not yet set.
    if (container->HintlessCompletedLevelCount >= 5 && !container->PerfectStartUnlocked) {
        AchievementManager::Unlock(AchievementType::PerfectStart);
        Engine::Task<bool> flag = record->SaveAsync([](Container& c) { c.PerfectStartUnlocked = true; });
        co_await flag;
    }
    // Stands after the two one-time unlocks because those apply to replays as well; only the level
    // steps need a new maximum.
    if (!isNewLevel) {
        co_return;
    }
    // Each number is also the step total of that achievement in LocalGamesService::Definitions, so
    // the two tables must change together.
    static constexpr std::pair<int32_t, AchievementType> LEVEL_ACHIEVEMENTS[] = {
        {10, AchievementType::GettingStartedI},   {20, AchievementType::GettingStartedII},
        {30, AchievementType::GettingStartedIII}, {40, AchievementType::GettingStartedIV},
        {50, AchievementType::PuzzleSolver},      {100, AchievementType::CenturyClub},
        {150, AchievementType::DeterminedMind},   {200, AchievementType::ExpertSolver},
        {250, AchievementType::YouFiguredItOut},
    };
    // A first completion of level 35 gives one step to each of the six targets from 40 to 250 and
    // none to 10, 20 or 30.
    for (const auto& [target, type] : LEVEL_ACHIEVEMENTS) {
        CheckIncrementalLevelAchievement(n, target, type);
    }
}

Engine::Task<> AchievementProgressController::OnPaidHintUsed() {
    std::shared_ptr<AchievementSaveData> record = Record();
    int32_t oldCount = 0;
    int32_t newCount = 0;
    // Both counts are taken inside the change, so they belong to this very hint. At the int32
    // limit they are equal and no step is reported.
    Engine::Task<bool> save = record->SaveAsync([&oldCount, &newCount](Container& c) {
        oldCount = c.PaidHintUseCount;
        c.PaidHintUseCount = SaturatingAdd(c.PaidHintUseCount, 1);
        c.TotalHintUseCount = SaturatingAdd(c.TotalHintUseCount, 1);
        newCount = c.PaidHintUseCount;
    });
    co_await save;

    Engine::Task<Container*> read = record->GetDataContainerAsync();
    const Container* container = co_await read;
    if (container->PaidHintUseCount > 0 && !container->FirstHintUnlocked) {
        AchievementManager::Unlock(AchievementType::FirstHint);
        Engine::Task<bool> flag = record->SaveAsync([](Container& c) { c.FirstHintUnlocked = true; });
        co_await flag;
    }
    // The sixth paid hint, for example, adds nothing to the target of 5 and one step to each of
    // the other three.
    ReportIncrementalIfDeltaPositive(AchievementType::HelpfulHand, oldCount, newCount, 5);
    ReportIncrementalIfDeltaPositive(AchievementType::HintExplorer, oldCount, newCount, 10);
    ReportIncrementalIfDeltaPositive(AchievementType::HintMaster, oldCount, newCount, 20);
    ReportIncrementalIfDeltaPositive(AchievementType::HintAddict, oldCount, newCount, 30);
}

Engine::Task<> AchievementProgressController::OnDailyRewardClaimed(int32_t currentStreak) {
    std::shared_ptr<AchievementSaveData> record = Record();
    // The streak replaces the stored value instead of adding to it, so a streak that starts over
    // is stored as the caller gives it.
    Engine::Task<bool> save =
        record->SaveAsync([currentStreak](Container& c) { c.DailyRewardStreak = currentStreak; });
    co_await save;

    Engine::Task<Container*> read = record->GetDataContainerAsync();
    const Container* container = co_await read;
    // The two tests are independent and use the passed streak: a first report of 7 unlocks both
    // achievements in one call.
    if (currentStreak >= 3 && !container->ThreeDayStreakUnlocked) {
        AchievementManager::Unlock(AchievementType::ThreeDayStreak);
        Engine::Task<bool> flag = record->SaveAsync([](Container& c) { c.ThreeDayStreakUnlocked = true; });
        co_await flag;
    }
    if (currentStreak >= 7 && !container->QuillMarathonUnlocked) {
        AchievementManager::Unlock(AchievementType::QuillMarathon);
        Engine::Task<bool> flag = record->SaveAsync([](Container& c) { c.QuillMarathonUnlocked = true; });
        co_await flag;
    }
}

Engine::Task<> AchievementProgressController::OnCoinEarned(int32_t amount) {
    // Zero and negative amounts leave before the record is asked for, so the earned total never
    // falls.
    if (amount < 1) {
        co_return;
    }
    std::shared_ptr<AchievementSaveData> record = Record();
    // Read and added in one change, so overlapping grants never count from the same old total.
    int32_t oldTotal = 0;
    int32_t newTotal = 0;
    Engine::Task<bool> save = record->SaveAsync([amount, &oldTotal, &newTotal](Container& c) {
        oldTotal = c.TotalEarnedCoinCount;
        c.TotalEarnedCoinCount = SaturatingAdd(c.TotalEarnedCoinCount, amount);
        newTotal = c.TotalEarnedCoinCount;
    });
    co_await save;
    // A grant of 200 on a total of 4900 reports 100 steps to the first target and 200 to each of
    // the other two.
    ReportIncrementalIfDeltaPositive(AchievementType::TreasureHunter, oldTotal, newTotal, 5000);
    ReportIncrementalIfDeltaPositive(AchievementType::CoinSaver, oldTotal, newTotal, 7500);
    ReportIncrementalIfDeltaPositive(AchievementType::CoinCollector, oldTotal, newTotal, 10000);
}

}  // namespace Plumwick
