#include "game/offers/FlashPackOfferService.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Utilities/LogInfo.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/offers/OfferRecord.h"
#include "game/shell/RemoteConfig/FRCController.h"
#include "game/shell/SaveData/MonetizationSaveData.h"

namespace Plumwick::Offers {
namespace {

Engine::Task<> StorePurchaseMadeAsync(std::shared_ptr<Economy::MonetizationSaveData> record) {
    try {
        Engine::Task<bool> save = record->SaveAsync([](Economy::MonetizationSaveDataContainer& container) {
            container.Flashpack.HasAnyPurchase = true;
            container.Flashpack.OfferStartUtc = 0;
            container.Flashpack.CooldownEndUtc = 0;
        });
        co_await save;
    } catch (const std::exception& error) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("FlashPackOfferService",
                                                                 "OnAnyPurchaseSucceeded", error.what())
                               .ToString());
    }
}

template <class T>
void Read(const nlohmann::json& object, const char* key, T& into) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (member->is_boolean()) {
            into = member->get<bool>();
        }
    } else if (member->is_number()) {
        into = member->get<T>();
    }
}

// The stored cycle in its present state: a cycle past its end turns into its cool-down, and a
// cool-down past its end is cleared. True when something changed.
bool Normalise(Economy::MonetizationSaveDataContainer::FlashpackData& flash, const FlashPackConfig& config,
               int64_t now) {
    bool changed = false;
    if (flash.OfferStartUtc > 0) {
        const int64_t end = flash.OfferStartUtc + static_cast<int64_t>(config.durationHours * 3600.0);
        if (now >= end) {
            flash.OfferStartUtc = 0;
            flash.CooldownEndUtc = end + static_cast<int64_t>(config.cooldownHours * 3600.0);
            changed = true;
        }
    }
    if (flash.CooldownEndUtc > 0 && now >= flash.CooldownEndUtc) {
        flash.CooldownEndUtc = 0;
        changed = true;
    }
    return changed;
}

Engine::Task<bool> CheckAsync(int32_t reachedLevelNo) {
    const FlashPackConfig config = FlashPackConfig::Current();
    std::shared_ptr<Economy::MonetizationSaveData> record = OfferRecord();
    if (!config.enabled || record == nullptr) {
        co_return false;
    }
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
    Economy::MonetizationSaveDataContainer* data = co_await read;
    Economy::MonetizationSaveDataContainer::FlashpackData& flash = data->Flashpack;
    if (flash.HasAnyPurchase) {
        co_return false;
    }
    const int64_t now = Engine::Clock::UtcNowSeconds();
    bool changed = Normalise(flash, config, now);
    bool started = false;
    if (flash.CooldownEndUtc == 0 && reachedLevelNo >= config.startLevel && flash.OfferStartUtc == 0) {
        flash.OfferStartUtc = now;
        flash.CooldownEndUtc = 0;
        changed = started = true;
    }
    const bool active = flash.CooldownEndUtc == 0 && flash.OfferStartUtc > 0 &&
                        now < flash.OfferStartUtc + static_cast<int64_t>(config.durationHours * 3600.0);
    const int64_t start = flash.OfferStartUtc;
    if (changed) {
        record->SaveAsync().Forget();
    }
    if (started) {
        FlashPackOfferService::OnOfferCycleStarted().Invoke(start);
    }
    co_return active&& reachedLevelNo >= config.startLevel;
}

}  // namespace

FlashPackConfig FlashPackConfig::Current() {
    FlashPackConfig config;
    const nlohmann::json object =
        nlohmann::json::parse(Shell::FRCController::FlashPackConfigJson().Value(), nullptr, false);
    if (!object.is_object()) {
        return config;
    }
    Read(object, "enabled", config.enabled);
    Read(object, "variationIndex", config.variationIndex);
    Read(object, "startLevel", config.startLevel);
    Read(object, "durationHours", config.durationHours);
    Read(object, "cooldownHours", config.cooldownHours);
    return config;
}

Engine::Task<bool> FlashPackOfferService::IsOfferActiveAsync(int32_t reachedLevelNo) {
    try {
        Engine::Task<bool> check = CheckAsync(reachedLevelNo);
        co_return co_await check;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("FlashPackOfferService", "IsOfferActiveAsync", error.what())
                .ToString());
    }
    co_return false;
}

Engine::Event<int64_t>& FlashPackOfferService::OnOfferCycleStarted() {
    static Engine::Event<int64_t> s_onOfferCycleStarted;
    return s_onOfferCycleStarted;
}

void FlashPackOfferService::OnAnyPurchaseSucceeded() {
    if (std::shared_ptr<Economy::MonetizationSaveData> record = OfferRecord()) {
        StorePurchaseMadeAsync(std::move(record)).Forget();
    }
    OnStateChanged().Invoke();
}

Engine::Event<>& FlashPackOfferService::OnStateChanged() {
    static Engine::Event<> s_onStateChanged;
    return s_onStateChanged;
}

}  // namespace Plumwick::Offers
