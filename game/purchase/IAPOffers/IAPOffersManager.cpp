/*
 * Picks the first qualifying offer popup, has the host load it, opens it and records in the
 * preferences that its class was shown. The state is static: Init stores the host's functions
 * once, and the forwarding calls use them after CheckInitialized. A missing host function usually
 * makes a call do nothing or answer false, while a missing overall condition lets offers through.
 * ShowOffer holds a flag while it loads and opens, so overlapping attempts end with false.
 */
#include "game/purchase/IAPOffers/IAPOffersManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "game/purchase/IAPOffers/IAPOfferBase.h"
#include "game/purchase/IAPOffers/OfferClass.h"

namespace KerboStudio::KerboLibs::IAPOffers {

void IAPOffersManager::Init(Condition conditionFunc, OfferConditions offerConditionDict, LoadFunc loadFunc,
                            CloseFunc closeFunc, Condition isAdsRemoved, Condition isRewardedAdReadyFunc,
                            ShowRewardedAdAction showRewardedAdAction,
                            std::function<void(const std::string&)> logFirebaseEventAction,
                            std::function<void()> playClickSFXAction,
                            std::function<void(IAPOfferRewardedBase&)> gainRewardedOfferAction,
                            IconIndices iapWalletItemIconIndexDict) {
    // A later call drops its arguments, so the functions of the first one stay in force until
    // ResetForTests.
    if (s_isInitialized) {
        return;
    }
    s_conditionFunc = std::move(conditionFunc);
    s_offerConditionDict = std::move(offerConditionDict);
    s_loadFunc = std::move(loadFunc);
    s_closeFunc = std::move(closeFunc);
    s_isAdsRemoved = std::move(isAdsRemoved);
    s_isRewardedAdReadyFunc = std::move(isRewardedAdReadyFunc);
    s_showRewardedAdAction = std::move(showRewardedAdAction);
    s_logFirebaseEventAction = std::move(logFirebaseEventAction);
    s_playClickSFXAction = std::move(playClickSFXAction);
    s_gainRewardedOfferAction = std::move(gainRewardedOfferAction);
    s_iapWalletItemIconIndexDict = std::move(iapWalletItemIconIndexDict);
    s_isInitialized = true;
}

bool IAPOffersManager::CheckInitialized() {
    if (!s_isInitialized) {
        Engine::Log::Error(NOT_INITIALIZED);
    }
    return s_isInitialized;
}

Engine::Task<bool> IAPOffersManager::ShowOffer(std::vector<const OfferClass*> wanted) {
    if (s_isTryingToShow) {
        // The flag belongs to the attempt already running, so this exit must not clear it.
        co_return false;
    }
    s_isTryingToShow = true;
    bool shown = false;
    try {
        if (CheckInitialized() && (!s_conditionFunc || s_conditionFunc())) {
            // List order is priority. With candidates A and B and a wish for B's base class, A is
            // passed over when it doesn't derive from that base, and B is loaded; an empty wish
            // list matches nothing.
            for (const auto& [offerClass, condition] : s_offerConditionDict) {
                if (condition && !condition()) {
                    continue;
                }
                bool isWanted = false;
                for (const OfferClass* wish : wanted) {
                    isWanted = isWanted || (wish != nullptr && offerClass->IsOrDerivesFrom(*wish));
                }
                if (!isWanted) {
                    continue;
                }
                IAPOfferBase* popup = co_await s_loadFunc(*offerClass);
                if (popup == nullptr) {
                    throw std::logic_error("the load function gave no popup for " + offerClass->Name());
                }
                co_await popup->Open();
                // Recorded only once Open has completed, so a popup that failed to load or open
                // does not count as shown.
                SetShown(*offerClass);
                shown = true;
                break;
            }
        }
    } catch (...) {
        // A failed attempt must not block every later one for the rest of the run.
        s_isTryingToShow = false;
        throw;
    }
    s_isTryingToShow = false;
    co_return shown;
}

Engine::Task<> IAPOffersManager::Close(IAPOfferBase& popup) {
    if (CheckInitialized() && s_closeFunc) {
        co_await s_closeFunc(popup);
    }
}

bool IAPOffersManager::IsAdsRemoved() {
    // Without the host's function the answer is false, so ads count as not removed.
    return CheckInitialized() && s_isAdsRemoved && s_isAdsRemoved();
}

bool IAPOffersManager::IsRewardedAdReady() {
    return CheckInitialized() && s_isRewardedAdReadyFunc && s_isRewardedAdReadyFunc();
}

void IAPOffersManager::ShowRewardedAd(std::function<void()> onRewarded) {
    // When the request can't be passed on, onRewarded is dropped and never runs.
    if (CheckInitialized() && s_showRewardedAdAction) {
        s_showRewardedAdAction(std::move(onRewarded));
    }
}

void IAPOffersManager::LogFirebaseEvent(const std::string& eventName) {
    if (CheckInitialized() && s_logFirebaseEventAction) {
        s_logFirebaseEventAction(eventName);
    }
}

void IAPOffersManager::PlayClickSFX() {
    if (CheckInitialized() && s_playClickSFXAction) {
        s_playClickSFXAction();
    }
}

void IAPOffersManager::GainRewardedOffer(IAPOfferRewardedBase& offer) {
    if (CheckInitialized() && s_gainRewardedOfferAction) {
        s_gainRewardedOfferAction(offer);
    }
}

std::string IAPOffersManager::GetIconRichText(InAppPurchaseSystem::IAPWalletItemID itemId) {
    if (!CheckInitialized()) {
        return "";
    }
    const auto icon = s_iapWalletItemIconIndexDict.find(itemId);
    if (icon == s_iapWalletItemIconIndexDict.end()) {
        return "";
    }
    // Icon index 3, for example, ends the tag with index=3.
    return "<sprite=\"KerboIAPOfferIcons\" index=" + std::to_string(icon->second) + ">";
}

bool IAPOffersManager::IsShownBefore(const OfferClass& offerClass) {
    if (!offerClass.IsOffer()) {
        Engine::Log::Error(offerClass.Name() + " must be subclass of IAPOfferBase");
        return false;
    }
    // The key starts with the class's short name: StarterOffer is kept under
    // StarterOffer_com.kerbo.iapOffers.isShownBefore, so renaming a class makes it count as not
    // shown yet.
    return Engine::PlayerPrefs::GetInt(offerClass.Name() + SHOWN_BEFORE_SUFFIX, 0) == 1;
}

void IAPOffersManager::SetShown(const OfferClass& offerClass) {
    if (IsShownBefore(offerClass)) {
        return;
    }
    Engine::PlayerPrefs::SetInt(offerClass.Name() + SHOWN_BEFORE_SUFFIX, 1);
}

void IAPOffersManager::ResetForTests() {
    s_conditionFunc = {};
    s_offerConditionDict.clear();
    s_loadFunc = {};
    s_closeFunc = {};
    s_isAdsRemoved = {};
    s_isRewardedAdReadyFunc = {};
    s_showRewardedAdAction = {};
    s_logFirebaseEventAction = {};
    s_playClickSFXAction = {};
    s_gainRewardedOfferAction = {};
    s_iapWalletItemIconIndexDict.clear();
    s_isTryingToShow = false;
    // Init ignores its arguments while this is true, so a fixture could not install new functions
    // without clearing it. The shown marks in the preferences stay.
    s_isInitialized = false;
}

}  // namespace KerboStudio::KerboLibs::IAPOffers
