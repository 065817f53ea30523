/*
 * Holds the offer's state in static fields and works out when it may appear, after how long and
 * with which goods. A claim lives in two places: memory, which the purchase checks read, and the
 * monetization record, which carries it over a restart. StoreClaimAsync fills both,
 * LoadStoredClaimAsync copies the record back to memory, and ClearPendingClaim and
 * ClearStoredClaimAsync empty them separately. The coroutines catch standard exceptions and log
 * them, so a caller sees a fallback such as false or FreeHint.
 */
#include "game/offers/FailOfferService.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "FailOfferService";

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

using ClaimData = Economy::MonetizationSaveDataContainer::FailOfferClaimData;

// The level number has to match as well: a claim kept for level 15 is not matched by a caller that
// still says 12.
bool Holds(const ClaimData& stored, const FailOfferClaim& claim) {
    return stored.IsPurchasePending && stored.PendingOfferType == static_cast<int32_t>(claim.offerType) &&
           stored.PendingProductId == claim.productId && stored.LevelNo == claim.levelNo;
}

}  // namespace

// Needed at each level start: a claimed flag left from the previous level would make
// IsEligibleAsync refuse the offer on the new one.
void FailOfferService::ResetForLevel(int32_t levelNo) {
    s_currentLevelNo = levelNo;
    s_levelStartRealtime = Engine::Time::RealtimeSinceStartup();
    s_failOfferShownThisLevel = false;
    s_failOfferClaimedThisLevel = false;
}

void FailOfferService::SetPendingClaim(FailOfferType type, std::string productId) {
    s_isPurchasePending = true;
    s_pendingOfferType = type;
    s_pendingProductId = std::move(productId);
}

bool FailOfferService::IsPurchasePendingFor(std::string_view productId) {
    return s_isPurchasePending && (s_pendingProductId.empty() || s_pendingProductId == productId);
}

void FailOfferService::ClearPendingClaim() {
    s_isPurchasePending = false;
    s_pendingProductId.clear();
    s_pendingLevelNo = 0;
}

void FailOfferService::RestorePendingClaim(FailOfferClaim claim) {
    SetPendingClaim(claim.offerType, std::move(claim.productId));
    s_pendingLevelNo = claim.levelNo;
}

Engine::Task<bool> FailOfferService::StoreClaimAsync(FailOfferClaim claim) {
    // This function is not a coroutine, so memory holds the claim before the save is awaited, and
    // an order confirmed meanwhile already finds it. The call takes a copy, which leaves `claim`
    // whole for the move below.
    RestorePendingClaim(claim);
    return KeepClaimAsync(std::move(claim));
}

Engine::Task<bool> FailOfferService::KeepClaimAsync(FailOfferClaim claim) {
    std::string failure;
    try {
        const std::shared_ptr<Economy::MonetizationSaveData> record = RequireOfferRecord();
        // Capturing by reference works because `claim` lives in this coroutine's frame, which
        // stays alive across the co_await below. The record has one slot, so an earlier claim is
        // overwritten.
        Engine::Task<bool> save = record->SaveAsync([&claim](Economy::MonetizationSaveDataContainer& data) {
            ClaimData& stored = data.FailOfferClaim;
            stored.IsPurchasePending = true;
            stored.PendingOfferType = static_cast<int32_t>(claim.offerType);
            stored.PendingProductId = claim.productId;
            stored.LevelNo = claim.levelNo;
        });
        if (co_await save) {
            co_return true;
        }
        failure = "the claim could not be saved";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("KeepClaimAsync", failure);
    co_return false;
}

Engine::Task<bool> FailOfferService::ClearStoredClaimAsync(FailOfferClaim claim) {
    std::string failure;
    try {
        const std::shared_ptr<Economy::MonetizationSaveData> record = RequireOfferRecord();
        Engine::Task<Economy::MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
        const Economy::MonetizationSaveDataContainer* container = co_await read;
        // An absent or different claim counts as cleared, and the record is not saved for it.
        if (container == nullptr || !Holds(container->FailOfferClaim, claim)) {
            co_return true;
        }
        bool cleared = false;
        Engine::Task<bool> save = record->SaveAsync([&](Economy::MonetizationSaveDataContainer& data) {
            // Checked again under the record's lock: a newer claim may have been kept meanwhile.
            if (Holds(data.FailOfferClaim, claim)) {
                data.FailOfferClaim = ClaimData{};
                cleared = true;
            }
        });
        const bool saved = co_await save;
        // Failure here needs both: this claim wiped and the save unsuccessful. If the second check
        // found another claim, nothing was changed, so a failed save does not matter to this one.
        if (saved || !cleared) {
            co_return true;
        }
        failure = "the cleared claim could not be saved";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("ClearStoredClaimAsync", failure);
    co_return false;
}

Engine::Task<> FailOfferService::LoadStoredClaimAsync() {
    std::string failure;
    try {
        Engine::Task<Economy::MonetizationSaveDataContainer*> read = ReadOfferRecordAsync();
        const Economy::MonetizationSaveDataContainer* container = co_await read;
        if (container == nullptr || !container->FailOfferClaim.IsPurchasePending) {
            co_return;
        }
        const ClaimData& stored = container->FailOfferClaim;
        const auto type = static_cast<FailOfferType>(stored.PendingOfferType);
        // The number comes from the save and the cast accepts whatever it holds, so it is checked
        // here: 0 and 1 pass, 7 is logged and left in the record.
        if (type != FailOfferType::FreeHint && type != FailOfferType::FreeSkip) {
            Engine::Log::Warning(std::string(SCRIPT_NAME) + " -> Kept claim of an unknown offer type: " +
                                 std::to_string(stored.PendingOfferType));
            co_return;
        }
        const FailOfferClaim claim{type, stored.PendingProductId, stored.LevelNo};
        if (claim.productId.empty()) {
            // A claim that named no product started no purchase, so no order will come for it.
            Engine::Task<bool> clear = ClearStoredClaimAsync(claim);
            co_await clear;
            co_return;
        }
        RestorePendingClaim(claim);
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("LoadStoredClaimAsync", failure);
}

void FailOfferService::ResetTimer() {
    s_levelStartRealtime = Engine::Time::RealtimeSinceStartup();
}

float FailOfferService::GetElapsedSeconds() {
    // 0 stands for a timer not started, which is also the field's initial value. Started at 40 and
    // read at 55.5, the timer gives 15.5.
    if (s_levelStartRealtime <= 0) {
        return 0;
    }
    const float elapsed = Engine::Time::RealtimeSinceStartup() - s_levelStartRealtime;
    return elapsed < 0 ? 0 : elapsed;
}

void FailOfferService::MarkShown(FailOfferUIType) {
    s_failOfferShownThisLevel = true;
}

Engine::Task<bool> FailOfferService::IsEligibleAsync(int32_t levelNo, bool isMilestoneLevel) {
    std::string failure;
    try {
        const FailOfferConfig config = FailOfferConfigProvider::GetConfig();
        Engine::Task<int32_t> coinsRead = CoinCountAsync();
        const int32_t coins = co_await coinsRead;
        // The claimed flag is read after the await, so a claim made while the coins were loading
        // counts. The level range includes both ends: from 10 to 50, levels 10 and 50 qualify, 9
        // and 51 do not.
        if (!config.Enabled || isMilestoneLevel || s_failOfferClaimedThisLevel ||
            levelNo < config.StartLevel || levelNo > config.EndLevel) {
            co_return false;
        }
        co_return coins < config.CoinThreshold;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("IsEligibleAsync", failure);
    co_return false;
}

FailOfferUIType FailOfferService::GetUIType() {
    return FailOfferConfigProvider::GetConfig().UIType();
}

Engine::Task<FailOfferType> FailOfferService::GetOfferTypeAsync() {
    std::string failure;
    try {
        const int32_t total = CurrentLevelHintCount();
        Engine::Task<int32_t> unlockedRead = RequireLevelManager().GetUnlockedHintCountAsync();
        const int32_t unlocked = co_await unlockedRead;
        // With 3 hints, 2 unlocked give FreeHint and 3 give FreeSkip; a level without hints gives
        // FreeSkip as well.
        co_return total < 1 || unlocked >= total ? FailOfferType::FreeSkip : FailOfferType::FreeHint;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("GetOfferTypeAsync", failure);
    co_return FailOfferType::FreeHint;
}

float FailOfferService::GetThresholdTime(float averageDurationSeconds, const FailOfferConfig* config) {
    const FailOfferConfig inForce = config != nullptr ? *config : FailOfferConfigProvider::GetConfig();
    if (averageDurationSeconds <= 0) {
        return inForce.DefaultTimeSeconds;
    }
    // Passing `inForce` on keeps both steps on one configuration. An average of 60 with a
    // multiplier of 1.5 gives 90 seconds.
    return averageDurationSeconds * GetMultiplierForAverageDuration(averageDurationSeconds, &inForce);
}

float FailOfferService::GetMultiplierForAverageDuration(float averageDurationSeconds,
                                                        const FailOfferConfig* config) {
    const FailOfferConfig inForce = config != nullptr ? *config : FailOfferConfigProvider::GetConfig();
    if (inForce.Multipliers.empty()) {
        return 1.0f;
    }
    if (inForce.Durations.empty()) {
        return inForce.Multipliers.front();
    }
    // The first match wins, so the bounds must ascend. With bounds 30 and 60 and multipliers 2,
    // 1.5 and 1, an average of 30 gives 1.5 and one of 60 falls through to 1. Testing both sizes
    // keeps the index inside lists of unequal length.
    for (size_t i = 0; i < inForce.Durations.size() && i < inForce.Multipliers.size(); ++i) {
        if (averageDurationSeconds < inForce.Durations[i]) {
            return inForce.Multipliers[i];
        }
    }
    return inForce.Multipliers.back();
}

void FailOfferService::ResetForTests() {
    ResetStateForTests();
    FailOfferConfigProvider::ResetForTests();
}

// These values repeat the initial ones in the class and have to change with them.
void FailOfferService::ResetStateForTests() {
    s_failOfferShownThisLevel = false;
    s_failOfferClaimedThisLevel = false;
    s_currentLevelNo = -1;
    s_levelStartRealtime = 0;
    s_isPurchasePending = false;
    s_pendingOfferType = FailOfferType::FreeHint;
    s_pendingProductId.clear();
    s_pendingLevelNo = 0;
}

}  // namespace Plumwick::Offers
