/*
 * Decides whether the level-end offer may show, and moves the one stored number that sets when it
 * is next due. While that number is 0 the interval rule applies; once above 0 it replaces the
 * rule. CanShowAsync only tests, apart from a deferral, so the schedule advances after a show only
 * through MarkShown. The public marking methods start their async counterparts and return without
 * waiting for the save.
 */
#include "game/offers/LevelEndOfferService.h"

#include <exception>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/LevelEndOfferConfig.h"
#include "game/offers/OfferRecord.h"
#include "game/purchase/IapController.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "LevelEndOfferService";

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

}  // namespace

Engine::Task<bool> LevelEndOfferService::CanShowAsync(int32_t levelNo) {
    std::string failure;
    try {
        const LevelEndOfferConfig config = LevelEndOfferConfigProvider::GetConfig();
        if (!config.Enabled || levelNo < config.StartLevel || levelNo > config.EndLevel) {
            co_return false;
        }
        Engine::Task<bool> dueRead = IsDueLevelAsync(levelNo, config.Interval);
        if (!co_await dueRead) {
            co_return false;
        }
        Engine::Task<int32_t> coinsRead = CoinCountAsync();
        // Holding exactly the threshold is too many: at 2000, a player with 1999 coins passes and
        // one with 2000 does not.
        if (co_await coinsRead >= config.CoinThreshold) {
            co_return false;
        }
        // Tested last, so a deferral is written only when the offer would otherwise have shown.
        // Tested earlier, it would overwrite the schedule on levels where nothing was due.
        if (FailOfferService::HasShownThisLevel()) {
            Engine::Task<> defer = DeferToNextEligibleLevelAsync(levelNo);
            co_await defer;
            co_return false;
        }
        co_return true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("CanShowAsync", failure);
    co_return false;
}

Engine::Task<LevelEndOfferType> LevelEndOfferService::GetOfferTypeAsync() {
    std::string failure;
    try {
        Engine::Task<bool> adsRemoved = Kerbo::Purchase::Controller::IapController::GetAreAdsRemovedAsync();
        // co_await binds tighter than the conditional, so the awaited answer picks the type.
        co_return co_await adsRemoved ? LevelEndOfferType::CoinPack : LevelEndOfferType::AdsPack;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("GetOfferTypeAsync", failure);
    // A failed read is treated like advertisements not removed.
    co_return LevelEndOfferType::AdsPack;
}

LevelEndOfferUIType LevelEndOfferService::GetUIType() {
    return LevelEndOfferConfigProvider::GetConfig().UIType();
}

// The interval is applied at the time of the show: level 12 with interval 3 stores 15, and a later
// configuration does not move that number.
Engine::Task<> LevelEndOfferService::MarkShownAsync(int32_t levelNo) {
    const LevelEndOfferConfig config = LevelEndOfferConfigProvider::GetConfig();
    Engine::Task<> schedule = SetNextScheduledLevelNoAsync(levelNo + config.Interval);
    co_await schedule;
    Engine::Log::Info("Level End Offer shown for level: " + std::to_string(levelNo));
}

void LevelEndOfferService::MarkShown(int32_t levelNo) {
    RunAndLogFailure(MarkShownAsync(levelNo), SCRIPT_NAME, "MarkShown");
}

void LevelEndOfferService::DeferToNextEligibleLevel(int32_t currentLevelNo) {
    RunAndLogFailure(DeferToNextEligibleLevelAsync(currentLevelNo), SCRIPT_NAME, "DeferToNextEligibleLevel");
}

Engine::Task<> LevelEndOfferService::DeferToNextEligibleLevelAsync(int32_t currentLevelNo) {
    return SetNextScheduledLevelNoAsync(currentLevelNo + 1);
}

bool LevelEndOfferService::PassesInterval(int32_t levelNo, int32_t interval) {
    // The first test also keeps a zero interval from reaching the remainder, where it would divide
    // by zero.
    return interval >= 1 && levelNo % interval == 0;
}

// A scheduled level is a lower bound, not an exact match. With 15 stored, level 14 is not due but
// 15 and 17 are, so an offer held back by too many coins stays due on later levels. With 0 stored
// and interval 3, level 12 is due and 13 is not.
Engine::Task<bool> LevelEndOfferService::IsDueLevelAsync(int32_t levelNo, int32_t interval) {
    Engine::Task<int32_t> scheduledRead = GetNextScheduledLevelNoAsync();
    const int32_t scheduled = co_await scheduledRead;
    if (scheduled > 0) {
        co_return levelNo >= scheduled;
    }
    co_return PassesInterval(levelNo, interval);
}

Engine::Task<int32_t> LevelEndOfferService::GetNextScheduledLevelNoAsync() {
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = ReadOfferRecordAsync();
    co_return (co_await read)->LevelEndOffer.NextScheduledLevelNo;
}

Engine::Task<> LevelEndOfferService::SetNextScheduledLevelNoAsync(int32_t value) {
    return ChangeOfferRecordAsync([value](Economy::MonetizationSaveDataContainer& data) {
        data.LevelEndOffer.NextScheduledLevelNo = value;
    });
}

// The stored schedule is left as it is.
void LevelEndOfferService::ResetForTests() {
    LevelEndOfferConfigProvider::ResetForTests();
}

}  // namespace Plumwick::Offers
