#include "game/offers/OfferRecord.h"

#include "game/shell/SaveData/MonetizationSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"
#include "game/shell/Services/GameServices.h"

namespace Plumwick::Offers {

std::shared_ptr<Economy::MonetizationSaveData> OfferRecord() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    return saves != nullptr ? saves->GetMonetizationSaveData() : nullptr;
}

}  // namespace Plumwick::Offers
