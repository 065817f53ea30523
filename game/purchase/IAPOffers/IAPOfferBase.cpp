/*
 * Chooses which offer a popup shows and fills in its views. Each enabling runs Init, which takes
 * the next entry of the sequential list or a random one, and passes it to SetConfigs. That hands
 * the item to the purchase button, writes the image, contents and old price, then tells the
 * listeners. The sequential position is kept in PlayerPrefs, so it carries over between sessions;
 * closing goes through IAPOffersManager.
 */
#include "game/purchase/IAPOffers/IAPOfferBase.h"

#include <random>
#include <string>

#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/math/Decimal.h"
#include "engine/render/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IAPOffers/IAPOffersManager.h"
#include "game/purchase/IAPOffers/OfferClass.h"
#include "game/purchase/ShopTexts.h"

namespace KerboStudio::KerboLibs::IAPOffers {

namespace {

using InAppPurchaseSystem::IAPWalletItem;

const IAPOfferBase::OfferConfigs* RandomElement(
    const std::vector<const IAPOfferBase::OfferConfigs*>& offers) {
    // Null stands for "no offer" and SetConfigs reports it. The check also protects the next step,
    // where size() - 1 would wrap around on an empty list.
    if (offers.empty()) {
        return nullptr;
    }
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, offers.size() - 1);
    return offers[pick(random)];
}

// The pointers refer into the given vector, so it must outlive them and not be resized while they
// are used.
std::vector<const IAPOfferBase::OfferConfigs*> Pointers(
    const std::vector<IAPOfferBase::OfferConfigs>& offers) {
    std::vector<const IAPOfferBase::OfferConfigs*> pointers;
    for (const IAPOfferBase::OfferConfigs& offer : offers) {
        pointers.push_back(&offer);
    }
    return pointers;
}

}  // namespace

// Without an item the result is 0, which hides the old price.
int IAPOfferBase::OfferConfigs::DiscountPercentage() const {
    return IAPCatalogItemInfo() != nullptr ? IAPCatalogItemInfo()->DiscountPercentage() : 0;
}

InAppPurchaseSystem::IAPButtonHandler* IAPOfferBase::ButtonHandler() const {
    return _iapButtonHandler.Get();
}

void IAPOfferBase::Awake() {
    _iapButtonHandler = GetSceneObject().GetComponentInChildren<InAppPurchaseSystem::IAPButtonHandler>(true);
    if (InAppPurchaseSystem::IAPButtonHandler* handler = _iapButtonHandler.Get()) {
        // A purchase closes the popup as well.
        if (Engine::Button* purchase = handler->GetSceneObject().GetComponent<Engine::Button>()) {
            // The same click also reaches the handler's own listener, so one tap both starts the
            // purchase and closes the popup.
            purchase->onClick.AddListener(this, &IAPOfferBase::OnCloseClicked);
        }
    }
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.AddListener(this, &IAPOfferBase::OnCloseClicked);
        // Remembered before Init first shrinks the button to zero; read later, it could be zero or
        // a size halfway through the tween.
        _closeButtonInitScale = button->GetTransform().LocalScale();
    }
}

void IAPOfferBase::OnEnable() {
    Init();
}

void IAPOfferBase::Init() {
    if (Engine::Button* button = closeButton.Get()) {
        Engine::Transform& transform = button->GetTransform();
        transform.SetLocalScale(glm::vec3{0.0f});
        Engine::TransformTweens::Scale(transform, _closeButtonInitScale, CLOSE_BUTTON_GROW_SECONDS)
            .SetDelay(CLOSE_BUTTON_DELAY_SECONDS)
            .SetUpdate(true);
    }
    if (Engine::ClipPlayer* animator = offerAnimator.Get()) {
        // Unscaled time lets the clip play even while game time is stopped.
        animator->SetUpdateMode(Engine::ClipUpdateMode::UnscaledTime);
        // The clip is looked up by the class name, which SequentialIndexKey uses too, so renaming
        // a class affects both its animation and its saved position.
        animator->Play(Class().Name());
    }
    if (_iapButtonHandler.Get() == nullptr) {
        return;
    }
    if (sequentialOfferConfigs.empty()) {
        SetConfigs(SelectRandomOfferConfigs());
        return;
    }
    const int count = static_cast<int>(sequentialOfferConfigs.size());
    if (loopSequentialOffers) {
        // Wraps the position back into range: with three offers a stored 3 becomes 0, so the first
        // is shown again and 1 is stored. It also copes with a list that has become shorter.
        StoreSequentialIndex(SequentialIndex() % count);
    } else if (SequentialIndex() >= count) {
        SetConfigs(SelectRandomOfferConfigs());
        return;
    }
    const int index = SequentialIndex();
    // The position moves on when an offer is shown, whether or not it is bought.
    StoreSequentialIndex(index + 1);
    SetConfigs(&sequentialOfferConfigs[static_cast<size_t>(index)]);
}

const IAPOfferBase::OfferConfigs* IAPOfferBase::SelectRandomOfferConfigs() const {
    if (checkAdsRemoved) {
        return RandomElement(Pointers(IAPOffersManager::IsAdsRemoved() ? offerConfigsWithoutRemoveAds
                                                                       : offerConfigsWithRemoveAds));
    }
    // Joins both lists before drawing, so each entry is equally likely: with two and three offers,
    // each has a chance of one in five.
    std::vector<const OfferConfigs*> joint = Pointers(offerConfigsWithoutRemoveAds);
    for (const OfferConfigs* offer : Pointers(offerConfigsWithRemoveAds)) {
        joint.push_back(offer);
    }
    return RandomElement(joint);
}

std::string IAPOfferBase::SequentialIndexKey() const {
    return SEQUENTIAL_INDEX_PREFIX + Class().Name();
}

int IAPOfferBase::SequentialIndex() {
    // The optional tells "not read yet" from a real 0, so the preferences are read at most once
    // per object.
    if (!_sequentialOfferIndex) {
        _sequentialOfferIndex = Engine::PlayerPrefs::GetInt(SequentialIndexKey(), 0);
    }
    return *_sequentialOfferIndex;
}

// Updates the cached value and the saved one together, so they cannot drift apart.
void IAPOfferBase::StoreSequentialIndex(int index) {
    _sequentialOfferIndex = index;
    Engine::PlayerPrefs::SetInt(SequentialIndexKey(), index);
}

// Already complete, as the set-up happens in OnEnable.
Engine::Task<> IAPOfferBase::Open() {
    return Engine::Task<>::CompletedTask();
}

void IAPOfferBase::SetConfigs(const OfferConfigs* offer) {
    // A null offer is logged and the popup keeps what it showed before.
    if (offer == nullptr) {
        Engine::Log::Error("OfferConfigs is null!");
        return;
    }
    InAppPurchaseSystem::IAPButtonHandler* handler = _iapButtonHandler.Get();
    if (handler != nullptr) {
        // Comes before the old price below: with the store ready, this call refreshes the
        // LocalizedPrice used there.
        handler->UpdateCatalogItemInfo(offer->IAPCatalogItemInfo());
    }
    if (Engine::Image* image = offerImage.Get(); image != nullptr && offer->OfferImage != nullptr) {
        image->SetSprite(offer->OfferImage);
    }
    const ItemPtr& item = offer->IAPCatalogItemInfo();
    if (Engine::UIText* content = packContentText.Get(); content != nullptr && item != nullptr) {
        std::string text;
        for (const IAPWalletItem& walletItem : item->WalletItemsToAdd()) {
            if (!text.empty()) {
                text += " + ";
            }
            // Only consumables show an amount; other goods show their icon alone. A consumable of
            // 500 and a non-consumable read as "500", icon, " + ", icon.
            if (walletItem.ProductType() == Kerbo::Purchase::Core::ProductType::Consumable) {
                text += std::to_string(walletItem.AmountToAdd());
            }
            text += IAPOffersManager::GetIconRichText(walletItem.ItemId());
        }
        content->SetText(text);
    }
    if (Engine::UIText* oldPrice = oldPriceText.Get()) {
        const int discount = offer->DiscountPercentage();
        // The limits keep out 0, which has no old price to show, and 100, which would divide by
        // zero.
        const bool shown = discount >= 1 && discount < 100 && handler != nullptr;
        if (shown) {
            // Works back from the discounted price: 8 at 20 percent off is 8 / 80 * 100 = 10.
            const Engine::Decimal price =
                handler->LocalizedPrice() / Engine::Decimal(100 - discount) * Engine::Decimal(100);
            oldPrice->SetText(Engine::Formatters::FormatGrouped(price, 2, *Plumwick::ShopTexts::Culture()));
        }
        Plumwick::ShopTexts::Show(oldPrice, shown);
    }
    // Stored as a copy before the event goes out, so a listener that subscribes during the call
    // already gets the new offer.
    _currentOfferConfigs = *offer;
    _onOfferSet.Invoke(*_currentOfferConfigs);
}

Engine::Task<> IAPOfferBase::Close() {
    IAPOffersManager::PlayClickSFX();
    co_await IAPOffersManager::Close(*this);
}

void IAPOfferBase::PlayClickSFX() {
    IAPOffersManager::PlayClickSFX();
}

void IAPOfferBase::OnCloseClicked() {
    Close().Forget();
}

Engine::EventToken IAPOfferBase::SubscribeOnOfferSet(std::function<void(const OfferConfigs&)> listener) {
    // A late subscriber gets the current offer at once; one that comes before the first offer just
    // waits for it.
    if (_currentOfferConfigs) {
        listener(*_currentOfferConfigs);
    }
    return _onOfferSet.Subscribe(std::move(listener));
}

}  // namespace KerboStudio::KerboLibs::IAPOffers
