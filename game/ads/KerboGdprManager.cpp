/*
 * Takes the player's consent state from the platform to the start of ads and attribution. Init
 * asks the platform for an update; its callback either settles at once or has a form shown first,
 * and both roads end in Settle. Settle lets one caller through and queues two main-thread actions:
 * the first starts ads and ends the attribution hold, the second tells the subscribers. The
 * progress lives in file-scope variables, so the static queries work without a manager object. The
 * type queries combine the platform's current status with the region answer from
 * KerboGdprUtilities.
 */
#include "game/ads/KerboGdprManager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "core/Utilities/ThreadDispatcher.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "game/ads/ConsentSdk.h"
#include "game/ads/CustomGdpr.h"
#include "game/ads/KerboGdprUtilities.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/LocalIpGeolocation.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/IIdentifierConsent.h"

namespace Plumwick::Ads {
namespace {

using KerboStudio::KerboLibs::Utilities::ThreadDispatcher;

Engine::Ref<KerboGdprManager> s_instance;
// Taken by the platform's update and dismiss callbacks, which may come on two workers at once.
std::atomic<bool> s_isInitAdManagerCalled = false;
// Set on the main thread by the settle step, so identifiers are allowed from one frame on, never
// from whenever a worker's answer happens to land.
bool s_hasSettled = false;
// Turns true one queued action later than s_hasSettled. Between the two, AllowsIdentifiers may
// already say yes while new subscribers are still put on the list.
bool s_isInitialized = false;
// Empty until the choice is first read or set in this run; after that the preference store is not
// read again.
std::optional<bool> s_isDoNotSell;

Engine::Event<>& OnInitialized() {
    static Engine::Event<> event;
    return event;
}

// The flow's answer as attribution asks it.
class IdentifierConsent final : public Analytics::IIdentifierConsent {
public:
    bool AllowsIdentifiers() const override { return KerboGdprManager::AllowsIdentifiers(); }
};

ConsentRequestParameters ConsentRequest() {
    ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
#if PLUMWICK_TEST_TOOLS
    // Only a test build may pose as a device in the consent region.
    ConsentDebugSettings debug;
    debug.Geography = DebugGeography::EEA;
    debug.TestDeviceHashedIds = {Engine::Settings::Get(KerboGdprManager::TEST_DEVICE_ID_SETTING)};
    request.DebugSettings = std::move(debug);
#endif
    return request;
}

}  // namespace

void KerboGdprManager::RegisterSettings() {
    LocalConsentSdk::RegisterSettings();
    LocalIpGeolocation::RegisterSettings();
    KerboGdprUtilities::RegisterSettings();
#if PLUMWICK_TEST_TOOLS
    Engine::Settings::Register(TEST_DEVICE_ID_SETTING, DEFAULT_TEST_DEVICE_ID, Engine::SettingKind::Plain,
                               TestDeviceIdProblem);
#endif
}

std::optional<std::string> KerboGdprManager::TestDeviceIdProblem(std::string_view value) {
    // The length test also refuses the empty value, for which all_of alone would be true. A
    // 32-character value holding one lower-case 'a' passes the length test and fails the character
    // test.
    const bool shaped = value.size() == 32 && std::all_of(value.begin(), value.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                        });
    if (!shaped) {
        return "must be 32 upper-case hexadecimal characters";
    }
    return std::nullopt;
}

KerboGdprManager& KerboGdprManager::Instance() {
    if (KerboGdprManager* cached = s_instance.Get()) {
        return *cached;
    }
    // The search comes before the creation so that a manager placed in a scene, with its panel
    // set, is preferred. One created here has no panel, and opening or closing the custom panel
    // then does nothing.
    KerboGdprManager* manager = Engine::FindObjectOfType<KerboGdprManager>();
    if (manager == nullptr) {
        manager = &Engine::SceneObject::Create(OBJECT_NAME).AddComponent<KerboGdprManager>();
    }
    Engine::DontDestroyOnLoad(manager->GetSceneObject());
    s_instance = manager;
    return *manager;
}

void KerboGdprManager::OnDestroy() {
    // A second manager that is destroyed must not clear the cache while it points at another one.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void KerboGdprManager::Init(InitAdManager initAdManager) {
    // Must come before the update request: in a test build ConsentRequest reads the test-device
    // setting registered here.
    RegisterSettings();
    // Shared with the platform's callbacks, which may outlive this component.
    const auto callback = std::make_shared<const InitAdManager>(std::move(initAdManager));
    ConsentSdk().Update(ConsentRequest(), [callback](std::optional<ConsentFormError> error) {
        OnConsentInfoUpdated(callback, error.has_value());
    });
    // Runs as soon as the request is made, without waiting for its answer. It goes through
    // Instance(), so a manager is cached and kept across scene loads from here on.
    CloseCustomGdpr();
}

void KerboGdprManager::OnConsentInfoUpdated(const std::shared_ptr<const InitAdManager>& initAdManager,
                                            bool updateFailed) {
    // A failed update shows no form and settles straight away, so the game's start does not wait
    // for an answer that will not come.
    if (updateFailed) {
        Settle(initAdManager);
        return;
    }
    ConsentSdk().LoadAndShowConsentFormIfRequired([initAdManager](std::optional<ConsentFormError> error) {
        // Closed without an error while ads still may not be requested: this run stays unsettled.
        if (error || ConsentSdk().CanRequestAds()) {
            Settle(initAdManager);
        }
    });
    // When ads may already be requested, the start does not wait for the form. The form's callback
    // may then call Settle a second time, which the flag there turns away.
    if (ConsentSdk().CanRequestAds()) {
        Settle(initAdManager);
    }
}

void KerboGdprManager::Settle(const std::shared_ptr<const InitAdManager>& initAdManager) {
    // exchange sets the flag and returns its old value in one step: the first caller gets false
    // and goes on, later ones get true and leave. A separate read and write could let two workers
    // both pass.
    if (s_isInitAdManagerCalled.exchange(true)) {
        return;
    }
    ThreadDispatcher::AddAction([initAdManager] {
        // Set before the ad start and the end of the attribution hold, since code run by either
        // may ask AllowsIdentifiers.
        s_hasSettled = true;
        try {
            if (*initAdManager) {
                (*initAdManager)();
            }
            Analytics::AdjustManager::EndFirstSessionDelay();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    });
    // A separate action, so the subscribers are told even when the ad start threw and was logged
    // above.
    ThreadDispatcher::AddAction([] {
        // Set before Invoke: a listener that subscribes another one during the call has it run at
        // once, instead of adding it to the list that is cleared right after.
        s_isInitialized = true;
        Engine::Event<>& subscribers = OnInitialized();
        subscribers.Invoke();
        subscribers.RemoveAllListeners();
    });
}

void KerboGdprManager::SubscribeOnInitialize(std::function<void()> onInitialized) {
    if (s_isInitialized) {
        onInitialized();
        return;
    }
    OnInitialized().Subscribe(std::move(onInitialized));
}

bool KerboGdprManager::IsInitialized() {
    return s_isInitialized;
}

bool KerboGdprManager::AllowsIdentifiers() {
    // Settled from the settle step on: the attribution that its end of the hold brings may be sent
    // before the subscribers are told.
    if (!s_hasSettled) {
        return false;
    }
    // Asked anew on each call, so a status that changes after settling counts from the next call
    // on. Unknown and Required both give false.
    const ConsentStatus status = ConsentSdk().GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void KerboGdprManager::WhenIdentifiersAllowed(std::function<void()> action) {
    // The subscribers and the settled flag belong to the main thread; SDK answers may come elsewhere.
    ThreadDispatcher::AddAction([action = std::move(action)]() mutable {
        // Two steps: the hop to the main thread makes the subscription legal from any thread, and
        // the subscription waits for the settling.
        SubscribeOnInitialize([action = std::move(action)] {
            // Checked a single time, when the subscriber runs. If identifiers are not allowed
            // then, the action is dropped and not kept for later.
            if (AllowsIdentifiers()) {
                action();
            }
        });
    });
}

bool KerboGdprManager::IsDoNotSell() {
    if (!s_isDoNotSell) {
        // A missing key reads as 0, and any stored number other than 1 also means the choice was
        // not made.
        s_isDoNotSell = Engine::PlayerPrefs::GetInt(DO_NOT_SELL_KEY, 0) == 1;
    }
    return *s_isDoNotSell;
}

void KerboGdprManager::SetIsDoNotSell(bool doNotSell) {
    // An empty optional equals neither true nor false, so a set that comes before any read always
    // goes through to the store.
    if (s_isDoNotSell == doNotSell) {
        return;
    }
    s_isDoNotSell = doNotSell;
    Engine::PlayerPrefs::SetInt(DO_NOT_SELL_KEY, doNotSell ? 1 : 0);
}

KerboGdprType KerboGdprManager::GetGdprType() {
    switch (ConsentSdk().GetConsentStatus()) {
        case ConsentStatus::Obtained:
            return KerboGdprType::Default;
        case ConsentStatus::NotRequired:
            // Uses just the region answer known in this run. Before IsCustomGdprRegionAsync has
            // finished once, this logs an error line and gives None, so the asynchronous variant
            // belongs first.
            return KerboGdprUtilities::IsCustomGdprRegion() ? KerboGdprType::Custom : KerboGdprType::None;
        case ConsentStatus::Unknown:
        case ConsentStatus::Required:
            break;
    }
    return KerboGdprType::None;
}

Engine::Task<KerboGdprType> KerboGdprManager::GetGdprTypeAsync() {
    switch (ConsentSdk().GetConsentStatus()) {
        case ConsentStatus::Obtained:
            co_return KerboGdprType::Default;
        case ConsentStatus::NotRequired:
            // co_await binds tighter than the conditional, so the awaited answer picks the type.
            // The wait may last as long as a network lookup; the consent status was read before
            // it.
            co_return co_await KerboGdprUtilities::IsCustomGdprRegionAsync() ? KerboGdprType::Custom
                                                                             : KerboGdprType::None;
        case ConsentStatus::Unknown:
        case ConsentStatus::Required:
            break;
    }
    co_return KerboGdprType::None;
}

void KerboGdprManager::ShowPrivacyOptionsForm() {
    // Captures nothing, so it can be copied into the load callback and run after this method has
    // returned.
    const auto show = [] {
        ConsentSdk().ShowPrivacyOptionsForm([](std::optional<ConsentFormError> error) {
            if (error) {
                Engine::Log::Error("Show privacy options form with error: " + error->Message);
            }
        });
    };
    if (ConsentSdk().IsConsentFormAvailable()) {
        show();
        return;
    }
    ConsentSdk().LoadForm([show](std::optional<ConsentFormError> error) {
        // A failed load ends here with a log line; no form is shown.
        if (error) {
            Engine::Log::Error("Loading consent form with error: " + error->Message);
            return;
        }
        show();
    });
}

void KerboGdprManager::OpenCustomGdpr() {
    if (CustomGdpr* panel = Instance().customGdpr.Get()) {
        panel->Open();
    }
}

void KerboGdprManager::CloseCustomGdpr() {
    if (CustomGdpr* panel = Instance().customGdpr.Get()) {
        panel->Close();
    }
}

const Engine::ServiceCallLog& KerboGdprManager::CallLog() {
    return LocalConsentSdk::Instance().StandIn().CallLog();
}

void KerboGdprManager::ResetForTests() {
    // Without clearing this flag a second Init in the same process would never settle.
    s_isInitAdManagerCalled = false;
    s_hasSettled = false;
    s_isInitialized = false;
    s_isDoNotSell.reset();
    OnInitialized().RemoveAllListeners();
    LocalConsentSdk::Instance().ResetForTests();
    KerboGdprUtilities::ResetForTests();
}

}  // namespace Plumwick::Ads

// Defined beside the flow, so that attribution below it need not know it.
const Plumwick::Analytics::IIdentifierConsent& Plumwick::Analytics::IIdentifierConsent::Instance() {
    // Built on the first call, which the language makes thread-safe. It holds no state and
    // forwards to the static query.
    static const Plumwick::Ads::IdentifierConsent s_consent;
    return s_consent;
}
