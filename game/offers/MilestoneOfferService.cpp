/*
 * Decides when the offer may appear and keeps its window as one stored start time, from which the
 * end is computed with the configuration in force. A show saves the start and then raises
 * OnStateChanged. A later activity check compares the clock with that end; if the window is over,
 * it sets the start back to zero and raises the event again. The public asynchronous queries turn
 * a std::exception into a log line and a negative or default answer.
 */
#include "game/offers/MilestoneOfferService.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/offers/MilestoneOfferConfig.h"
#include "game/offers/OfferRecord.h"
#include "game/purchase/IapController.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "MilestoneOfferService";
constexpr int64_t SECONDS_PER_HOUR = 3600;

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

// The end is not stored, so a changed duration also moves the end of a window already open. The
// cast makes the product 64-bit: 2 hours add 7200 seconds to the start.
int64_t WindowEnd(int64_t start, const MilestoneOfferConfig& config) {
    return start + static_cast<int64_t>(config.VisibleDurationHours) * SECONDS_PER_HOUR;
}

}  // namespace

bool MilestoneOfferService::IsMilestoneLevel(int32_t levelNo) {
    const MilestoneOfferConfig config = MilestoneOfferConfigProvider::GetConfig();
    // The test for an interval of at least 1 comes before the remainder, which would otherwise
    // divide by zero. With an interval of 25, level 50 passes and level 51 does not.
    return config.Enabled && config.Interval >= 1 && levelNo % config.Interval == 0;
}

Engine::Task<bool> MilestoneOfferService::CanShowAsync(int32_t levelNo) {
    std::string failure;
    try {
        const MilestoneOfferConfig config = MilestoneOfferConfigProvider::GetConfig();
        if (!config.Enabled || !IsMilestoneLevel(levelNo)) {
            co_return false;
        }
        Engine::Task<int32_t> coinsRead = CoinCountAsync();
        // co_await binds tighter than the comparison, so the awaited count is compared. Holding
        // exactly the threshold gives no offer.
        co_return co_await coinsRead < config.CoinThreshold;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("CanShowAsync", failure);
    co_return false;
}

MilestoneOfferUIType MilestoneOfferService::GetUIType() {
    return MilestoneOfferConfigProvider::GetConfig().UIType();
}

Engine::Task<MilestoneOfferType> MilestoneOfferService::GetOfferTypeAsync() {
    std::string failure;
    try {
        Engine::Task<bool> adsRemoved = Kerbo::Purchase::Controller::IapController::GetAreAdsRemovedAsync();
        co_return co_await adsRemoved ? MilestoneOfferType::CoinPack : MilestoneOfferType::AdsPack;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("GetOfferTypeAsync", failure);
    // A failed read gives the same answer as for a player who still has advertisements.
    co_return MilestoneOfferType::AdsPack;
}

Engine::Task<> MilestoneOfferService::MarkShownAsync(int32_t levelNo) {
    // One clock reading goes into both fields, so they hold the same start. Both are saved before
    // the event, so a listener that asks at once finds the new window.
    const int64_t now = UtcNowSeconds();
    Engine::Task<> start = SetOfferStartUtcAsync(now);
    co_await start;
    Engine::Task<> popup = SetLastPopupShownOfferStartUtcAsync(now);
    co_await popup;
    OnStateChanged().Invoke();
    Engine::Log::Info("Milestone Offer shown for level: " + std::to_string(levelNo) +
                      ", startUtc=" + std::to_string(now));
}

void MilestoneOfferService::MarkShown(int32_t levelNo) {
    RunAndLogFailure(MarkShownAsync(levelNo), SCRIPT_NAME, "MarkShown");
}

Engine::Task<bool> MilestoneOfferService::IsOfferActiveAsync() {
    std::string failure;
    try {
        const MilestoneOfferConfig config = MilestoneOfferConfigProvider::GetConfig();
        if (!config.Enabled) {
            co_return false;
        }
        Engine::Task<int64_t> startRead = GetOfferStartUtcAsync();
        const int64_t start = co_await startRead;
        // Zero stands for no window; it is also what expiry writes below.
        if (start <= 0) {
            co_return false;
        }
        // The end itself is outside the window: a start of 1000 with 2 hours is active at 8199 and
        // over at 8200.
        if (UtcNowSeconds() < WindowEnd(start, config)) {
            co_return true;
        }
        // Cleared before the event is raised, so a listener that checks again leaves at the zero
        // test above instead of clearing and notifying once more.
        Engine::Task<> clear = SetOfferStartUtcAsync(0);
        co_await clear;
        OnStateChanged().Invoke();
        co_return false;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("IsOfferActiveAsync", failure);
    co_return false;
}

Engine::Task<std::chrono::seconds> MilestoneOfferService::GetRemainingOfferTimeAsync() {
    std::string failure;
    try {
        const MilestoneOfferConfig config = MilestoneOfferConfigProvider::GetConfig();
        const int64_t now = UtcNowSeconds();
        Engine::Task<int64_t> startRead = GetOfferStartUtcAsync();
        const int64_t start = co_await startRead;
        if (start <= 0) {
            co_return std::chrono::seconds(0);
        }
        // With a start of 1000, 2 hours and a clock of 5000, 3200 seconds remain. This query
        // neither looks at Enabled nor clears an expired start; IsOfferActiveAsync does both.
        const int64_t remaining = WindowEnd(start, config) - now;
        co_return std::chrono::seconds(remaining <= 0 ? 0 : remaining);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("GetRemainingOfferTimeAsync", failure);
    co_return std::chrono::seconds(0);
}

void MilestoneOfferService::ReevaluateStateAndNotify() {
    try {
        // The check is not awaited and may still be reading when the event below goes out. If it
        // finds the window over, listeners get a further event after the start is cleared.
        IsOfferActiveAsync().Forget();
        OnStateChanged().Invoke();
    } catch (const std::exception& error) {
        LogFailure("ReevaluateStateAndNotify", error.what());
    }
}

Engine::Event<>& MilestoneOfferService::OnStateChanged() {
    static Engine::Event<> s_event;
    return s_event;
}

int64_t MilestoneOfferService::UtcNowSeconds() {
    return Engine::Clock::UtcNowSeconds();
}

Engine::Task<int64_t> MilestoneOfferService::GetOfferStartUtcAsync() {
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = ReadOfferRecordAsync();
    co_return (co_await read)->MilestoneOffer.OfferStartUtc;
}

Engine::Task<> MilestoneOfferService::SetOfferStartUtcAsync(int64_t value) {
    return ChangeOfferRecordAsync(
        [value](Economy::MonetizationSaveDataContainer& data) { data.MilestoneOffer.OfferStartUtc = value; });
}

Engine::Task<> MilestoneOfferService::SetLastPopupShownOfferStartUtcAsync(int64_t value) {
    return ChangeOfferRecordAsync([value](Economy::MonetizationSaveDataContainer& data) {
        // Expiry resets only OfferStartUtc, so this field keeps the start of the latest show.
        data.MilestoneOffer.LastPopupShownOfferStartUtc = value;
    });
}

void MilestoneOfferService::ResetForTests() {
    MilestoneOfferConfigProvider::ResetForTests();
}

}  // namespace Plumwick::Offers
