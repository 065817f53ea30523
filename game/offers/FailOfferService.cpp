#include "game/offers/FailOfferService.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelManager.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "FailOfferService";

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

}  // namespace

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
}

void FailOfferService::ResetTimer() {
    s_levelStartRealtime = Engine::Time::RealtimeSinceStartup();
}

float FailOfferService::GetElapsedSeconds() {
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

void FailOfferService::ResetStateForTests() {
    s_failOfferShownThisLevel = false;
    s_failOfferClaimedThisLevel = false;
    s_currentLevelNo = -1;
    s_levelStartRealtime = 0;
    s_isPurchasePending = false;
    s_pendingOfferType = FailOfferType::FreeHint;
    s_pendingProductId.clear();
}

}  // namespace Plumwick::Offers
