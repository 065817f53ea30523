#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/purchase/IAPWalletItem.h"

namespace KerboStudio::KerboLibs::IAPOffers {

class IAPOfferBase;
class IAPOfferRewardedBase;
class OfferClass;

// Decides which purchase-offer popup to show and opens it through the host's functions; one
// attempt at a time. Every call but Init, IsShownBefore and SetShown refuses until Init ran.
class IAPOffersManager final {
public:
    using Condition = std::function<bool()>;
    // Candidates in the order they are tried; a missing condition always qualifies.
    using OfferConditions = std::vector<std::pair<const OfferClass*, Condition>>;
    using LoadFunc = std::function<Engine::Task<IAPOfferBase*>(const OfferClass&)>;
    using CloseFunc = std::function<Engine::Task<>(IAPOfferBase&)>;
    using ShowRewardedAdAction = std::function<void(std::function<void()> onRewarded)>;
    using IconIndices = std::map<InAppPurchaseSystem::IAPWalletItemID, int>;

    static constexpr const char* NOT_INITIALIZED = "IAPOffers --> not initialized yet!";
    static constexpr const char* SHOWN_BEFORE_SUFFIX = "_com.kerbo.iapOffers.isShownBefore";

    // Only the first call counts.
    static void Init(Condition conditionFunc, OfferConditions offerConditionDict, LoadFunc loadFunc,
                     CloseFunc closeFunc, Condition isAdsRemoved, Condition isRewardedAdReadyFunc,
                     ShowRewardedAdAction showRewardedAdAction,
                     std::function<void(const std::string&)> logFirebaseEventAction,
                     std::function<void()> playClickSFXAction,
                     std::function<void(IAPOfferRewardedBase&)> gainRewardedOfferAction,
                     IconIndices iapWalletItemIconIndexDict);
    static bool IsInitialized() { return s_isInitialized; }

    // True when a popup was opened. A failure in the host's functions faults the task, and the
    // next attempt may still run.
    static Engine::Task<bool> ShowOffer(std::vector<const OfferClass*> wanted);
    static Engine::Task<> Close(IAPOfferBase& popup);
    static bool IsAdsRemoved();
    static bool IsRewardedAdReady();
    static void ShowRewardedAd(std::function<void()> onRewarded);
    static void LogFirebaseEvent(const std::string& eventName);
    static void PlayClickSFX();
    static void GainRewardedOffer(IAPOfferRewardedBase& offer);
    // The text renderer's sprite tag of the item's icon; empty when it has none.
    static std::string GetIconRichText(InAppPurchaseSystem::IAPWalletItemID itemId);
    static bool IsShownBefore(const OfferClass& offerClass);
    static void SetShown(const OfferClass& offerClass);

    // Test fixtures: uninitialised again, as in a new process.
    static void ResetForTests();

private:
    static bool CheckInitialized();

    static inline Condition s_conditionFunc;
    static inline OfferConditions s_offerConditionDict;
    static inline LoadFunc s_loadFunc;
    static inline CloseFunc s_closeFunc;
    static inline Condition s_isAdsRemoved;
    static inline Condition s_isRewardedAdReadyFunc;
    static inline ShowRewardedAdAction s_showRewardedAdAction;
    static inline std::function<void(const std::string&)> s_logFirebaseEventAction;
    static inline std::function<void()> s_playClickSFXAction;
    static inline std::function<void(IAPOfferRewardedBase&)> s_gainRewardedOfferAction;
    static inline IconIndices s_iapWalletItemIconIndexDict;
    static inline bool s_isTryingToShow = false;
    static inline bool s_isInitialized = false;
};

}  // namespace KerboStudio::KerboLibs::IAPOffers
