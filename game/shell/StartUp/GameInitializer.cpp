/*
 * Drives the game's start-up as two coroutine chains. Start launches Init, whose inner routine
 * runs its steps strictly in order; partway through, that routine launches InitializeSDKs without
 * awaiting it, so the two overlap from there on. In each chain the inner routine throws and the
 * outer one catches and logs, so a failure ends its own chain only. The static splash signal, made
 * in Awake, holds back the later steps until the splash has finished, and the static level id and
 * number must be set before the level step reads them.
 */
#include "game/shell/StartUp/GameInitializer.h"

#include <climits>
#include <exception>
#include <stdexcept>

#include "backend/api/KerboApi.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"
#include "core/UI/ButtonClickSoundHook.h"
#include "core/Utilities/AttributionSdk.h"
#include "core/Utilities/LogInfo.h"
#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/content/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustIdentifiers.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/FacebookController.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/common/Utilities/GameTime.h"
#include "game/levels/framework/FirstLevelAutoOpenManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/shell/Managers/LocalizationStartupApplier.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"

namespace Plumwick {
namespace {

using KerboStudio::Core::Utilities::LogInfo;
using RemoteConfig = Analytics::FirebaseRemoteConfigManager;

// Turns a missing service or reference into an exception carrying its name. Thrown inside a
// start-up routine, it skips all remaining steps there and ends up in the logged error line.
template <class T>
T& Required(T* target, const char* name) {
    if (target == nullptr) {
        throw std::runtime_error(std::string(name) + " is not available");
    }
    return *target;
}

// An exception_ptr can't be inspected directly, so it is thrown again to get at its text. The
// pointer must not be null; both callers test it first.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// Clears the static state alone; the tasks kept in an existing GameInitializer are untouched and
// go on.
void GameInitializer::ResetForTests() {
    s_splashSceneTCS.reset();
    s_levelIdToStartWith.clear();
    s_levelNoToStartWith.reset();
    ButtonClickSoundHook::Unbind();
}

void GameInitializer::Awake() {
    // Replaces any signal left by an earlier initializer, so this start-up waits for a fresh one.
    // It has to exist before the splash routine ends: that routine looks for it once, and with
    // none there its result would be lost.
    s_splashSceneTCS.emplace();
    // Core's buttons know no game type: their click sound goes out as the shell's sound cue.
    ButtonClickSoundHook::Bind([] {
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    });
}

void GameInitializer::Start() {
    _initTask = Init();
}

Engine::Task<> GameInitializer::Init() {
    Engine::Ref<GameInitializer> self(this);
    std::exception_ptr failure;
    try {
        // A throw leaves the earlier steps done and the later ones undone. If the UI manager is
        // missing, for example, the music already plays, but no level opens, no SDK starts and the
        // splash scene is not unloaded.
        co_await RunStartUpAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Log::Error(LogInfo("GameInitializer", "Init", ErrorText(failure)).ToString());
    }
}

Engine::Task<> GameInitializer::RunStartUpAsync() {
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Application::SetNeverSleep(true);
    // The range includes negative numbers, and the cast wraps them modulo 2^32: -1 becomes seed
    // 4294967295.
    Engine::Random::InitState(static_cast<uint32_t>(Engine::Random::Range(INT_MIN, INT_MAX)));

    // Comes before the services start, so whatever they do with the encryption settings finds them
    // ready.
    Required(_encryptionSettingsProvider.Get(), "EncryptionSettingsProvider").Init();

    GameServices& services = Required(GameServices::Instance(), "GameServices");
    // The two run side by side, and the next step waits for both. The localization applier below
    // relies on localization being initialized.
    co_await Engine::WhenAll({Engine::Localization::InitializeAsync(), services.InitializeAsync()});

    co_await Required(_localizationStartupApplier.Get(), "LocalizationStartupApplier").InitAsync();
    // The language is known now: the home screen's texts are drawn ahead, in the frames it loads in.
    HomeLayoutController::PrewarmLocalizedGlyphs();

    AudioManager::StartPlaylist(Required(services.AudioManager(), "AudioManager").MusicPlaylist());

    // The manager and the controller it delivers are checked separately, since the awaited pointer
    // can be null too.
    HomeLayoutController* home = co_await Required(services.UIManager(), "UIManager").HomeLayoutController();
    co_await Required(home, "HomeLayoutController").SetActivationStateAsync(true);

    bool levelBeyondTheOrder = false;
    if (s_levelNoToStartWith) {
        Levels::LevelManager& levels = Required(services.LevelManager(), "LevelManager");
        // The result is not used; the call comes first so that the current order is settled before
        // its length and ids are read.
        levels.CurrentLevelSupplier();
        const int32_t total = levels.TotalLevelCount();
        // With 40 levels in the order, number 41 logs the error and quits with code 2, while 40 is
        // the last one accepted.
        if (*s_levelNoToStartWith > total) {
            Engine::Log::Error("[GameInitializer] There is no level " +
                               std::to_string(*s_levelNoToStartWith) + ": the current order has " +
                               std::to_string(total) + " levels");
            // Quit returns and this routine carries on, so the flag is what keeps both branches
            // below from opening a level.
            levelBeyondTheOrder = true;
            Engine::Application::Quit(2);
        } else {
            // The number wins over a level id set beforehand, which is overwritten here.
            s_levelIdToStartWith = levels.GetLevelID(*s_levelNoToStartWith);
        }
    }
    if (levelBeyondTheOrder) {
        // Nothing opens; the run ends at the end of this frame.
    } else if (s_levelIdToStartWith.empty()) {
        co_await Required(services.FirstLevelAutoOpenManager(), "FirstLevelAutoOpenManager")
            .CheckForFirstLevelAutoOpenAsync();
    } else {
        co_await Required(services.LevelManager(), "LevelManager").StartLevelAsync(s_levelIdToStartWith);
    }

    // The SDKs start in a frame of their own, not in the one that first draws the home screen.
    co_await Engine::NextFrame();
    // Kept in a member and not awaited: this chain waits for the consent flow, and awaiting it
    // here would hold up the splash unload and the initial coins for as long.
    _sdkTask = InitializeSDKs();

    // A splash that has already finished lets this pass at once. There is no time limit, so the
    // splash routine has to set the signal even when it fails.
    if (s_splashSceneTCS) {
        co_await s_splashSceneTCS->GetTask();
    }
    // Must come before the initial coins, whose amount uses a fallback value if the configuration
    // isn't there in time.
    co_await WaitForRemoteConfigReadyAsync(REMOTE_CONFIG_TIMEOUT_SECONDS);
    co_await UnloadSplashSceneAsync();

    SaveManagerService& saves = Required(services.SaveManagerService(), "SaveManagerService");
    // The local shared_ptr keeps the wallet alive while the call below is suspended.
    const std::shared_ptr<Economy::WalletSaveData> wallet = saves.GetWalletSaveData();
    co_await Required(wallet.get(), "WalletSaveData").ApplyInitialCoinIfNeededAsync();

    const int32_t coins = co_await Required(services.DataManager(), "DataManager").GetCoinCountAsync();
    Engine::Log::Info("[EconomyMigration] Initial coin flow completed. Final coin count: " +
                      std::to_string(coins));

    // Placed after the splash unload, so that assets only the splash used can be released as well.
    co_await Engine::Resources::UnloadUnusedAssetsAsync();
}

Engine::Task<> GameInitializer::InitializeSDKs() {
    Engine::Ref<GameInitializer> self(this);
    std::exception_ptr failure;
    try {
        // A throw here skips the SDKs still to come: if analytics fails, then consent, ads,
        // backend and social SDK are not started. The main start-up goes on, as it does not await
        // this task.
        co_await RunSdksAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Log::Error(LogInfo("GameInitializer", "InitializeSDKs", ErrorText(failure)).ToString());
    }
}

Engine::Task<> GameInitializer::RunSdksAsync() {
    // Copied: the routine may outlive a change of the hooks.
    const Sdks hooks = sdks;
    // The backend layer asks the attribution SDK for its ids through this.
    Kerbo::Utils::AttributionSdk::Set(std::make_shared<Analytics::AdjustIdentifiers>());
    if (hooks.startAttribution) {
        hooks.startAttribution(attributionAppToken);
    } else {
        // The manager reaches event sending, configuration fetching and the user-property check
        // through these callables. They capture nothing, so they stay valid even if called after
        // this object has gone.
        Analytics::AdjustManager::Init(
            attributionAppToken,
            [](std::string_view name, std::vector<Analytics::FirebaseEventManager::Parameter> parameters) {
                Analytics::FirebaseEventManager::SendEvent(name, std::move(parameters));
            },
            [] { return RemoteConfig::FetchDataAsync(); },
            [] { return Shell::FRCController::IsUserPropertySet().Value(); });
    }

    if (hooks.initializeAnalytics) {
        co_await hooks.initializeAnalytics();
    } else {
        co_await Analytics::FirebaseManager::InitAsync();
    }

    Engine::TaskCompletionSource<bool> consent;
    // Takes the signal and the hooks by value, because the consent flow may call it long after
    // this point; copies of the signal complete the same task. Ads are started before the signal
    // is set, so the backend and the social SDK come after them.
    const auto onConsentFlowFinished = [consent, hooks]() {
        if (hooks.initializeAds) {
            hooks.initializeAds();
        } else {
            Ads::MyAdManager::Init();
        }
        consent.TrySetResult(true);
    };
    if (hooks.initializeConsent) {
        hooks.initializeConsent(onConsentFlowFinished);
    } else {
        Ads::KerboGdprManager::Instance().Init(onConsentFlowFinished);
    }
    // Passes at once if the flow has already called back. Otherwise the rest waits without a
    // limit, and the delay below counts from the end of consent, not from the start of the SDKs.
    co_await consent.GetTask();

    co_await GameTime::WaitSecondsAsync(SDK_BACKEND_DELAY_SECONDS);

    if (hooks.initializeBackend) {
        hooks.initializeBackend(backendGameId);
    } else {
        Kerbo::Api::KerboApi::Init(backendGameId);
    }
    if (hooks.initializeSocialSdk) {
        hooks.initializeSocialSdk();
    } else {
        Analytics::FacebookController::Instance().InitializeFacebookSdk();
    }
}

Engine::Task<> GameInitializer::WaitForRemoteConfigReadyAsync(float timeoutSeconds) {
    if (RemoteConfig::IsInitialized()) {
        co_return;
    }
    Engine::TaskCompletionSource<bool> ready;
    // Ends with this wait, whichever way it ends.
    const Engine::Subscription initialized =
        RemoteConfig::OnInitialized().Listen([ready]() { ready.TrySetResult(true); });
    // Checked again now that the listener is in place: an initialization that fell between the
    // first check and the subscription would otherwise go unnoticed until the timeout.
    if (RemoteConfig::IsInitialized()) {
        co_return;
    }
    // Held in a variable so it can be asked afterwards which side ended the wait; the result of
    // WhenAny is discarded.
    Engine::Task<bool> readyTask = ready.GetTask();
    static_cast<void>(
        co_await Engine::WhenAny({readyTask, GameTime::WaitSecondsAsync(timeoutSeconds, true)}));
    // With a limit of 10 s, a configuration ready after 4 s ends the wait there without a warning.
    // One that would need 12 s gives the warning at 10 s, and the start-up goes on regardless.
    if (!readyTask.IsCompleted()) {
        Engine::Log::Warning(
            "[InitialCoin] Remote Config was not initialized before timeout. Initial coin will use fallback "
            "value.");
    }
}

Engine::Task<> GameInitializer::UnloadSplashSceneAsync() {
    Engine::Scene* splash = Engine::SceneManager::GetSceneByName(splashSceneName);
    // Logged and not thrown, because an exception would end the start-up before the initial coins
    // are applied.
    if (splash == nullptr) {
        Engine::Log::Error("GameManager.Init() --> Couldn't unload Splash scene!");
        co_return;
    }
    co_await Engine::SceneManager::UnloadSceneAsync(*splash);
}

}  // namespace Plumwick
