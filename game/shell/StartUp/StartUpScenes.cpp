#include "game/shell/StartUp/StartUpScenes.h"

#include <memory>
#include <vector>

#include "core/LocalizationExtensions/FontMapRegistry.h"
#include "core/LocalizationExtensions/GameFontMap.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/MyNotificationManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/levels/framework/LevelSceneSet.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/purchase/IapController.h"
#include "game/shell/Managers/LocalizationStartupApplier.h"
#include "game/shell/Services/AchievementProgressController.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/Services/GooglePlayAchievementService.h"
#include "game/shell/Services/MyKerboApiEventController.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/StartUp/SplashSceneController.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/RateUs/RateUsManager.h"

namespace Plumwick {
namespace {

template <class T>
T& AddChildComponent(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& child = Engine::SceneObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child.AddComponent<T>();
}

Engine::RectTransform& FullScreenRect(const char* name, Engine::Transform* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    rect.StretchOverParent();
    return rect;
}

}  // namespace

void StartUpScenes::Build(Engine::Scene& splash, const Options& options) {
    BuildSplash(splash);
    if (!Engine::SceneManager::IsRegistered(SplashSceneController::HOME_SCENE_NAME)) {
        const std::string splashSceneName = splash.Name();
        Engine::SceneManager::RegisterScene(options.homeSceneBuildIndex,
                                            SplashSceneController::HOME_SCENE_NAME,
                                            [options, splashSceneName](Engine::Scene& home) {
                                                BuildHomeScene(home, options, splashSceneName);
                                            });
    }
}

void StartUpScenes::BuildSplash(Engine::Scene&) {
    Engine::RectTransform& canvasRect = Engine::RectTransform::Create("SplashCanvas");
    canvasRect.GetSceneObject().AddComponent<Engine::Canvas>();
    Engine::CanvasGroup& group = canvasRect.GetSceneObject().AddComponent<Engine::CanvasGroup>();

    Engine::RectTransform& background = FullScreenRect("Background", &canvasRect.GetTransform());
    background.GetSceneObject().AddComponent<Engine::Image>().SetColor(
        Engine::Color{0.08f, 0.09f, 0.16f, 1.0f});

    Engine::RectTransform& barRect = Engine::RectTransform::Create("ProgressBar", &canvasRect.GetTransform());
    barRect.SetAnchorMin({0.0f, 0.1f});
    barRect.SetAnchorMax({0.0f, 0.12f});
    barRect.SetSizeDelta({0.0f, 0.0f});
    Engine::Image& bar = barRect.GetSceneObject().AddComponent<Engine::Image>();

    Engine::RectTransform& foregroundRect = FullScreenRect("Foreground", &canvasRect.GetTransform());
    Engine::Image& foreground = foregroundRect.GetSceneObject().AddComponent<Engine::Image>();

    SplashSceneController& controller = canvasRect.GetSceneObject().AddComponent<SplashSceneController>();
    controller._progressBarRectTransform = &barRect;
    controller._progressBarImage = &bar;
    controller._foregroundImage = &foreground;
    controller._canvasGroup = &group;
}

void StartUpScenes::BuildHomeScene(Engine::Scene&, const Options& options,
                                   const std::string& splashSceneName) {
    // Texts that take their font from the shared map find the game's one here.
    Engine::SceneObject::Create("FontMapRegistry")
        .AddComponent<KerboStudio::LocalizationExtensions::FontMapRegistry>()
        .sharedFontMap = KerboStudio::LocalizationExtensions::GameFontMap::Create();
    Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
    GameServices& services = servicesObject.AddComponent<GameServices>();
    servicesObject.AddComponent<MyKerboApiEventController>();

    SaveManagerService& saves = AddChildComponent<SaveManagerService>(servicesObject, "SaveManagerService");
    Levels::LevelManager& levels = AddChildComponent<Levels::LevelManager>(servicesObject, "LevelManager");
    levels.SetSaveManagerService(&saves);
    Levels::FirstLevelAutoOpenManager& firstLevel =
        AddChildComponent<Levels::FirstLevelAutoOpenManager>(servicesObject, "FirstLevelAutoOpenManager");
    firstLevel.SetLevelManager(&levels);

    services._saveManagerService = &saves;
    services._levelManager = &levels;
    services._firstLevelAutoOpenManager = &firstLevel;
    services._dataManager = &AddChildComponent<DataManager>(servicesObject, "DataManager");
    services._economyManager = &AddChildComponent<Economy::EconomyManager>(servicesObject, "EconomyManager");
    services._audioManager = &AddChildComponent<AudioManager>(servicesObject, "AudioManager");
    services._audioManager->SetMusicPlaylist(Engine::SoundBank::MUSIC_PLAYLIST);
    services._hapticManager = &AddChildComponent<::HapticManager>(servicesObject, "HapticManager");
    services._uiManager = &GameUIBuilder::Build(nullptr);
    services._myNotificationManager =
        &AddChildComponent<Analytics::MyNotificationManager>(servicesObject, "MyNotificationManager");
    services.navigationService = &AddChildComponent<NavigationService>(servicesObject, "NavigationService");
    services._featurePermissionManager =
        &AddChildComponent<Plumwick::FeaturePermissionManager>(servicesObject, "FeaturePermissionManager");
    services._IAPRunner = &AddChildComponent<Economy::IapRunner>(servicesObject, "IapRunner");
    services._IAPRunner->SetCatalogItems(options.androidCatalogItems);
    services._IAPRunner->SetPurchaseInitializer(
        [](std::shared_ptr<const Economy::IapRunner::Catalog> catalog) {
            return Kerbo::Purchase::Controller::IapController::Instance().InitializeAsync(std::move(catalog));
        });
    services._dailyGiftService = &AddChildComponent<DailyGiftService>(servicesObject, "DailyGiftService");
    AddChildComponent<GooglePlayAchievementService>(servicesObject, "AchievementService")
        .GetSceneObject()
        .AddComponent<AchievementProgressController>();
    services._levelSceneSet = Levels::LevelScenes::SceneSet();
    AddChildComponent<Levels::LevelParametersCalculator>(servicesObject, "LevelParametersCalculator");
    AddChildComponent<RateUsManager>(servicesObject, "RateUsManager");

    Engine::SceneObject& initializerObject = Engine::SceneObject::Create("GameInitializer");
    GameInitializer& initializer = initializerObject.AddComponent<GameInitializer>();
    initializer._encryptionSettingsProvider =
        &initializerObject
             .AddComponent<KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider>();
    initializer._localizationStartupApplier = &initializerObject.AddComponent<LocalizationStartupApplier>();
    initializer.attributionAppToken = options.attributionAppToken;
    initializer.backendGameId = options.backendGameId;
    initializer.splashSceneName = splashSceneName;
}

}  // namespace Plumwick
