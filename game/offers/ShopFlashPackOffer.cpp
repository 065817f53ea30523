#include "game/economy/IFlashPackOffer.h"
#include "game/offers/FlashPackOfferService.h"

namespace Plumwick::Offers {
namespace {

// The shop's question to the flash pack's service, which is static and lives for the run.
class ShopFlashPackOffer final : public Economy::IFlashPackOffer {
public:
    Engine::Task<bool> IsOfferActiveAsync(int32_t currentLevelNo) override {
        return FlashPackOfferService::IsOfferActiveAsync(currentLevelNo);
    }
};

}  // namespace
}  // namespace Plumwick::Offers

namespace Plumwick::Economy {

IFlashPackOffer& FlashPackOffer() {
    static Offers::ShopFlashPackOffer s_offer;
    return s_offer;
}

}  // namespace Plumwick::Economy
