#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Scene;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Plumwick {

namespace Analytics {
class MyNotificationManager;
}

// The start-up's scene content, built by code: the splash visuals and controller in the first
// scene, and the home scene with the service locator, every manager and the start-up.
class StartUpScenes final {
public:
    static constexpr int DEFAULT_HOME_SCENE_BUILD_INDEX = 3;
    // The splash canvas's sorting order: above the shell's screens and the levels' canvases (the debug
    // console of the test builds stays above it).
    static constexpr int SPLASH_SORTING_ORDER = 900;

    struct Options final {
        std::string attributionAppToken;
        std::string backendGameId;
        // Free in the app's scene list (0 is the splash; tests' own scenes take 1 and 2).
        int homeSceneBuildIndex = DEFAULT_HOME_SCENE_BUILD_INDEX;
        // The purchase runner's catalogue of this platform; none leaves the game without purchases.
        std::shared_ptr<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems>
            androidCatalogItems;
        // Sets the notification manager's texts; none leaves them empty.
        std::function<void(Analytics::MyNotificationManager&)> notificationTexts;
    };

    StartUpScenes() = delete;

    // Adds the splash to `splash` and registers the home scene (once per run) so the splash can
    // load it; the start-up unloads `splash` by its name once the splash has finished.
    static void Build(Engine::Scene& splash, const Options& options);
    // The home scene's objects; what Build registers.
    static void BuildHomeScene(Engine::Scene& home, const Options& options,
                               const std::string& splashSceneName);
    // The splash's objects.
    static void BuildSplash(Engine::Scene& splash);
};

}  // namespace Plumwick
