#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::Core::Utilities::Encryption {
class EncryptionSettingsProvider;
}

namespace Plumwick {

class LocalizationStartupApplier;

// The start-up proper, run when the home scene starts: services, language, music, home screen, the
// first level for a new player, the outside SDKs in the background, then (after the splash) the
// wait for remote configuration, the splash unload and the initial coins.
class GameInitializer final : public Engine::Component {
public:
    // The outside SDKs as the start-up drives them; an empty operation calls the build's own
    // (AdjustManager, FirebaseManager, KerboGdprManager, MyAdManager, KerboApi, FacebookController).
    struct Sdks final {
        std::function<void(const std::string& appToken)> startAttribution;
        std::function<Engine::Task<>()> initializeAnalytics;
        std::function<void(std::function<void()> onConsentFlowFinished)> initializeConsent;
        std::function<void()> initializeAds;
        std::function<void(const std::string& gameId)> initializeBackend;
        std::function<void()> initializeSocialSdk;
    };

    static constexpr float REMOTE_CONFIG_TIMEOUT_SECONDS = 10.0f;
    static constexpr double SDK_BACKEND_DELAY_SECONDS = 2.0;
    static constexpr const char* DEFAULT_SPLASH_SCENE_NAME = "SplashScene";

    // Designer references.
    Engine::Ref<LocalizationStartupApplier> _localizationStartupApplier;
    Engine::Ref<KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider>
        _encryptionSettingsProvider;
    // Build settings.
    std::string attributionAppToken;
    std::string backendGameId;
    std::string splashSceneName = DEFAULT_SPLASH_SCENE_NAME;
    Sdks sdks;

    // The shared splash-finished signal; made when a GameInitializer is created, none before.
    static std::optional<Engine::TaskCompletionSource<bool>>& SplashSceneTCS() { return s_splashSceneTCS; }
    // A level id start-up opens instead of the first-level rule; empty: the rule.
    static std::string& LevelIdToStartWith() { return s_levelIdToStartWith; }
    // A level number of the current order (the command line's --level N); start-up maps it to its
    // id once the order is known. A number beyond the order ends the run with exit code 2.
    static std::optional<int32_t>& LevelNoToStartWith() { return s_levelNoToStartWith; }
    // Tests: forgets the signal, the level id and the click-sound binding.
    static void ResetForTests();

    // The start-up; started by Start. Its errors end it with one LogInfo error line; never faults.
    Engine::Task<> Init();
    // The SDK start-up; errors are logged the same way. Its first part runs before it returns.
    Engine::Task<> InitializeSDKs();
    Engine::Task<> WaitForRemoteConfigReadyAsync(float timeoutSeconds);
    Engine::Task<> UnloadSplashSceneAsync();

    // The start-up and the SDK start-up once started; none before.
    const std::optional<Engine::Task<>>& InitTask() const { return _initTask; }
    const std::optional<Engine::Task<>>& SdkTask() const { return _sdkTask; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task<> RunStartUpAsync();
    Engine::Task<> RunSdksAsync();

    std::optional<Engine::Task<>> _initTask;
    std::optional<Engine::Task<>> _sdkTask;

    static inline std::optional<Engine::TaskCompletionSource<bool>> s_splashSceneTCS;
    static inline std::string s_levelIdToStartWith;
    static inline std::optional<int32_t> s_levelNoToStartWith;
};

}  // namespace Plumwick
