#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/common/RemoteConfig/DailyGiftRemoteConfig.h"
#include "game/dailygift/DailyGiftState.h"

class DailyGiftSaveData;
struct DailyGiftSaveDataContainer;

namespace Engine {
class RectTransform;
}

namespace Plumwick {

class DailyGiftRewardConfig;

// The seven-day gift: a claim makes the next day ready 24 hours later, and a gift left ready for a
// further 24 hours starts the cycle again at day 1. Every operation reads the stored record afresh,
// on the device clock (no network time: moving the clock moves the gift). Held by the service
// locator; main thread.
class DailyGiftService final : public Engine::Component {
public:
    static constexpr int32_t TOTAL_REWARD_COUNT = 7;
    static constexpr int64_t COOLDOWN_SECONDS = 86400;
    static constexpr int64_t CLAIM_EXPIRE_SECONDS = 86400;
    static constexpr const char* DAILY_GIFT_READY_EVENT = "c_daily_gift_ready";
    static constexpr const char* DAILY_GIFT_CLAIM_EVENT = "c_daily_gift_claim";
    // Wallet grant ids of the claims: this prefix and a random id.
    static constexpr const char* GRANT_ID_PREFIX = "gift:";

    // The designers' table, used when the remote one is too short; may be empty.
    std::shared_ptr<const DailyGiftRewardConfig> rewardConfig;
    // After a claim and when a waiting gift becomes ready.
    Engine::Event<> OnDailyGiftChanged;

    // The table in force, computed anew on every read: the remote one when it has seven days, else
    // the designers'. A table with a negative amount or multiplier is logged and the built-in one
    // used.
    Shell::DailyGiftRemoteConfig RewardConfig() const;

    // Pays a claim left pending by a kill (unless the wallet holds it), may reset an expired cycle,
    // re-arms the ready timer and may announce a new ready time.
    Engine::Task<DailyGiftState> GetStateAsync();
    // Until the gift is ready, zero when it is; reads only.
    Engine::Task<std::chrono::seconds> GetRemainingTimeAsync();
    // True when a gift was claimed. The record advances with the claim marked pending in one save,
    // then the coins are paid into the wallet with the claim's grant id in one save, then the mark is
    // cleared: a kill anywhere pays the day exactly once (the next state computation finishes a
    // pending claim). A first save that fails pays nothing and leaves the day ready. `rewardItemRect`
    // is where the coins fly from (the screen's centre when empty).
    Engine::Task<bool> TryClaimAsync(Engine::Ref<Engine::RectTransform> rewardItemRect,
                                     bool useRewardedMultiplier);
    // True when the caller must open the panel now: the second level start (of level 2 or later)
    // that finds the same ready time, once per ready time.
    Engine::Task<bool> TryConsumeAutoOpenAtLevelStartAsync(int32_t currentLevelNo);

    // The coins a day pays: in 64 bits, held within 0 and the int32 maximum.
    static int32_t PaidAmount(int32_t rewardAmount, int32_t multiplier, bool useRewardedMultiplier);
    // The ready timer's wait: the seconds in milliseconds, at most what one delay can wait.
    static int ReadyTimerDelayMilliseconds(int64_t remainingSeconds);

protected:
    void OnDestroy() override;

private:
    static int64_t GetNowUnixTime();
    static bool ShouldReset(const DailyGiftSaveDataContainer& data, int64_t now);
    static DailyGiftSaveData& Record();

    void ScheduleReadyEventIfNeeded(const DailyGiftState& state);
    static Engine::Task<> FireReadyEventAfterDelayAsync(Engine::Ref<DailyGiftService> self,
                                                        int64_t remainingSeconds,
                                                        Engine::CancellationToken token);
    static Engine::Task<> TrySendDailyGiftReadyEventAsync(DailyGiftSaveDataContainer& data,
                                                          const DailyGiftState& state);
    // True when the coins are stored with the grant id.
    static Engine::Task<bool> GiveRewardAsync(int32_t amount, std::string grantId,
                                              Engine::Ref<Engine::RectTransform> rewardItemRect);
    static Engine::Task<bool> PayGrantAsync(int32_t amount, std::string grantId);
    // False when a pending claim is still not stored.
    static Engine::Task<bool> FinishPendingClaimAsync();
    static void PlayCoinAnimation(int32_t amount, Engine::RectTransform* rewardItemRect);
    static void SendDailyGiftClaimEvent(int32_t day, int32_t rewardAmount, int32_t finalAmount,
                                        bool useRewardedMultiplier);
    void CancelReadyTimer();

    std::optional<Engine::CancellationTokenSource> _readyTimerCts;
};

}  // namespace Plumwick
