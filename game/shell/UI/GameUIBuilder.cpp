/*
 * Builds the game's screen UI in code from one table that ties each screen identifier to a name
 * and a build function. Registration stores the build functions under addressable keys, and Build
 * then makes one container per row that refers to the same key, so a screen's content is loaded by
 * key and not built along with the container. Build goes from back to front: containers,
 * foreground panel, do-not-sell panel and last the disabler overlay, because later siblings lie
 * over earlier ones.
 */
#include "game/shell/UI/GameUIBuilder.h"

#include <array>
#include <string>

#include "core/UIManager/AssetProvider.h"
#include "core/UIManager/PanelAnimController.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/content/Addressables.h"
#include "engine/log/TypeName.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/FirstAskingPermissionPopupController.h"
#include "game/levels/framework/SettingsAskingPermissionPopupController.h"
#include "game/offers/Popups/FailOfferCountdownPopupController.h"
#include "game/offers/Popups/FailOfferPopupController.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"
#include "game/shell/UI/ForegroundPanelController.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/Layouts/LevelSuccesLayoutController.h"
#include "game/shell/UI/Panels/ComingSoonPanelController.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"
#include "game/shell/UI/Panels/LevelEndCoinRewardPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"
#include "game/shell/UI/Popups/EconomyMigrationPopupController.h"
#include "game/shell/UI/Popups/RateUsPopupController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"
#include "game/shell/UI/Privacy/DoNotSellPanel.h"
#include "game/shell/UI/UIContainer.h"

namespace Plumwick {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using ShellUi::AddImage;
using ShellUi::Centred;
using ShellUi::Stretched;

// Registration, TemplateKey and the containers all form their keys from this prefix and the row's
// name. If one of them differed, a container would ask for a key that was never registered.
constexpr const char* KEY_PREFIX = "UI/Screens/";

const Color BUSY_DIM{0.0f, 0.0f, 0.0f, 0.4f};
const Color BUSY_MARK{1.0f, 1.0f, 1.0f, 0.9f};

// One row of the table. The name is used twice: HomeLayout gives the key UI/Screens/HomeLayout and
// the container object HomeLayoutContainer, so a rename changes both.
struct ScreenTemplate {
    UIControllerID id;
    const char* name;
    Engine::PrefabBuilder build;
};

// A screen that builds its own template says so with a static BuildTemplate(SceneObject&); the
// others get the plain frame of their kind.
template <class T>
concept BuildsOwnTemplate = requires(SceneObject& root) {
    // Only checked for being valid, not run. A BuildTemplate that is misspelt, private or not
    // static makes the concept false, and the screen then gets the plain frame without a compile
    // error.
    T::BuildTemplate(root);
};

// The branch is chosen at compile time, so a controller without BuildTemplate still compiles. The
// local controller pointer is there for the frame function's signature and is not used afterwards.
template <class T>
void BuildLayout(SceneObject& root) {
    if constexpr (BuildsOwnTemplate<T>) {
        T::BuildTemplate(root);
    } else {
        T* controller = nullptr;
        ShellUi::BuildLayoutFrame<T>(root, Engine::DottedName<T>(), controller);
    }
}

// The same choice as for layouts, with the modal frame as the fallback. Panels go through here
// too.
template <class T>
void BuildPopup(SceneObject& root) {
    if constexpr (BuildsOwnTemplate<T>) {
        T::BuildTemplate(root);
    } else {
        T* controller = nullptr;
        ShellUi::BuildModalFrame<T>(root, Engine::DottedName<T>(), controller);
    }
}

// A panel is a popup with a PanelAnimController on its root. The check keeps a template that has
// already added one from getting a second.
template <class T>
void BuildPanel(SceneObject& root) {
    BuildPopup<T>(root);
    if (root.GetComponent<::PanelAnimController>() == nullptr) {
        root.AddComponent<::PanelAnimController>();
    }
}

// A clear full-screen blocker; the busy visuals over it start hidden.
void BuildTaskOverlay(SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    // The canvas pointer starts null and is filled in by this call, so it must come before the
    // children that are attached to the canvas below.
    TaskOverlayController& overlay = KerboStudio::Core::UI::BuildScreenRoot<TaskOverlayController>(
        root, Engine::DottedName<TaskOverlayController>(), canvas);
    overlay.SetDisabler(&AddImage(Stretched("Blocker", *canvas), ShellUi::Colors::CLEAR, true));
    RectTransform& busy = Stretched("BusyVisuals", *canvas);
    Engine::CanvasGroup& group = busy.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    // The group holds the dim and the mark, so one alpha value shows or hides both together. The
    // blocker is a sibling outside the group and is not affected by it.
    group.SetAlpha(0.0f);
    AddImage(busy, BUSY_DIM, false);
    AddImage(Centred("BusyMark", busy.GetTransform(), {160.0f, 160.0f}), BUSY_MARK, false);
    overlay.SetBusyVisualsCanvasGroup(&group);
}

// The table is built on the first call and shared by every later one. Its size is written by hand:
// a row too many fails to compile, but a size larger than the number of rows leaves empty rows
// with a null name, which must not reach the string building below. A new screen therefore needs
// both a row and a new count, and its row goes before TaskOverlay.
const std::array<ScreenTemplate, 22>& ScreenTemplates() {
    static const std::array<ScreenTemplate, 22> s_templates{{
        {UIControllerID::HomeLayout, "HomeLayout",
         [](SceneObject& root) { BuildLayout<HomeLayoutController>(root); }},
        {UIControllerID::GameplayLayout, "GameplayLayout",
         [](SceneObject& root) { BuildLayout<GameplayLayoutController>(root); }},
        {UIControllerID::LevelSuccesLayout, "LevelSuccesLayout",
         [](SceneObject& root) { BuildLayout<LevelSuccesLayoutController>(root); }},
        {UIControllerID::IAPPanel, "IAPPanel",
         [](SceneObject& root) { BuildPanel<IAPPanelController>(root); }},
        {UIControllerID::IngameSettingsPanel, "IngameSettingsPanel",
         [](SceneObject& root) { BuildPanel<IngameSettingsPanelController>(root); }},
        {UIControllerID::MainSettingsPanel, "MainSettingsPanel",
         [](SceneObject& root) { BuildPanel<MainSettingsPanelController>(root); }},
        {UIControllerID::LevelMenuPanel, "LevelMenuPanel",
         [](SceneObject& root) { BuildPanel<LevelMenuPanelController>(root); }},
        {UIControllerID::ComingSoonPanel, "ComingSoonPanel",
         [](SceneObject& root) { BuildPanel<ComingSoonPanelController>(root); }},
        {UIControllerID::DailyGiftPanel, "DailyGiftPanel",
         [](SceneObject& root) { BuildPanel<DailyGiftPanelController>(root); }},
        {UIControllerID::LevelendCoinRewardPanel, "LevelendCoinRewardPanel",
         [](SceneObject& root) { BuildPanel<LevelEndCoinRewardPanelController>(root); }},
        {UIControllerID::RateUsPopup, "RateUsPopup",
         [](SceneObject& root) { BuildPopup<RateUsPopupController>(root); }},
        {UIControllerID::RewardedAdPopup, "RewardedAdPopup",
         [](SceneObject& root) { BuildPopup<RewardedAdPopupController>(root); }},
        {UIControllerID::FirstAskingPermissionPopup, "FirstAskingPermissionPopup",
         [](SceneObject& root) { BuildPopup<FirstAskingPermissionPopupController>(root); }},
        {UIControllerID::SettingsAskingPermissionPopup, "SettingsAskingPermissionPopup",
         [](SceneObject& root) { BuildPopup<SettingsAskingPermissionPopupController>(root); }},
        {UIControllerID::FlashpackOfferPopup, "FlashpackOfferPopup",
         [](SceneObject& root) { BuildPopup<FlashPackOfferPopupController>(root); }},
        {UIControllerID::FailOfferPopup, "FailOfferPopup",
         [](SceneObject& root) { BuildPopup<FailOfferPopupController>(root); }},
        {UIControllerID::FailOfferCountdownPopup, "FailOfferCountdownPopup",
         [](SceneObject& root) { BuildPopup<FailOfferCountdownPopupController>(root); }},
        {UIControllerID::LevelEndOfferPopup, "LevelEndOfferPopup",
         [](SceneObject& root) { BuildPopup<LevelEndOfferPopupController>(root); }},
        {UIControllerID::MilestoneOfferPopup, "MilestoneOfferPopup",
         [](SceneObject& root) { BuildPopup<MilestoneOfferPopupController>(root); }},
        {UIControllerID::DailyGiftRewardChoicePopup, "DailyGiftRewardChoicePopup",
         [](SceneObject& root) { BuildPopup<DailyGiftRewardChoicePopupController>(root); }},
        {UIControllerID::EconomyMigrationPopup, "EconomyMigrationPopup",
         [](SceneObject& root) { BuildPopup<EconomyMigrationPopupController>(root); }},
        {UIControllerID::TaskOverlay, "TaskOverlay", BuildTaskOverlay},
    }};
    return s_templates;
}

}  // namespace

// A linear search that returns the first match: HomeLayout gives UI/Screens/HomeLayout. An
// identifier without a row gives an empty string, so callers can test for that.
std::string GameUIBuilder::TemplateKey(UIControllerID id) {
    for (const ScreenTemplate& screen : ScreenTemplates()) {
        if (screen.id == id) {
            return std::string(KEY_PREFIX) + screen.name;
        }
    }
    return {};
}

// A fresh copy at each call, from HomeLayout first to TaskOverlay last.
std::vector<UIControllerID> GameUIBuilder::ScreenIds() {
    std::vector<UIControllerID> ids;
    for (const ScreenTemplate& screen : ScreenTemplates()) {
        ids.push_back(screen.id);
    }
    return ids;
}

// The existence check makes repeated calls harmless, and content already present under a key wins
// over the template built here.
void GameUIBuilder::RegisterScreenTemplates() {
    for (const ScreenTemplate& screen : ScreenTemplates()) {
        const std::string key = std::string(KEY_PREFIX) + screen.name;
        if (!Engine::Addressables::Exists(key)) {
            Engine::Addressables::RegisterPrefab(key, screen.build);
        }
    }
}

UIManager& GameUIBuilder::Build(Engine::Transform* parent) {
    // Comes first so that every key a container is given below already leads to a template.
    RegisterScreenTemplates();
    // Lives until the function returns, so it spans every object made below.
    Engine::BuildScope scope;
    RectTransform& canvasRect = RectTransform::Create("MasterCanvas", parent);
    SceneObject& canvasObject = canvasRect.GetSceneObject();
    Engine::Canvas& masterCanvas = Engine::OverlayCanvas::AddTo(canvasObject);
    // A scene that already has a current event system keeps it. Otherwise one is made as an object
    // of its own, outside the given parent.
    if (Engine::EventSystem::Current() == nullptr) {
        SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }

    // The containers and the panels hang from this object, while the disabler overlay is its later
    // sibling under the canvas. That is how the overlay covers all of them at once.
    RectTransform& managerRect = Stretched("UIManager", canvasRect.GetTransform());
    UIManager& manager = managerRect.GetSceneObject().AddComponent<UIManager>();
    // In table order, so the task overlay's container comes last and lies over every screen.
    for (const ScreenTemplate& screen : ScreenTemplates()) {
        UIContainer& container = Stretched(std::string(screen.name) + "Container", managerRect.GetTransform())
                                     .GetSceneObject()
                                     .AddComponent<UIContainer>();
        container.SetUIControllerId(screen.id);
        // The source kind and the reference belong together: the string set next is an addressable
        // key, the same one that RegisterScreenTemplates used for this row.
        container.GetAssetProvider().SetAssetSource(
            KerboStudio::Core::UI::AssetProvider<SceneObject>::AssetSource::AddressedContent);
        container.GetAssetProvider().SetAssetReference(std::string(KEY_PREFIX) + screen.name);
    }

    // Made after the containers, so a fade covers every screen, the task overlay included.
    RectTransform& foreground = Stretched("ForegroundPanel", managerRect.GetTransform());
    ForegroundPanelController& foregroundController =
        foreground.GetSceneObject().AddComponent<ForegroundPanelController>();
    // The image is a child object so that it can be switched off while the controller's own object
    // stays active and can still be found to start the next fade.
    RectTransform& foregroundImage = Stretched("Image", foreground.GetTransform());
    foregroundController.foregroundPanel = &AddImage(foregroundImage, Color{0.0f, 0.0f, 0.0f, 1.0f}, true);
    // Starts off, since an opaque black image would hide the screens and take their touches.
    // FadeInOutPanel switches it on itself.
    foregroundImage.GetSceneObject().SetActive(false);

    BuildDoNotSellPanel(managerRect.GetTransform());

    // Last, so it lies over every screen while one loads.
    Engine::Image& overlay =
        AddImage(Stretched("DisablerOverlay", canvasRect.GetTransform()), ShellUi::Colors::CLEAR, true);
    // Handed over before the return, so the manager has both by the time the start-up calls its
    // Init.
    manager.SetMasterCanvas(&masterCanvas);
    manager.SetDisablerOverlayImage(&overlay);
    return manager;
}

}  // namespace Plumwick
