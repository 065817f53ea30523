#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class UIText;
}  // namespace Engine

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPButtonHandler;
}

namespace KerboStudio::KerboLibs::IAPOffers {

class OfferClass;

// A purchase-offer popup filled from offer configurations: shown one after the other (the next
// index kept in the preferences), or at random; with its purchase button, a close button that
// grows in late, an optional pack content line and an optional struck-through old price.
class IAPOfferBase : public Engine::Component {
public:
    using OfferParent = void;
    using ItemPtr = std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>;

    static constexpr const char* SEQUENTIAL_INDEX_PREFIX = "com.kerbo.iapOffers.sequentialOfferIndex_";
    static constexpr float CLOSE_BUTTON_DELAY_SECONDS = 2.0f;
    static constexpr float CLOSE_BUTTON_GROW_SECONDS = 0.5f;

    struct OfferConfigs {
        std::shared_ptr<const Engine::Sprite> OfferImage;
        std::string PackNameKey;
        ItemPtr iapCatalogItemInfoAndroid;
        ItemPtr iapCatalogItemInfoIOS;

        // This build's item: the Android one.
        const ItemPtr& IAPCatalogItemInfo() const { return iapCatalogItemInfoAndroid; }
        int DiscountPercentage() const;
    };

    // Designer-set.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> offerImage;
    Engine::Ref<Engine::ClipPlayer> offerAnimator;
    Engine::Ref<Engine::UIText> packContentText;
    Engine::Ref<Engine::UIText> oldPriceText;
    std::vector<OfferConfigs> sequentialOfferConfigs;
    std::vector<OfferConfigs> offerConfigsWithRemoveAds;
    std::vector<OfferConfigs> offerConfigsWithoutRemoveAds;
    bool loopSequentialOffers = false;
    bool checkAdsRemoved = true;

    // The concrete popup class; the sequential index and the animation state are named after it.
    virtual const OfferClass& Class() const = 0;

    // Completed at once; concrete popups may do more.
    virtual Engine::Task<> Open();
    // None: an error line, and the popup keeps what it shows.
    virtual void SetConfigs(const OfferConfigs* offer);
    virtual Engine::Task<> Close();
    void PlayClickSFX();

    // Called at once with the offer shown, if any, then with every later one.
    Engine::EventToken SubscribeOnOfferSet(std::function<void(const OfferConfigs&)> listener);
    void UnsubscribeOnOfferSet(Engine::EventToken token) { _onOfferSet.Unsubscribe(token); }

    const std::optional<OfferConfigs>& CurrentOfferConfigs() const { return _currentOfferConfigs; }
    InAppPurchaseSystem::IAPButtonHandler* ButtonHandler() const;

protected:
    IAPOfferBase() = default;
    IAPOfferBase(const IAPOfferBase&) = default;

    void Awake() override;
    void OnEnable() override;

private:
    void Init();
    void OnCloseClicked();
    const OfferConfigs* SelectRandomOfferConfigs() const;
    int SequentialIndex();
    void StoreSequentialIndex(int index);
    std::string SequentialIndexKey() const;

    Engine::Ref<InAppPurchaseSystem::IAPButtonHandler> _iapButtonHandler;
    glm::vec3 _closeButtonInitScale{1.0f};
    std::optional<int> _sequentialOfferIndex;
    std::optional<OfferConfigs> _currentOfferConfigs;
    Engine::Event<const OfferConfigs&> _onOfferSet;
};

}  // namespace KerboStudio::KerboLibs::IAPOffers
