#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "game/purchase/IAPWalletItem.h"

namespace Engine {
class UIText;
}

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

class IAPButtonHandler;

// Writes the amounts of its button's wallet items into labels beside it. The labels show the
// catalogue's amounts; a purchase pays the coin table's.
class IAPButtonSetter final : public Engine::Component {
public:
    struct Configs final {
        IAPWalletItemID ItemID = IAPWalletItemID::Coin;
        Engine::Ref<Engine::UIText> AmountText;
        std::string AmountPrefix;
    };

    std::vector<Configs> configsList;

    void SetButton(Kerbo::Purchase::Core::IAPCatalogItemInfo& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCatalogItemInfoUpdated(Kerbo::Purchase::Core::IAPCatalogItemInfo& item);
    void Follow(std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo> item);
    void Leave();

    Engine::Ref<IAPButtonHandler> _iapButtonHandler;
    std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo> _iapCatalogItemInfo;
    // On the followed item; a cell copied from this one follows its item on its own.
    Engine::RuntimeSubscription _itemManipulated;
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
