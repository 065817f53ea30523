#include "game/offers/FlashPackOfferService.h"

#include <exception>
#include <memory>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "game/shell/SaveData/MonetizationSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"
#include "game/shell/Services/GameServices.h"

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

}  // namespace

void FlashPackOfferService::OnAnyPurchaseSucceeded() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    if (saves != nullptr && saves->GetMonetizationSaveData() != nullptr) {
        StorePurchaseMadeAsync(saves->GetMonetizationSaveData()).Forget();
    }
    OnStateChanged().Invoke();
}

Engine::Event<>& FlashPackOfferService::OnStateChanged() {
    static Engine::Event<> s_onStateChanged;
    return s_onStateChanged;
}

}  // namespace Plumwick::Offers
