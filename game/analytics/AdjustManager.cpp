/*
 * Starts the attribution SDK and carries the install's attribution into analytics. Init stores
 * three functions in one shared State, configures the SDK, starts a watchdog coroutine and asks
 * for the current attribution unless a saved flag says the work is done. That answer and later
 * change notices both move to the main thread and end in LogAttributionAndSetUserPropertyAsync.
 * This step waits for the device id, then for Firebase, then sends events and user properties and
 * re-fetches remote configuration until it confirms them. The flag and the first network name live
 * in PlayerPrefs, the State only in memory.
 */
#include "game/analytics/AdjustManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "game/analytics/AdjustSdk.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/IIdentifierConsent.h"
#include "game/analytics/LocalAdjustSdk.h"

namespace Plumwick::Analytics {
namespace {

using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::KerboLibs::Utilities::CoroutineManagerExtensions;
using Parameter = FirebaseEventManager::Parameter;

constexpr const char* SCRIPT = "AdjustManager";

// Init fills the three functions together, so they are either all set or, before Init and after a
// reset, all empty.
struct State {
    bool initialized = false;
    bool endFirstSessionDelayCalled = false;
    AdjustManager::SendEventFunction sendEvent;
    AdjustManager::FetchFunction fetchRemoteConfig;
    AdjustManager::UserPropertyFunction isUserPropertySet;
    // A watchdog of an earlier start (before a test reset) stops at its next look.
    int generation = 0;
};

State& GetState() {
    static State state;
    return state;
}

std::string FailureText(const std::exception_ptr& failure) {
    // An exception_ptr cannot be inspected directly, so it is rethrown and caught by type. A
    // thrown object that is no std::exception still yields a text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

void LogFailure(const char* method, const std::exception_ptr& failure) {
    Engine::Log::Error(LogInfo(SCRIPT, method, FailureText(failure)).ToString());
}

// The invariant culture's shortest form: "0.5" on every device.
std::string InvariantNumber(double value) {
    char buffer[64];
    // to_chars writes no terminating null, so the string is built from both ends. A failed
    // conversion gives an empty string.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void LogFirebaseEvent(std::string_view name, std::vector<Parameter> parameters) {
    // With no function stored the event is dropped silently, for example when a reset comes while
    // an attribution step is still waiting.
    if (const auto& send = GetState().sendEvent) {
        send(name, std::move(parameters));
    }
}

Engine::Routine CheckEndFirstSessionDelay(int generation) {
    // Each wait comes before its look, so with 10 steps of 5 s the last look falls at 50 s and the
    // hold ends right after it.
    for (int looks = 0; looks < AdjustManager::WATCHDOG_STEPS; ++looks) {
        co_yield Engine::Wait::Seconds(AdjustManager::WATCHDOG_STEP_SECONDS);
        // The flag alone would not do: a reset sets it back to false. A watchdog started with
        // generation 0 sees 1 after the reset and leaves the new start alone.
        if (GetState().generation != generation || GetState().endFirstSessionDelayCalled) {
            co_return;
        }
    }
    AdjustManager::EndFirstSessionDelay();
}

void AttributionChangedDelegate(const AdjustAttribution& attribution) {
    // The SDK may call from any thread; the step runs on the main thread.
    FirebaseSdk::ContinueOnMainThread([attribution] {
        // Checked when the step runs, not when the SDK called, so a confirmation or reset in
        // between counts. The attribution is captured by copy because the reference may not
        // outlive the SDK's call.
        if (GetState().initialized && !AdjustManager::IsUserPropertySetInClient()) {
            AdjustManager::LogAttributionAndSetUserPropertyAsync(attribution).Forget();
        }
    });
}

// The SDK's device id, or empty when it does not come within the limit (one warning).
Engine::Task<std::string> GetAdidAsync() {
    Engine::TaskCompletionSource<std::string> answered;
    // The completion source is captured by value, so an answer after the time limit does not reach
    // into a finished coroutine frame.
    AdjustSdk::Instance().GetAdid([answered](std::string adid) {
        FirebaseSdk::ContinueOnMainThread(
            [answered, adid = std::move(adid)] { answered.TrySetResult(adid); });
    });
    const Engine::Task<std::string> adid = answered.GetTask();
    if (!adid.IsCompleted()) {
        static_cast<void>(
            co_await Engine::WhenAny({adid, Engine::Delay(AdjustManager::ADID_WAIT_LIMIT_MILLISECONDS)}));
    }
    // The task itself is asked again rather than the WhenAny result, so an id that came together
    // with the limit is still used.
    if (!adid.IsCompleted()) {
        Engine::Log::Warning(std::string(SCRIPT) + " --> the attribution device id did not come within " +
                             std::to_string(AdjustManager::ADID_WAIT_LIMIT_MILLISECONDS) +
                             "ms; the attribution is logged without it");
        co_return std::string();
    }
    co_return co_await adid;
}

Engine::Task<> WaitForFirebaseInitializationAsync(int pollMilliseconds, int limitMilliseconds) {
    int waited = 0;
    // With polls of 200 ms and a limit of 20000 ms this gives up after 100 delays. It then returns
    // normally, so the caller goes on to send its events. The sum counts requested delays, not
    // measured time.
    while (!FirebaseManager::IsInitialized()) {
        if (waited >= limitMilliseconds) {
            Engine::Log::Warning(std::string(SCRIPT) + " --> Firebase initialization timed out after " +
                                 std::to_string(waited) + "ms");
            co_return;
        }
        co_await Engine::Delay(pollMilliseconds);
        waited += pollMilliseconds;
    }
}

Engine::Task<> FetchRemoteConfigValuesAsync() {
    for (int attempt = 0; attempt < AdjustManager::REFETCH_ATTEMPTS; ++attempt) {
        // The delay grows with each attempt: (1 + 2), (2 + 2), (4 + 2) and (8 + 2) give 3, 4, 6
        // and 10 seconds, 23 in all besides the fetches.
        co_await Engine::Delay(((1 << attempt) + 2) * 1000);
        const State& state = GetState();
        // A reset during the delay leaves the functions empty, which ends the loop here.
        if (!state.fetchRemoteConfig || !state.isUserPropertySet) {
            co_return;
        }
        co_await state.fetchRemoteConfig();
        // The function is checked again because the fetch may have suspended long enough for a
        // reset. If no attempt confirms the property, the flag stays unset and the next launch
        // does the attribution step again.
        if (GetState().isUserPropertySet && GetState().isUserPropertySet()) {
            AdjustManager::SetIsUserPropertySetInClient(true);
            co_return;
        }
    }
}

// The arguments are taken by value because they must live in the coroutine frame across its waits.
Engine::Task<> SetUserPropertyAsync(AdjustAttribution attribution, std::string adid, std::string network,
                                    std::string campaign) {
    std::exception_ptr failure;
    try {
        // The prefix takes 6 of the 40 characters, which leaves 34 for the network name.
        LogFirebaseEvent(AdjustManager::Truncate("c_adj_" + network, AdjustManager::MAX_EVENT_NAME_LENGTH),
                         {});
        // Before consent allows it (the watchdog may have ended the hold first), the device id stays
        // on the device and the event goes out without it.
        const bool identifiersAllowed = IIdentifierConsent::Instance().AllowsIdentifiers();
        LogFirebaseEvent("c_adjust_attribution", AdjustManager::GetAttributionParameters(
                                                     attribution, identifiersAllowed ? adid : std::string()));
        IFirebaseAnalyticsSdk& analytics = FirebaseSdk::Analytics();
        analytics.SetUserProperty("user_network",
                                  AdjustManager::Truncate(network, AdjustManager::MAX_USER_PROPERTY_LENGTH));
        analytics.SetUserProperty("user_campaign",
                                  AdjustManager::Truncate(campaign, AdjustManager::MAX_USER_PROPERTY_LENGTH));
        Engine::Log::Info("Adjust attribution logged and user property set! Network name : " + network);
        // Awaited inside the try, so a failing fetch is logged below and leaves the confirmation
        // flag unset.
        co_await FetchRemoteConfigValuesAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogFailure("SetUserPropertyAsync", failure);
    }
}

}  // namespace

void AdjustManager::Init(std::string_view appToken, SendEventFunction sendEvent,
                         FetchFunction fetchRemoteConfig, UserPropertyFunction isUserPropertySet) {
    // Checked before anything is moved, so a refused call leaves the state of an earlier start as
    // it was.
    if (appToken.empty() || !sendEvent || !fetchRemoteConfig || !isUserPropertySet) {
        Engine::Log::Error("AdjustManager must be initialized with all parameters!");
        return;
    }
    State& state = GetState();
    // Stored before the SDK starts, because its callbacks lead to code that uses these functions.
    state.sendEvent = std::move(sendEvent);
    state.fetchRemoteConfig = std::move(fetchRemoteConfig);
    state.isUserPropertySet = std::move(isUserPropertySet);

    AdjustConfig config;
    config.AppToken = std::string(appToken);
    config.Environment = AdjustEnvironment::Production;
    config.AllowSuppressLogLevel = true;
    config.LogLevel = AdjustLogLevel::Info;
    config.SendInBackground = true;
    config.LaunchDeferredDeeplink = true;
    config.PreinstallTracking = true;
    config.AdServices = true;
    config.IdfaReading = true;
    config.SkanAttribution = true;
    // This holds back the first session, so something must call EndFirstSessionDelay. The watchdog
    // started below does it when nothing else has.
    config.FirstSessionDelay = true;
    config.AttributionChanged = AttributionChangedDelegate;
    AdjustSdk::Instance().InitSdk(std::move(config));

    CoroutineManagerExtensions::StartCoroutine(CheckEndFirstSessionDelay(state.generation));

    // Set before the event is raised, so a listener that asks IsInitialized gets true.
    state.initialized = true;
    OnInitialized().Invoke();

    if (!IsUserPropertySetInClient()) {
        // Asks for what the SDK already has; later changes come through
        // AttributionChangedDelegate. An answer of none is dropped inside the step.
        AdjustSdk::Instance().GetAttribution([](std::optional<AdjustAttribution> attribution) {
            FirebaseSdk::ContinueOnMainThread([attribution = std::move(attribution)] {
                LogAttributionAndSetUserPropertyAsync(attribution).Forget();
            });
        });
    }
}

bool AdjustManager::IsInitialized() {
    return GetState().initialized;
}

Engine::Event<>& AdjustManager::OnInitialized() {
    // Created at first use, so listeners can subscribe before Init.
    static Engine::Event<> event;
    return event;
}

Engine::Event<std::string, std::string>& AdjustManager::OnLogAttribution() {
    static Engine::Event<std::string, std::string> event;
    return event;
}

void AdjustManager::EndFirstSessionDelay() {
    AdjustSdk::Instance().EndFirstSessionDelay();
    // Stops the watchdog at its next look, at most one step later.
    GetState().endFirstSessionDelayCalled = true;
    Engine::Log::Info("AdjustManager --> EndFirstSessionDelay()");
}

bool AdjustManager::IsFirstSessionDelayEnded() {
    return GetState().endFirstSessionDelayCalled;
}

std::optional<std::string> AdjustManager::NetworkName() {
    // Tells a name never stored from a stored empty one, which CleanNetworkName can produce from
    // "Installs" alone.
    if (!Engine::PlayerPrefs::HasKey(NETWORK_NAME_KEY)) {
        return std::nullopt;
    }
    return Engine::PlayerPrefs::GetString(NETWORK_NAME_KEY);
}

void AdjustManager::SetNetworkName(std::string_view name) {
    if (!Engine::PlayerPrefs::HasKey(NETWORK_NAME_KEY)) {
        Engine::PlayerPrefs::SetString(NETWORK_NAME_KEY, name);
    }
}

bool AdjustManager::IsUserPropertySetInClient() {
    return Engine::PlayerPrefs::GetInt(IS_USER_PROPERTY_SET_IN_CLIENT_KEY, 0) == 1;
}

void AdjustManager::SetIsUserPropertySetInClient(bool set) {
    Engine::PlayerPrefs::SetInt(IS_USER_PROPERTY_SET_IN_CLIENT_KEY, set ? 1 : 0);
    // Saved at once so that an app closed right after the confirmation does not repeat the step at
    // the next launch.
    static_cast<void>(Engine::PlayerPrefs::Save());
}

std::optional<std::string> AdjustManager::TokenProblem(std::string_view value, size_t length) {
    const bool shaped = value.size() == length && std::all_of(value.begin(), value.end(), [](char c) {
                            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                        });
    if (!shaped) {
        return "must be " + std::to_string(length) + " lower-case letters and digits";
    }
    return std::nullopt;
}

std::string AdjustManager::CleanNetworkName(std::string_view network) {
    std::string cleaned(network);
    constexpr std::string_view INSTALLS = "Installs";
    // The word goes before the spaces do: "Google Ads Installs" becomes "Google Ads " and then
    // "GoogleAds". Text that would spell the word only after its spaces are gone, such as "Inst
    // alls", is kept as "Installs".
    for (size_t at = cleaned.find(INSTALLS); at != std::string::npos; at = cleaned.find(INSTALLS, at)) {
        cleaned.erase(at, INSTALLS.size());
    }
    std::erase(cleaned, ' ');
    return cleaned;
}

std::string AdjustManager::Truncate(std::string_view text, size_t maxCharacters) {
    size_t characters = 0;
    // With a limit of 2, "aéb" (4 bytes) counts a and é, skips the second byte of é, and cuts at
    // b, giving "aé". The cut falls only where a character starts, so none is split.
    for (size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == maxCharacters) {
            return std::string(text.substr(0, at));
        }
    }
    return std::string(text);
}

// The device id is a separate argument so that the caller can pass an empty one. A missing cost
// becomes an empty text, not "0".
std::vector<FirebaseEventManager::Parameter> AdjustManager::GetAttributionParameters(
    const AdjustAttribution& attribution, std::string_view adid) {
    return {
        {"trackerToken", attribution.TrackerToken},
        {"trackerName", attribution.TrackerName},
        {"network", attribution.Network},
        {"campaign", attribution.Campaign},
        {"adgroup", attribution.Adgroup},
        {"creative", attribution.Creative},
        {"clickLabel", attribution.ClickLabel},
        {"adid", adid},
        {"costType", attribution.CostType},
        {"costAmount", attribution.CostAmount ? InvariantNumber(*attribution.CostAmount) : std::string()},
        {"costCurrency", attribution.CostCurrency},
        {"fbInstallReferrer", attribution.FbInstallReferrer},
    };
}

Engine::Task<> AdjustManager::LogAttributionAndSetUserPropertyAsync(
    std::optional<AdjustAttribution> attribution) {
    std::exception_ptr failure;
    try {
        // Without a network nothing is stored or sent, and the flag stays unset, so a later change
        // notice can still do the work.
        if (!attribution || attribution->Network.empty()) {
            co_return;
        }
        std::string network = CleanNetworkName(attribution->Network);
        // Stored before the first wait, so the name is available while the device id and Firebase
        // are still awaited.
        SetNetworkName(network);
        std::string campaign = attribution->Campaign;
        // The waits run one after the other: up to 10 s for the id, then up to 20 s for Firebase.
        std::string adid = co_await GetAdidAsync();
        co_await WaitForFirebaseInitializationAsync(FIREBASE_POLL_MILLISECONDS,
                                                    FIREBASE_WAIT_LIMIT_MILLISECONDS);
        co_await SetUserPropertyAsync(*attribution, std::move(adid), std::move(network), std::move(campaign));
    } catch (...) {
        failure = std::current_exception();
    }
    // Init and the delegate forget the task, so a failure has to end here in the log rather than
    // travel to a caller.
    if (failure) {
        LogFailure("LogAttributionAndSetUserProperty", failure);
    }
}

const Engine::ServiceCallLog& AdjustManager::CallLog() {
    return LocalAdjustSdk::Instance().StandIn().CallLog();
}

void AdjustManager::ResetForTests() {
    // The generation has to survive the wipe: it is read first and put back one higher, which
    // retires watchdogs still waiting.
    const int generation = GetState().generation + 1;
    GetState() = State{};
    GetState().generation = generation;
    OnInitialized().RemoveAllListeners();
    OnLogAttribution().RemoveAllListeners();
    LocalAdjustSdk::Instance().ResetForTests();
}

}  // namespace Plumwick::Analytics
