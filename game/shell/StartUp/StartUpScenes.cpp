/*
 * Builds the start-up's two scenes in code: a splash canvas with a title, a progress bar and its
 * controller, and a home scene centred on the service locator. The splash is made at once, while
 * the home scene is registered as a callback that makes its objects when it runs. The options and
 * the splash scene's name travel by copy inside that callback and end up in the GameInitializer,
 * created last. Managers are made as children of the locator's object and wired by hand, so the
 * order of the lines decides what is available to whom.
 */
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
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/Links/LinkSettings.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/GooglePlayAchievementService.h"
#include "game/common/UI/ShellUi.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/IapRunner.h"
#include "game/levels/framework/FeaturePermissionManager.h"
#include "game/levels/framework/FirstLevelAutoOpenManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/offers/FailOfferManager.h"
#include "game/offers/FlashpackOfferManager.h"
#include "game/purchase/IapController.h"
#include "game/shell/Managers/LocalizationStartupApplier.h"
#include "game/shell/Services/MyKerboApiEventController.h"
#include "game/shell/StartUp/CleverTapAnalyticsInitializer.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/StartUp/SplashSceneController.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/RateUs/RateUsManager.h"

namespace Plumwick {
namespace {

// Gives the component an object of its own below the parent instead of adding it to the parent.
// The object is parented first, so the component already has its place in the hierarchy when it is
// added.
template <class T>
T& AddChildComponent(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& child = Engine::SceneObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child.AddComponent<T>();
}

const Engine::Color SPLASH_BACKGROUND{0.08f, 0.09f, 0.16f, 1.0f};
const Engine::Color BAR_TRACK{1.0f, 1.0f, 1.0f, 0.15f};
// Reference units of the splash's 1080 x 1920 canvas, from its middle.
constexpr float SPLASH_CONTENT_WIDTH = 720.0f;
constexpr float TITLE_Y = 120.0f;
constexpr float TITLE_HEIGHT = 200.0f;
constexpr float TITLE_SIZE = 128.0f;
// Y grows upwards: with 960 units from the middle to the bottom edge, -620 puts the bar 340 units
// above that edge. The content width of 720 leaves 180 units free on either side.
constexpr float BAR_Y = -620.0f;
constexpr float BAR_HEIGHT = 24.0f;

Engine::RectTransform& FullScreenRect(const char* name, Engine::Transform* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    rect.StretchOverParent();
    return rect;
}

}  // namespace

// The splash is built on every call, but the home scene keeps its first registration: a second
// call with other options does not replace the ones already captured.
void StartUpScenes::Build(Engine::Scene& splash, const Options& options) {
    BuildSplash(splash);
    if (!Engine::SceneManager::IsRegistered(SplashSceneController::HOME_SCENE_NAME)) {
        // The callback runs after this method has returned, so it must hold its own copies of the
        // name and the options; references to the parameters could dangle by then.
        const std::string splashSceneName = splash.Name();
        Engine::SceneManager::RegisterScene(options.homeSceneBuildIndex,
                                            SplashSceneController::HOME_SCENE_NAME,
                                            [options, splashSceneName](Engine::Scene& home) {
                                                BuildHomeScene(home, options, splashSceneName);
                                            });
    }
}

// The scene parameter is not used: the objects are created without naming a scene, so which one
// they land in is not decided here.
void StartUpScenes::BuildSplash(Engine::Scene&) {
    Engine::RectTransform& canvasRect = Engine::RectTransform::Create("SplashCanvas");
    // Over every screen of the home scene: the start-up opens the home screen, and for a new player
    // the first level, beneath it while it still shows.
    Engine::OverlayCanvas::AddTo(canvasRect.GetSceneObject(), SPLASH_SORTING_ORDER);
    Engine::CanvasGroup& group = canvasRect.GetSceneObject().AddComponent<Engine::CanvasGroup>();

    Engine::RectTransform& background = FullScreenRect("Background", &canvasRect.GetTransform());
    // Not a touch target: the faded splash stays loaded a while, and must not block the screens.
    ShellUi::AddImage(background, SPLASH_BACKGROUND, false);

    // The foreground fades out first; it holds nothing, so the name and the bar show unchanged from
    // the first frame on the splash's own background.
    Engine::RectTransform& foregroundRect = FullScreenRect("Foreground", &canvasRect.GetTransform());
    Engine::Image& foreground =
        ShellUi::AddImage(foregroundRect, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, false);

    ShellUi::AddLabel(ShellUi::Anchored("Title", canvasRect.GetTransform(), {0.5f, 0.5f}, {0.0f, TITLE_Y},
                                        {SPLASH_CONTENT_WIDTH, TITLE_HEIGHT}),
                      LinkSettings::ProductName(), TITLE_SIZE)
        .SetFontStyle(Engine::FontStyle::Bold);

    Engine::RectTransform& track = ShellUi::Anchored("ProgressTrack", canvasRect.GetTransform(), {0.5f, 0.5f},
                                                     {0.0f, BAR_Y}, {SPLASH_CONTENT_WIDTH, BAR_HEIGHT});
    ShellUi::AddRoundedImage(track, BAR_TRACK, false);
    // Pinned to the track's left edge over its full height with no extra size, so the bar starts 0
    // wide and 24 high. A width of 720 would fill the track.
    Engine::RectTransform& barRect = Engine::RectTransform::Create("ProgressBar", &track.GetTransform());
    barRect.SetAnchorMin({0.0f, 0.0f});
    barRect.SetAnchorMax({0.0f, 1.0f});
    barRect.SetSizeDelta({0.0f, 0.0f});
    Engine::Image& bar = ShellUi::AddRoundedImage(barRect, ShellUi::Colors::COIN, false);

    // Added last because its references point to objects built above. They are filled in after
    // AddComponent returns, so they are not yet set while the component is being added.
    SplashSceneController& controller = canvasRect.GetSceneObject().AddComponent<SplashSceneController>();
    controller._progressBarRectTransform = &barRect;
    controller._progressBarImage = &bar;
    controller._foregroundImage = &foreground;
    controller._canvasGroup = &group;
}

// Runs through the callback that Build registers. The order matters: the font map comes before the
// UI that is built further down, and the GameInitializer comes after all the locator fields set
// here are filled. A new service that others need at creation must be placed ahead of them.
void StartUpScenes::BuildHomeScene(Engine::Scene&, const Options& options,
                                   const std::string& splashSceneName) {
    // Texts that take their font from the shared map find the game's one here.
    Engine::SceneObject::Create("FontMapRegistry")
        .AddComponent<KerboStudio::LocalizationExtensions::FontMapRegistry>()
        .sharedFontMap = KerboStudio::LocalizationExtensions::GameFontMap::Create();
    Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
    GameServices& services = servicesObject.AddComponent<GameServices>();
    servicesObject.AddComponent<MyKerboApiEventController>();

    // These three form a chain: the level manager takes the save service, and the first-level
    // manager takes the level manager, so each must exist before the next is wired.
    SaveManagerService& saves = AddChildComponent<SaveManagerService>(servicesObject, "SaveManagerService");
    Levels::LevelManager& levels = AddChildComponent<Levels::LevelManager>(servicesObject, "LevelManager");
    levels.SetSaveManagerService(&saves);
    Levels::FirstLevelAutoOpenManager& firstLevel =
        AddChildComponent<Levels::FirstLevelAutoOpenManager>(servicesObject, "FirstLevelAutoOpenManager");
    firstLevel.SetLevelManager(&levels);

    // The locator is filled field by field. Code that runs while the three objects above are being
    // created cannot yet reach them through it.
    services._saveManagerService = &saves;
    services._levelManager = &levels;
    services._firstLevelAutoOpenManager = &firstLevel;
    services._dataManager = &AddChildComponent<DataManager>(servicesObject, "DataManager");
    services._economyManager = &AddChildComponent<Economy::EconomyManager>(servicesObject, "EconomyManager");
    services._audioManager = &AddChildComponent<AudioManager>(servicesObject, "AudioManager");
    services._audioManager->SetMusicPlaylist(Engine::SoundBank::MUSIC_PLAYLIST);
    services._hapticManager = &AddChildComponent<::HapticManager>(servicesObject, "HapticManager");
    // The UI is built between the services: saves, levels, data, economy, audio and haptics are
    // already in the locator, but notifications, navigation, permissions, purchases and the daily
    // gift are not. Anything that needs those must look them up later than the build.
    services._uiManager = &GameUIBuilder::Build(nullptr);
    services._myNotificationManager =
        &AddChildComponent<Analytics::MyNotificationManager>(servicesObject, "MyNotificationManager");
    // Calling an empty std::function throws std::bad_function_call, so the optional callback is
    // tested first. It gets the manager that was stored just above.
    if (options.notificationTexts) {
        options.notificationTexts(*services._myNotificationManager.Get());
    }
    services.navigationService = &AddChildComponent<NavigationService>(servicesObject, "NavigationService");
    services._featurePermissionManager =
        &AddChildComponent<Plumwick::FeaturePermissionManager>(servicesObject, "FeaturePermissionManager");
    services._IAPRunner = &AddChildComponent<Economy::IapRunner>(servicesObject, "IapRunner");
    services._IAPRunner->SetCatalogItems(options.androidCatalogItems);
    // The IapController instance is looked up when this function is called, not when it is handed
    // over. Moving the shared pointer passes the catalogue on without another reference count
    // change.
    services._IAPRunner->SetPurchaseInitializer(
        [](std::shared_ptr<const Economy::IapRunner::Catalog> catalog) {
            return Kerbo::Purchase::Controller::IapController::Instance().InitializeAsync(std::move(catalog));
        });
    services._dailyGiftService = &AddChildComponent<DailyGiftService>(servicesObject, "DailyGiftService");
    // The step back through GetSceneObject puts the progress controller on the same child object
    // as the achievement service. Neither is stored in a locator field here.
    AddChildComponent<GooglePlayAchievementService>(servicesObject, "AchievementService")
        .GetSceneObject()
        .AddComponent<AchievementProgressController>();
    services._levelSceneSet = Levels::LevelScenes::SceneSet();
    // The references returned by these four calls are dropped: the components are created for
    // their presence in the scene and get no locator field here.
    AddChildComponent<Levels::LevelParametersCalculator>(servicesObject, "LevelParametersCalculator");
    AddChildComponent<RateUsManager>(servicesObject, "RateUsManager");
    AddChildComponent<Offers::FailOfferManager>(servicesObject, "FailOfferManager");
    AddChildComponent<Offers::FlashpackOfferManager>(servicesObject, "FlashpackOfferManager");

    Engine::SceneObject::Create("CleverTapAnalyticsInitializer")
        .AddComponent<CleverTapController::CustomizableScripts::CleverTapAnalyticsInitializer>()
        .cleverTapConfig = CleverTapController::Runtime::CleverTapConfig::FromSettings();

    // The initializer shares one object with the two helpers it points to, so they belong to the
    // same object as their user. The strings below are assigned by copy and do not depend on the
    // options staying alive.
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
