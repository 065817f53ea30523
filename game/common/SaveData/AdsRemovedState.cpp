/*
 * Reads and writes the ad-free flag inside the monetization record, which both methods first fetch
 * through the game's services. A read without a container counts as ads not removed, while a
 * failed save is raised as an exception.
 */
#include "game/common/SaveData/AdsRemovedState.h"

#include <stdexcept>

#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick::Economy {

// Each link of the chain is tested for null, so absent services, save manager or record all end in
// the same exception and the returned pointer is never null.
std::shared_ptr<MonetizationSaveData> RequireMonetizationRecord() {
    GameServices* services = GameServices::Instance();
    Plumwick::SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    std::shared_ptr<MonetizationSaveData> record =
        saves != nullptr ? saves->GetMonetizationSaveData() : nullptr;
    if (record == nullptr) {
        throw std::logic_error("no monetization record");
    }
    return record;
}

Engine::Task<bool> AdsRemovedState::GetAreAdsRemovedAsync() {
    // Held in the coroutine frame, so the record stays alive across the await.
    const std::shared_ptr<MonetizationSaveData> record = RequireMonetizationRecord();
    Engine::Task<MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
    const MonetizationSaveDataContainer* container = co_await read;
    co_return container != nullptr && container->Purchase.AreAdsRemoved;
}

Engine::Task<> AdsRemovedState::SetAreAdsRemovedAsync(bool value) {
    const std::shared_ptr<MonetizationSaveData> record = RequireMonetizationRecord();
    Engine::Task<bool> save = record->SaveAsync(
        [value](MonetizationSaveDataContainer& data) { data.Purchase.AreAdsRemoved = value; });
    // SaveAsync reports failure as false; as this task carries no result, the failure has to be
    // thrown.
    if (!co_await save) {
        throw std::runtime_error("the ad-free state could not be saved");
    }
}

}  // namespace Plumwick::Economy
