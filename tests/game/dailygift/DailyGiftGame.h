#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/FirebaseEventManager.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/dailygift/DailyGiftService.h"
#include "tests/game/offers/OfferGame.h"

namespace Plumwick::Testing::DailyGift {

using Offers::START_UTC_SECONDS;

constexpr int64_t DAY = 86400;

// The booted game of the offers' tests (level 1 and 2 in the order, a kept data folder, a clock
// set by the test), with the daily gift's record and the analytics it sends at hand.
class DailyGiftGame : public Offers::OfferGame {
protected:
    void SetUp() override {
        // A fresh call log; analytics stays started afterwards, as a boot leaves it for the next test.
        Analytics::FirebaseEventManager::ResetForTests();
        OfferGame::SetUp();
        StartAnalytics();
    }

    static void StartAnalytics() {
        if (!Analytics::FirebaseEventManager::IsStarted()) {
            Analytics::FirebaseEventManager::Start();
        }
    }
    void RestartGame() {
        Restart();
        StartAnalytics();
    }

    static DailyGiftService& Gift() { return *Services().DailyGiftService(); }
    static DailyGiftSaveData& Record() { return *Services().SaveManagerService()->GetDailyGiftSaveData(); }
    static DailyGiftSaveDataContainer& Stored() { return Record().DataContainer(); }
    static int64_t Utc(int64_t secondsAfterStart) { return START_UTC_SECONDS + secondsAfterStart; }

    // The record as a saved cycle would hold it.
    void Store(int32_t index, int64_t nextReadyUtc) {
        Await(Record().SaveAsync([=](DailyGiftSaveDataContainer& data) {
            data.CurrentRewardIndex = index;
            data.NextRewardReadyUnixTime = nextReadyUtc;
        }));
        Settle();
    }
    // The daily gift's remote text, activated as a fetch would.
    void ActivateGiftConfig(const nlohmann::json& config) {
        Activate({{"daily_gift_config_android", config.dump()}});
    }

    bool Logged(const std::string& fragment) const {
        for (const std::string& text : _log.Texts()) {
            if (text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    int32_t Coins() { return Await(Services().DataManager()->GetCoinCountAsync()); }

    // The events of that name sent so far, each as "name=value name=value".
    static std::vector<std::string> Sent(const std::string& eventName) {
        std::vector<std::string> events;
        for (const auto& record : Analytics::FirebaseEventManager::CallLog().Records()) {
            if (record.value("name", "") != eventName) {
                continue;
            }
            std::string text;
            for (const auto& parameter : record["parameters"]) {
                const nlohmann::json& value = parameter["value"];
                text += (text.empty() ? "" : " ") + parameter["name"].get<std::string>() + "=" +
                        (value.is_string() ? value.get<std::string>() : value.dump());
            }
            events.push_back(text);
        }
        return events;
    }
};

}  // namespace Plumwick::Testing::DailyGift
