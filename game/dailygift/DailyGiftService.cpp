/*
 * Decides when the daily gift is ready, pays it into the wallet and tells listeners when that
 * changes. GetStateAsync is the centre: it settles a claim left unpaid, resets an expired streak,
 * works out the state, then arms the ready timer and reports a ready gift to analytics.
 * TryClaimAsync starts from that state, saves the advanced record with a pending grant, pays the
 * coins and clears the mark. The saved record is shared by all these steps and can change during
 * any wait, so the order of saving and paying matters.
 */
#include "game/dailygift/DailyGiftService.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/CoinRewardVisualRequestedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Utilities/Guid.h"
#include "game/dailygift/DailyGiftRewardConfig.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick {
namespace {

using Analytics::FirebaseEventManager;
using KerboStudio::Core::Utilities::LogInfo;

constexpr const char* SCRIPT = "DailyGiftService";

// Keeps a stored index usable as a subscript into the reward table: a negative one becomes the
// first day, one past the end the last day.
int32_t StoredIndex(const DailyGiftSaveDataContainer& data) {
    const int32_t index = data.CurrentRewardIndex;
    return std::clamp(index, 0, DailyGiftService::TOTAL_REWARD_COUNT - 1);
}

// Scans the whole table, so a negative entry beyond the days in use also counts. A missing table
// has no negative entries.
bool HasNegative(const Shell::DailyGiftRemoteConfig& config) {
    if (config.rewardedMultiplier < 0) {
        return true;
    }
    return config.rewards && std::any_of(config.rewards->begin(), config.rewards->end(),
                                         [](int32_t amount) { return amount < 0; });
}

}  // namespace

// Picks one source as a whole: a remote table with too few days is dropped together with its
// multiplier, not topped up from the asset. The remote auto-open switch is kept on every path. The
// check for negative values comes last, so it covers the asset's numbers too.
Shell::DailyGiftRemoteConfig DailyGiftService::RewardConfig() const {
    Shell::DailyGiftRemoteConfig config = Shell::FRCController::GetDailyGiftConfig();
    if (!config.rewards || config.rewards->size() < static_cast<size_t>(TOTAL_REWARD_COUNT)) {
        Shell::DailyGiftRemoteConfig fallback;
        fallback.autoOpenAtLevelStart = config.autoOpenAtLevelStart;
        fallback.rewards = std::vector<int32_t>(TOTAL_REWARD_COUNT, 0);
        fallback.rewardedMultiplier = rewardConfig != nullptr ? rewardConfig->RewardedMultiplier() : 3;
        if (rewardConfig != nullptr) {
            const auto& rewards = rewardConfig->Rewards();
            // Days the asset leaves empty or does not reach keep their zero: entries of 50, empty
            // and 70 give 50, 0, 70 and then zeros.
            for (size_t i = 0; i < static_cast<size_t>(TOTAL_REWARD_COUNT) && i < rewards.size(); ++i) {
                if (rewards[i]) {
                    (*fallback.rewards)[i] = rewards[i]->amount;
                }
            }
        }
        config = fallback;
    }
    // A negative amount would take coins away, and a negative multiplier turn the rewarded choice
    // into a loss.
    if (HasNegative(config)) {
        Engine::Log::Warning(LogInfo(SCRIPT, "GetRewardConfig",
                                     "a reward or the multiplier is below zero; the defaults are used")
                                 .ToString());
        Shell::DailyGiftRemoteConfig defaults;
        defaults.autoOpenAtLevelStart = config.autoOpenAtLevelStart;
        return defaults;
    }
    return config;
}

// Multiplies in 64 bits and then clamps, so a large product cannot wrap to a negative amount:
// 1,500,000,000 times 2 is paid as 2,147,483,647.
int32_t DailyGiftService::PaidAmount(int32_t rewardAmount, int32_t multiplier, bool useRewardedMultiplier) {
    const int64_t paid = useRewardedMultiplier ? static_cast<int64_t>(rewardAmount) * multiplier
                                               : static_cast<int64_t>(rewardAmount);
    return static_cast<int32_t>(std::clamp<int64_t>(paid, 0, std::numeric_limits<int32_t>::max()));
}

// Turns seconds into the int milliseconds that Delay takes. 2,147,483 seconds is the longest wait
// converted exactly; anything above it gets the largest int.
int DailyGiftService::ReadyTimerDelayMilliseconds(int64_t remainingSeconds) {
    constexpr int64_t LONGEST = std::numeric_limits<int>::max();
    if (remainingSeconds <= 0) {
        return 0;
    }
    // Compared before multiplying, so a far-off ready time cannot overflow.
    if (remainingSeconds > LONGEST / 1000) {
        return static_cast<int>(LONGEST);
    }
    return static_cast<int>(remainingSeconds * 1000);
}

int64_t DailyGiftService::GetNowUnixTime() {
    return Engine::Clock::UtcNowSeconds();
}

// Tells whether a ready gift has been left unclaimed for too long; the limit itself already counts
// as expired. A ready time below 1 is never treated as expired, since measured from zero it would
// look decades overdue.
bool DailyGiftService::ShouldReset(const DailyGiftSaveDataContainer& data, int64_t now) {
    const int64_t ready = data.NextRewardReadyUnixTime;
    if (ready < 1 || now < ready) {
        return false;
    }
    // Subtracted rather than added, so a ready time near the end of time cannot overflow.
    return now - ready >= CLAIM_EXPIRE_SECONDS;
}

// Throws instead of returning null, so callers can use the reference without a check. Inside the
// coroutines the exception reaches whoever awaits them.
DailyGiftSaveData& DailyGiftService::Record() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    DailyGiftSaveData* record = saves != nullptr ? saves->GetDailyGiftSaveData().get() : nullptr;
    if (record == nullptr) {
        throw std::logic_error("DailyGiftService: the daily-gift record is not loaded");
    }
    return *record;
}

// Retries the payment of a claim that was saved but not confirmed as paid. True means nothing is
// owed any more. A failed payment is logged and answered with false, so GetStateAsync can still
// work out a state.
Engine::Task<bool> DailyGiftService::FinishPendingClaimAsync() {
    DailyGiftSaveData& record = Record();
    Engine::Task<DailyGiftSaveDataContainer*> reading = record.GetDailyGiftDataAsync();
    const DailyGiftSaveDataContainer* data = co_await reading;
    if (data->PendingClaimGrantId.empty()) {
        co_return true;
    }
    // Copied before the payment is awaited, because data points at the live record. Paying under
    // the stored id, not a new one, ties the retry to the original claim.
    const std::string grantId = data->PendingClaimGrantId;
    const int32_t amount = data->PendingClaimAmount;
    std::string failure = "the coins could not be saved";
    try {
        Engine::Task<bool> pay = PayGrantAsync(amount, grantId);
        if (co_await pay) {
            Engine::Task<bool> clear = record.ClearPendingClaimAsync(grantId);
            co_await clear;
            co_return true;
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error(
        LogInfo(SCRIPT, "FinishPendingClaimAsync", "a claimed gift is still not paid: " + failure)
            .ToString());
    co_return false;
}

// The wider job behind a simple read: it may pay, reset, save, arm the timer and send an event, so
// calling it is not free of side effects.
Engine::Task<DailyGiftState> DailyGiftService::GetStateAsync() {
    // The service can be destroyed during the waits below; this reference is checked before the
    // timer is touched.
    Engine::Ref<DailyGiftService> self(this);
    DailyGiftSaveData& record = Record();
    if (!record.DataContainer().PendingClaimGrantId.empty()) {
        Engine::Task<bool> finishing = FinishPendingClaimAsync();
        co_await finishing;
    }
    Engine::Task<DailyGiftSaveDataContainer*> reading = record.GetDailyGiftDataAsync();
    DailyGiftSaveDataContainer* data = co_await reading;
    if (ShouldReset(*data, GetNowUnixTime())) {
        Engine::Task<> reset = record.ResetAsync();
        co_await reset;
        // Read again so that the index and ready time used below are those after the reset.
        Engine::Task<DailyGiftSaveDataContainer*> again = record.GetDailyGiftDataAsync();
        data = co_await again;
    }
    // The clock is read afresh after the waits, and once for both fields, so they agree: with a
    // ready time of 1000 and now at 940, the gift is not ready and 60 seconds remain.
    const int64_t now = GetNowUnixTime();
    DailyGiftState state;
    state.IsReady = now >= data->NextRewardReadyUnixTime;
    state.CurrentRewardIndex = StoredIndex(*data);
    state.RemainingSeconds = state.IsReady ? 0 : data->NextRewardReadyUnixTime - now;
    if (DailyGiftService* service = self.Get()) {
        // Armed before the announcement below is awaited, so a failing save there does not cost
        // the listeners their timer.
        service->ScheduleReadyEventIfNeeded(state);
    }
    Engine::Task<> announce = TrySendDailyGiftReadyEventAsync(*data, state);
    co_await announce;
    co_return state;
}

// A plain read that never goes below zero. Unlike GetStateAsync it settles no claim, resets
// nothing and arms no timer.
Engine::Task<std::chrono::seconds> DailyGiftService::GetRemainingTimeAsync() {
    Engine::Task<DailyGiftSaveDataContainer*> reading = Record().GetDailyGiftDataAsync();
    const DailyGiftSaveDataContainer* data = co_await reading;
    const int64_t now = GetNowUnixTime();
    co_return std::chrono::seconds(data->NextRewardReadyUnixTime > now ? data->NextRewardReadyUnixTime - now
                                                                       : 0);
}

// True means the claim is on record, even if the coins could not be stored yet; false means no new
// claim was made.
Engine::Task<bool> DailyGiftService::TryClaimAsync(Engine::Ref<Engine::RectTransform> rewardItemRect,
                                                   bool useRewardedMultiplier) {
    Engine::Task<DailyGiftState> reading = GetStateAsync();
    const DailyGiftState state = co_await reading;
    if (!state.IsReady) {
        co_return false;
    }
    const Shell::DailyGiftRemoteConfig config = RewardConfig();
    const int32_t rewardAmount = (*config.rewards)[static_cast<size_t>(state.CurrentRewardIndex)];
    // With a reward of 50 and a multiplier of 3, the rewarded choice pays 150 and the normal one
    // 50.
    const int32_t finalAmount = PaidAmount(rewardAmount, config.rewardedMultiplier, useRewardedMultiplier);
    const int32_t day = state.CurrentRewardIndex + 1;

    DailyGiftSaveData& record = Record();
    DailyGiftSaveDataContainer& data = record.DataContainer();
    if (!data.PendingClaimGrantId.empty()) {
        // The state computation could not store the last claim's coins; one pending claim at a time.
        co_return false;
    }
    // The record advances with the claim marked pending before anything is paid; the wallet then
    // holds the claim's id with its coins, so neither a failure nor a kill pays the day twice or
    // uses it up unpaid.
    const DailyGiftSaveDataContainer before = data;
    // The cooldown runs from this moment and not from the old ready time, so a late claim moves
    // the next gift back as well.
    const int64_t now = GetNowUnixTime();
    // The day counts from 1 and the index from 0, so the day just claimed is already the next
    // index; after the last day it wraps to 0.
    const int32_t nextIndex = day >= TOTAL_REWARD_COUNT ? 0 : day;
    const std::string grantId = GRANT_ID_PREFIX + Guid::NewGuid().ToString();
    bool saved = false;
    std::string failure = "the record was not written";
    // A save that throws and one that answers false are treated alike: both end in the rollback
    // below.
    try {
        Engine::Task<bool> save =
            record.SetClaimedAsync(nextIndex, now, now + COOLDOWN_SECONDS, grantId, finalAmount);
        saved = co_await save;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!saved) {
        // Puts back the claim's own fields one by one. Restoring the whole copy would also undo
        // auto-open or ready-event marks written during the wait.
        data.CurrentRewardIndex = before.CurrentRewardIndex;
        data.LastClaimUnixTime = before.LastClaimUnixTime;
        data.NextRewardReadyUnixTime = before.NextRewardReadyUnixTime;
        data.PendingClaimGrantId = before.PendingClaimGrantId;
        data.PendingClaimAmount = before.PendingClaimAmount;
        Engine::Log::Error(LogInfo(SCRIPT, "TryClaimAsync",
                                   "the claim of day " + std::to_string(day) + " could not be saved, " +
                                       "nothing was paid: " + failure)
                               .ToString());
        co_return false;
    }

    Engine::Task<bool> pay = GiveRewardAsync(finalAmount, grantId, rewardItemRect);
    if (co_await pay) {
        // Cleared only after the coins are stored. If the mark went first, a stop in between would
        // lose the payment.
        Engine::Task<bool> clear = record.ClearPendingClaimAsync(grantId);
        co_await clear;
    } else {
        // The pending mark stays in the record, so the next GetStateAsync tries again with the
        // same id. Until that succeeds, further claims are refused above.
        Engine::Log::Error(LogInfo(SCRIPT, "TryClaimAsync",
                                   "the coins of day " + std::to_string(day) +
                                       " could not be saved; they are paid at the next chance")
                               .ToString());
    }
    if (GameServices* services = GameServices::Instance()) {
        if (AchievementProgressController* achievements = services->AchievementProgressController()) {
            // Not awaited, so achievement work does not hold up the claim; it also runs when the
            // coins are still owed.
            achievements->OnDailyRewardClaimed(day).Forget();
        }
    }
    SendDailyGiftClaimEvent(day, rewardAmount, finalAmount, useRewardedMultiplier);
    // No timer is armed here for the new ready time; that happens at the next GetStateAsync.
    OnDailyGiftChanged.Invoke();
    co_return true;
}

// Lets the gift open by itself once per ready time, and only at the second level start that finds
// it ready. For a ready time of 5000 at level 5, the first start stores 5000 as pending and
// answers false, the second moves it to the last-opened field and answers true, and later ones
// stop because both times match. Level 1 can set the mark but never opens the gift.
Engine::Task<bool> DailyGiftService::TryConsumeAutoOpenAtLevelStartAsync(int32_t currentLevelNo) {
    if (!RewardConfig().autoOpenAtLevelStart) {
        co_return false;
    }
    DailyGiftSaveData& record = Record();
    Engine::Task<DailyGiftSaveDataContainer*> reading = record.GetDailyGiftDataAsync();
    DailyGiftSaveDataContainer* data = co_await reading;
    Engine::Task<DailyGiftState> computing = GetStateAsync();
    const DailyGiftState state = co_await computing;
    if (!state.IsReady) {
        co_return false;
    }
    const int64_t ready = data->NextRewardReadyUnixTime;
    const int64_t lastAutoOpen = data->LastAutoOpenReadyUnixTime;
    const bool pending = ready == data->PendingAutoOpenReadyUnixTime;
    if (currentLevelNo >= 2 && ready == lastAutoOpen) {
        co_return false;
    }
    if (currentLevelNo <= 1 || !pending) {
        // The first start that finds this ready time only marks it.
        if (!pending) {
            Engine::Task<> mark = record.SetAutoOpenStateAsync(ready, lastAutoOpen);
            co_await mark;
        }
        co_return false;
    }
    // The -1 clears the pending mark, while ready is remembered as used. Both are saved before the
    // answer is true, so the opening is spent first.
    Engine::Task<> use = record.SetAutoOpenStateAsync(-1, ready);
    co_await use;
    co_return true;
}

// An engaged _readyTimerCts doubles as the sign that a timer is waiting, so cancelling must also
// empty it.
void DailyGiftService::CancelReadyTimer() {
    if (_readyTimerCts) {
        _readyTimerCts->Cancel();
        _readyTimerCts.reset();
    }
}

void DailyGiftService::ScheduleReadyEventIfNeeded(const DailyGiftState& state) {
    // Has to be read before the cancel, which empties the field. Replacing the old timer each time
    // keeps at most one waiting.
    const bool wasWaiting = _readyTimerCts.has_value();
    CancelReadyTimer();
    if (state.IsReady) {
        // A computation that finds the gift ready just before its timer fires still tells the
        // listeners, or a badge would miss the change.
        if (wasWaiting) {
            // Listeners may call GetStateAsync from here without looping: the timer field is
            // already empty, so the nested call finds nothing waiting and stays silent.
            OnDailyGiftChanged.Invoke();
        }
        return;
    }
    _readyTimerCts.emplace();
    // The task gets a checked reference to the service, because it may resume long after the
    // service is gone.
    FireReadyEventAfterDelayAsync(Engine::Ref<DailyGiftService>(this), state.RemainingSeconds,
                                  _readyTimerCts->Token())
        .Forget();
}

Engine::Task<> DailyGiftService::FireReadyEventAfterDelayAsync(Engine::Ref<DailyGiftService> self,
                                                               int64_t remainingSeconds,
                                                               Engine::CancellationToken token) {
    try {
        Engine::Task<> wait = Engine::Delay(ReadyTimerDelayMilliseconds(remainingSeconds), token);
        co_await wait;
        // A cancel can arrive after the delay has ended but before this resumes. The field may
        // then belong to a newer timer, which must not be cleared.
        if (DailyGiftService* service = self.Get(); service != nullptr && !token.IsCancellationRequested()) {
            // Fired: no longer pending.
            service->_readyTimerCts.reset();
            // The field is emptied before this call; otherwise a listener asking for the state
            // would find a waiting timer and a ready gift, and the event would be raised twice.
            service->OnDailyGiftChanged.Invoke();
        }
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // Nobody awaits this task, so errors are logged here or they would go unnoticed. A
        // cancelled wait is a normal end and stays silent.
        Engine::Log::Error(LogInfo(SCRIPT, "FireReadyEventAfterDelayAsync", error.what()).ToString());
    }
}

// Reports each ready time once by comparing it with the last one reported, however often the state
// is computed.
Engine::Task<> DailyGiftService::TrySendDailyGiftReadyEventAsync(DailyGiftSaveDataContainer& data,
                                                                 const DailyGiftState& state) {
    if (!state.IsReady || data.NextRewardReadyUnixTime == data.LastReadyEventUnixTime) {
        co_return;
    }
    const int64_t ready = data.NextRewardReadyUnixTime;
    FirebaseEventManager::SendEvent(
        DAILY_GIFT_READY_EVENT,
        {{"day", static_cast<int64_t>(state.CurrentRewardIndex + 1)}, {"ready_unix_time", ready}});
    Engine::Task<> save = Record().SetLastReadyEventUnixTimeAsync(ready);
    co_await save;
}

// Two kinds of failure: a missing economy manager throws, while false means the coins were not
// stored.
Engine::Task<bool> DailyGiftService::PayGrantAsync(int32_t amount, std::string grantId) {
    GameServices* services = GameServices::Instance();
    Economy::EconomyManager* economy = services != nullptr ? services->EconomyManager() : nullptr;
    if (economy == nullptr) {
        throw std::logic_error("DailyGiftService: no economy manager to pay the gift");
    }
    Engine::Task<bool> add = economy->AddCoinForGrantAsync(amount, std::move(grantId));
    co_return co_await add;
}

Engine::Task<bool> DailyGiftService::GiveRewardAsync(int32_t amount, std::string grantId,
                                                     Engine::Ref<Engine::RectTransform> rewardItemRect) {
    Engine::Task<bool> pay = PayGrantAsync(amount, std::move(grantId));
    const bool stored = co_await pay;
    // Plays whether or not the coins were stored. The reference is resolved only now, since the
    // reward item may have disappeared during the payment.
    PlayCoinAnimation(amount, rewardItemRect.Get());
    co_return stored;
}

// Only asks for the visual; the wallet is not touched. Without a reward item the coins start at
// the screen centre, for example 540, 960 on a 1080 by 1920 screen.
void DailyGiftService::PlayCoinAnimation(int32_t amount, Engine::RectTransform* rewardItemRect) {
    glm::vec2 start{static_cast<float>(Engine::Screen::Width()) / 2.0f,
                    static_cast<float>(Engine::Screen::Height()) / 2.0f};
    if (rewardItemRect != nullptr) {
        const Engine::Canvas* canvas =
            rewardItemRect->GetSceneObject().GetComponentInParent<Engine::Canvas>();
        // An overlay canvas is laid out directly in screen space, so its positions need no camera;
        // other modes are projected through the canvas's own.
        const Engine::Camera* camera =
            canvas != nullptr && canvas->RenderMode() != Engine::CanvasRenderMode::ScreenSpaceOverlay
                ? canvas->WorldCamera()
                : nullptr;
        start = Engine::RectTransformUtility::WorldToScreenPoint(camera,
                                                                 rewardItemRect->GetTransform().Position());
    }
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::CoinRewardVisualRequestedEvent(
        amount, GameEvents::Gameplay::CoinVisualTargetPreference::ShopCurrency, start, std::nullopt));
}

void DailyGiftService::SendDailyGiftClaimEvent(int32_t day, int32_t rewardAmount, int32_t finalAmount,
                                               bool useRewardedMultiplier) {
    // Carries the amount before and after the multiplier, for example 50 and 150 with the claim
    // type "rewarded".
    FirebaseEventManager::SendEvent(
        DAILY_GIFT_CLAIM_EVENT, {{"day", static_cast<int64_t>(day)},
                                 {"reward_amount", static_cast<int64_t>(rewardAmount)},
                                 {"final_amount", static_cast<int64_t>(finalAmount)},
                                 {"claim_type", std::string(useRewardedMultiplier ? "rewarded" : "normal")}});
}

void DailyGiftService::OnDestroy() {
    // Ends the waiting task now instead of leaving it asleep until the gift's ready time.
    CancelReadyTimer();
}

}  // namespace Plumwick
