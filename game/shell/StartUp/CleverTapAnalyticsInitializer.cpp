/*
 * Adapts the game's events, whose argument types differ, to the uniform subscribe and unsubscribe
 * pairs the analytics controller takes, and hands them over in one call. The source helpers all
 * build on Pair: Over passes a handler through as it is, while the others wrap it to bridge
 * by-value arguments or to drop repeated orders. Awake has to add the controller before the
 * routine launched by Start looks for it. After its delay that routine fills the sources, sets the
 * attribution exchange and only then calls Initialize.
 */
#include "game/shell/StartUp/CleverTapAnalyticsInitializer.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/async/Routine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/KerboGdprUtilities.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/AdjustSdk.h"
#include "game/analytics/CleverTap/CleverTapAnalyticsController.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/purchase/IapController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"

namespace CleverTapController::CustomizableScripts {
namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::Order;
using Kerbo::Purchase::Core::Product;
using Runtime::EventSource;

// A subscribe and unsubscribe pair over a static event; the pair shares the subscription's token.
// `wrap` turns the controller's handler into one the event takes.
template <typename... Args, typename GameEvent, typename Wrap>
EventSource<Args...> Pair(GameEvent& event, Wrap wrap) {
    // Both lambdas outlive this call, so the token sits on the heap and each holds a share of it.
    // One pair carries one subscription at a time: subscribing again overwrites the token, and the
    // earlier subscription can no longer be ended through this pair. The event is captured by
    // reference and must outlive the pair.
    auto token = std::make_shared<Engine::EventToken>();
    return {
        [&event, token, wrap](typename EventSource<Args...>::Handler handler) {
            *token = event.Subscribe(wrap(std::move(handler)));
        },
        [&event, token](typename EventSource<Args...>::Handler) {
            // The handler argument is ignored, because what was subscribed is the wrapped handler,
            // which the caller never sees; the token alone identifies it.
            event.Unsubscribe(*token);
            *token = {};
        },
    };
}

// For events whose own argument types already suit the controller: Args is deduced from the event,
// so no type has to be spelled out at the call.
template <typename... Args>
EventSource<Args...> Over(Engine::Event<Args...>& event) {
    return Pair<Args...>(event, [](auto handler) { return handler; });
}

// The consent flow hands its country by value.
EventSource<const std::string&> CountryFound() {
    return Pair<const std::string&>(Plumwick::Ads::KerboGdprUtilities::OnGetCountryInfo(), [](auto handler) {
        // The string lives in this lambda's parameter, so the reference given to the handler is
        // good only during the call; a handler that keeps the country must copy it.
        return [handler = std::move(handler)](std::string country) { handler(country); };
    });
}

// The purchase is announced after its grant and again at the store's confirmation: each order is
// handed on once, by its transaction id.
EventSource<const Product*> PurchasedOncePerOrder() {
    // Made once for the source and shared by each handler wrapped through it, so the ids survive
    // an unsubscribe followed by a new subscribe. They are held in memory only: the next run
    // starts with an empty set.
    auto handled = std::make_shared<std::set<std::string>>();
    return Pair<const Product*>(IapController::OnPurchaseConfirmedEvent(), [handled](auto handler) {
        return [handler = std::move(handler), handled](const Order& order) {
            // insert reports false in `second` when the id is already there. With id "T1"
            // announced twice, the first insert succeeds and the product goes on; the second fails
            // and returns. An order with an empty id skips the set and is passed on each time,
            // since otherwise the first such order would block all later ones.
            if (!order.transactionId.empty() && !handled->insert(order.transactionId).second) {
                return;
            }
            handler(order.FirstProduct());
        };
    });
}

// Attribution names its network and campaign by value.
EventSource<const std::string&, const std::string&> AttributionLogged() {
    return Pair<const std::string&, const std::string&>(
        Plumwick::Analytics::AdjustManager::OnLogAttribution(), [](auto handler) {
            return [handler = std::move(handler)](std::string network, std::string campaign) {
                handler(network, campaign);
            };
        });
}

// The identifier exchange with the attribution SDK; ids leave only once consent allows them.
Runtime::AttributionExchange GameAttributionExchange() {
    using Plumwick::Analytics::AdjustSdk;
    // The operations are filled in by position: attribution id, advertising id, partner parameter,
    // consent gate. The first two have the same signature, so swapping them would still compile
    // and would mix up the ids.
    return {
        [](std::function<void(const std::string&)> answer) {
            AdjustSdk::Instance().GetAdid([answer = std::move(answer)](std::string adid) { answer(adid); });
        },
        [](std::function<void(const std::string&)> answer) {
            AdjustSdk::Instance().GetGoogleAdId([answer = std::move(answer)](std::string id) { answer(id); });
        },
        [](const std::string& key, const std::string& value) {
            AdjustSdk::Instance().AddGlobalPartnerParameter(key, value);
        },
        [](std::function<void()> action) {
            // The action is handed over, not run here, so it may run later than this call;
            // whatever it captures has to stay valid until then.
            Plumwick::Ads::KerboGdprManager::WhenIdentifiersAllowed(std::move(action));
        },
    };
}

// Passed to the controller as a getter, so the count is read at the moment of asking. A result of
// 0 means either no coins or that the services or their data manager are not there yet.
int CoinCount() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    return services != nullptr && services->DataManager() != nullptr ? services->DataManager()->CoinCount()
                                                                     : 0;
}

// Falls back to level 1, not 0, while the services or the level manager are absent.
int CurrentLevel() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    return services != nullptr && services->LevelManager() != nullptr
               ? services->LevelManager()->CurrentLevelId()
               : 1;
}

}  // namespace

Engine::Event<>& CleverTapAnalyticsInitializer::DummyAction() {
    // Created on the first call and the same object afterwards. Both sources that use it share
    // this one event, so raising it would reach the two of them together.
    static Engine::Event<> s_event;
    return s_event;
}

void CleverTapAnalyticsInitializer::Awake() {
    Engine::DontDestroyOnLoad(GetSceneObject());
    // Added here and not in Start, so that Controller() already has an answer once Awake has run,
    // although the controller is not initialized until the delay is over.
    _cleverTapAnalyticsController = &GetSceneObject().AddComponent<Runtime::CleverTapAnalyticsController>();
}

void CleverTapAnalyticsInitializer::Start() {
    StartCoroutine(InitializeAfterDelay());
}

Engine::Routine CleverTapAnalyticsInitializer::InitializeAfterDelay() {
    if (_cleverTapAnalyticsController.Get() == nullptr) {
        Engine::Log::Error(
            "CleverTapAnalyticsController is not assigned in the CleverTapAnalyticsInitializer!");
        co_return;
    }
    co_yield Engine::Wait::Seconds(INITIALIZE_DELAY_SECONDS);
    // Fetched again after the wait, as the component may have gone in the meantime and a pointer
    // taken before the yield could dangle. That case ends the routine quietly, while a controller
    // missing from the outset is logged above.
    Runtime::CleverTapAnalyticsController* controller = _cleverTapAnalyticsController.Get();
    if (controller == nullptr) {
        co_return;
    }
    using Plumwick::Levels::LevelManager;
    Runtime::CleverTapEventSources sources;
    sources.attributionStarted = Over(Plumwick::Analytics::AdjustManager::OnInitialized());
    sources.attributionLogged = AttributionLogged();
    sources.countryFound = CountryFound();
    sources.levelStarted = Over(LevelManager::OnLevelStarted());
    sources.levelCompleted = Over(LevelManager::OnLevelCompleted());
    sources.levelFailed = Over(LevelManager::OnLevelFailed());
    sources.hintUsed = Over(::HintPanelController::HintUsed());
    sources.levelSkipped = Over(LevelManager::OnLevelSkipped());
    sources.productPurchased = PurchasedOncePerOrder();
    sources.rewardedWatched = Over(Plumwick::Ads::MyAdManager::OnRewardedWatched());
    sources.interstitialClosed = Over(Plumwick::Ads::MyAdManager::InterstitialAdClosed());
    sources.shopOpened = Over(Plumwick::IAPPanelController::Opened());
    sources.successScreenOpened = Over(LevelManager::OnSuccessScreenOpened());
    sources.vipPopupOpened = Over(DummyAction());
    sources.settingsOpened = Over(Plumwick::MainSettingsPanelController::Opened);
    sources.otherGamesOpened = Over(DummyAction());
    // Set ahead of Initialize, so the exchange is in place whenever the controller first needs it.
    controller->SetAttributionExchange(GameAttributionExchange());
    // The profile always says English, whatever the player's language.
    controller->Initialize(cleverTapConfig, "English",
                           {CoinCount, CurrentLevel, [] { return false; },
                            [] { return Plumwick::Analytics::AdjustManager::IsInitialized(); }},
                           sources);
}

}  // namespace CleverTapController::CustomizableScripts
