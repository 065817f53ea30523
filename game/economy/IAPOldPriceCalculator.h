#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIText;
}

namespace Plumwick {

class IAPPackDataProvider;
struct IAPPackData;

// The struck-through old price of a bundle: what its coins (and, if asked, the removal of ads) would
// cost bought as separate packs. Computed once per activation; "-" while a price is missing.
class IAPOldPriceCalculator final : public Engine::Component {
public:
    enum class OldPriceCalculationType { CoinOnly = 0, CoinPlusRemoveAds = 1 };

    Engine::Ref<IAPPackDataProvider> dataProvider;
    OldPriceCalculationType calculationType = OldPriceCalculationType::CoinOnly;
    std::string coinBaseProductId;
    std::string removeAdsProductId;
    std::string bundleProductId;
    Engine::Ref<Engine::UIText> oldPriceText;

    void Refresh();

protected:
    void OnEnable() override;

private:
    bool TryGetData(IAPPackData& basePack, IAPPackData& bundle, IAPPackData& removeAds);
    void SetText(const std::string& text);
};

}  // namespace Plumwick
