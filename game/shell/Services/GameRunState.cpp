#include "game/shell/Services/GameRunState.h"

#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustEventManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/FacebookController.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/OutsideServices.h"
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"
#include "game/economy/CurrencyAnimator.h"
#include "game/levels/framework/ContentDependencyDownloadManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferService.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/purchase/IAPCatalogItemManipulator.h"
#include "game/purchase/IAPOffers/IAPOffersManager.h"
#include "game/purchase/IapController.h"
#include "game/shell/StartUp/GameInitializer.h"

namespace Plumwick {

void ResetRunState() {
    // The flows first, then the managers they drive, then the stand-ins below them all.
    GameInitializer::ResetForTests();
    Levels::LevelManager::ForgetRunState();
    Levels::LevelParametersCalculator::ResetForTests();
    ContentDependencyDownloadManager::ResetForTests();
    CurrencyAnimator::ResetForTests();

    Offers::FailOfferService::ResetForTests();
    Offers::FlashPackOfferService::ResetForTests();
    Offers::LevelEndOfferService::ResetForTests();
    Offers::MilestoneOfferService::ResetForTests();

    // The purchase classes clear their own statics here; the local store is dropped only by the
    // last call of this function.
    KerboStudio::KerboLibs::IAPOffers::IAPOffersManager::ResetForTests();
    Kerbo::Purchase::Controller::IapController::ResetForTests();
    KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItemManipulator::ResetForTests();
    Economy::IapRemoteConfigResolver::ResetForTests();

    Ads::MyAdManager::ResetForTests();
    Ads::AppOpenAdManager::ResetForTests();
    Ads::AdManager::ResetForTests();
    Ads::AdBlockHelper::ResetForTests();
    Ads::KerboGdprManager::ResetForTests();

    Analytics::MyNotificationManager::ResetForTests();
    Analytics::AdjustManager::ResetForTests();
    Analytics::AdjustEventManager::ResetForTests();
    // This reset is called on an instance, so it goes through Instance(); the calls around it are
    // static.
    Analytics::FacebookController::Instance().ResetForTests();
    Analytics::FirebaseEventManager::ResetForTests();
    Analytics::FirebaseManager::ResetForTests();
    Analytics::FirebaseRemoteConfigManager::ResetForTests();

    AudioManager::ResetForTests();
    ::HapticManager::ResetForTests();

    OutsideServices::ResetRunState();
}

}  // namespace Plumwick
