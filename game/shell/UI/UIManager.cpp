/*
 * Ties the game's concrete screen controllers to their identifiers and hands them out as tasks.
 * InitializeUIControllerInfoDict fills the table with one entry per controller type, and the
 * accessors ask GetUIAsync for a controller by that same type, so a new screen needs both an entry
 * and an accessor here. Some screens have a second accessor that yields a base class or interface
 * pointer, for callers that should not depend on the concrete controller. The foreground panel
 * stands apart: it is looked up among the child objects in Awake and returned directly, without a
 * task.
 */
#include "game/common/UI/UIManager.h"

#include <typeindex>

#include "engine/scene/SceneObject.h"
#include "game/common/UI/IDailyGiftPanel.h"
#include "game/common/UI/IGameplayLayout.h"
#include "game/common/UI/ILevelEndCoinRewardPanel.h"
#include "game/common/UI/ILevelSuccesLayout.h"
#include "game/common/UI/TaskOverlayController.h"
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

namespace Plumwick {

::ForegroundPanelController* UIManager::ForegroundPanelController() const {
    // Returns the reference kept by Awake, with no search and no waiting. Until Awake has run,
    // nothing here has filled it.
    return _foregroundPanelController.Get();
}

void UIManager::Awake() {
    // The leading :: is needed: inside this class the plain name means the accessor above, and the
    // type lives in the global namespace, unlike the Plumwick controllers below. The search is
    // done once, so a panel added under this object later is not picked up.
    _foregroundPanelController = GetSceneObject().GetComponentInChildren<::ForegroundPanelController>(false);
}

void UIManager::InitializeUIControllerInfoDict() {
    // Cleared first, so a repeated call builds the table afresh instead of adding to old entries.
    UIControllerInfoDict.clear();
    // The Plumwick:: prefix is required in these lines and in the accessor bodies: inside
    // UIManager the bare name HomeLayoutController finds the member function of that name, which
    // cannot serve as a type argument.
    Register<Plumwick::HomeLayoutController>(UIControllerID::HomeLayout);
    Register<Plumwick::GameplayLayoutController>(UIControllerID::GameplayLayout);
    Register<Plumwick::LevelSuccesLayoutController>(UIControllerID::LevelSuccesLayout);
    Register<Plumwick::IAPPanelController>(UIControllerID::IAPPanel);
    Register<Plumwick::IngameSettingsPanelController>(UIControllerID::IngameSettingsPanel);
    Register<Plumwick::MainSettingsPanelController>(UIControllerID::MainSettingsPanel);
    Register<Plumwick::LevelMenuPanelController>(UIControllerID::LevelMenuPanel);
    Register<Plumwick::ComingSoonPanelController>(UIControllerID::ComingSoonPanel);
    Register<Plumwick::DailyGiftPanelController>(UIControllerID::DailyGiftPanel);
    // The identifier is spelled Levelend, with a small e, while the controller and its accessors
    // use LevelEnd.
    Register<Plumwick::LevelEndCoinRewardPanelController>(UIControllerID::LevelendCoinRewardPanel);
    Register<Plumwick::RateUsPopupController>(UIControllerID::RateUsPopup);
    Register<Plumwick::RewardedAdPopupController>(UIControllerID::RewardedAdPopup);
    // The two permission popups are separate types under separate identifiers, so neither entry
    // can stand in for the other.
    Register<Plumwick::FirstAskingPermissionPopupController>(UIControllerID::FirstAskingPermissionPopup);
    Register<Plumwick::SettingsAskingPermissionPopupController>(
        UIControllerID::SettingsAskingPermissionPopup);
    Register<Plumwick::FlashPackOfferPopupController>(UIControllerID::FlashpackOfferPopup);
    Register<Plumwick::FailOfferPopupController>(UIControllerID::FailOfferPopup);
    // The countdown form of the fail offer has its own type and identifier beside the plain one,
    // and so its own accessor.
    Register<Plumwick::FailOfferCountdownPopupController>(UIControllerID::FailOfferCountdownPopup);
    Register<Plumwick::LevelEndOfferPopupController>(UIControllerID::LevelEndOfferPopup);
    Register<Plumwick::MilestoneOfferPopupController>(UIControllerID::MilestoneOfferPopup);
    Register<Plumwick::DailyGiftRewardChoicePopupController>(UIControllerID::DailyGiftRewardChoicePopup);
    Register<Plumwick::EconomyMigrationPopupController>(UIControllerID::EconomyMigrationPopup);
    Register<Plumwick::TaskOverlayController>(UIControllerID::TaskOverlay);
}

// This accessor and those like it return GetUIAsync's task as it is, without awaiting it. The
// caller awaits the task to get the controller pointer, and the type argument alone selects the
// screen, so it must be one registered above.
Engine::Task<Plumwick::HomeLayoutController*> UIManager::HomeLayoutController() {
    return GetUIAsync<Plumwick::HomeLayoutController>();
}

Engine::Task<Plumwick::GameplayLayoutController*> UIManager::GameplayLayoutController() {
    return GetUIAsync<Plumwick::GameplayLayoutController>();
}

Engine::Task<Plumwick::LevelSuccesLayoutController*> UIManager::LevelSuccesLayoutController() {
    return GetUIAsync<Plumwick::LevelSuccesLayoutController>();
}

Engine::Task<Plumwick::IAPPanelController*> UIManager::IAPPanelController() {
    return GetUIAsync<Plumwick::IAPPanelController>();
}

Engine::Task<Plumwick::IngameSettingsPanelController*> UIManager::IngameSettingsPanelController() {
    return GetUIAsync<Plumwick::IngameSettingsPanelController>();
}

Engine::Task<Plumwick::MainSettingsPanelController*> UIManager::MainSettingsPanelController() {
    return GetUIAsync<Plumwick::MainSettingsPanelController>();
}

Engine::Task<Plumwick::LevelMenuPanelController*> UIManager::LevelMenuPanelController() {
    return GetUIAsync<Plumwick::LevelMenuPanelController>();
}

Engine::Task<Plumwick::ComingSoonPanelController*> UIManager::ComingSoonPanelController() {
    return GetUIAsync<Plumwick::ComingSoonPanelController>();
}

Engine::Task<Plumwick::DailyGiftPanelController*> UIManager::DailyGiftPanelController() {
    return GetUIAsync<Plumwick::DailyGiftPanelController>();
}

// Yields the concrete panel; LevelEndCoinRewardPanel() further down asks for the same controller
// through its interface.
Engine::Task<Plumwick::LevelEndCoinRewardPanelController*> UIManager::LevelEndCoinRewardPanelController() {
    return GetUIAsync<Plumwick::LevelEndCoinRewardPanelController>();
}

Engine::Task<Plumwick::RateUsPopupController*> UIManager::RateUsPopupController() {
    return GetUIAsync<Plumwick::RateUsPopupController>();
}

Engine::Task<Plumwick::RewardedAdPopupController*> UIManager::RewardedAdPopupController() {
    return GetUIAsync<Plumwick::RewardedAdPopupController>();
}

Engine::Task<Plumwick::FirstAskingPermissionPopupController*>
UIManager::FirstAskingPermissionPopupController() {
    return GetUIAsync<Plumwick::FirstAskingPermissionPopupController>();
}

Engine::Task<Plumwick::SettingsAskingPermissionPopupController*>
UIManager::SettingsAskingPermissionPopupController() {
    return GetUIAsync<Plumwick::SettingsAskingPermissionPopupController>();
}

// The accessor writes Flashpack and the type FlashPack, so a search for one spelling misses the
// other.
Engine::Task<Plumwick::FlashPackOfferPopupController*> UIManager::FlashpackOfferPopupController() {
    return GetUIAsync<Plumwick::FlashPackOfferPopupController>();
}

Engine::Task<Plumwick::FailOfferPopupController*> UIManager::FailOfferPopupController() {
    return GetUIAsync<Plumwick::FailOfferPopupController>();
}

Engine::Task<Plumwick::FailOfferCountdownPopupController*> UIManager::FailOfferCountdownPopupController() {
    return GetUIAsync<Plumwick::FailOfferCountdownPopupController>();
}

Engine::Task<Plumwick::LevelEndOfferPopupController*> UIManager::LevelEndOfferPopupController() {
    return GetUIAsync<Plumwick::LevelEndOfferPopupController>();
}

Engine::Task<Plumwick::MilestoneOfferPopupController*> UIManager::MilestoneOfferPopupController() {
    return GetUIAsync<Plumwick::MilestoneOfferPopupController>();
}

Engine::Task<Plumwick::DailyGiftRewardChoicePopupController*>
UIManager::DailyGiftRewardChoicePopupController() {
    return GetUIAsync<Plumwick::DailyGiftRewardChoicePopupController>();
}

Engine::Task<Plumwick::EconomyMigrationPopupController*> UIManager::EconomyMigrationPopupController() {
    return GetUIAsync<Plumwick::EconomyMigrationPopupController>();
}

Engine::Task<Plumwick::TaskOverlayController*> UIManager::TaskOverlayController() {
    return GetUIAsync<Plumwick::TaskOverlayController>();
}

// From here on the accessors pass two types: the first names the registered controller, as above,
// and the second is the pointer type the task yields. Callers of these see only the base class or
// interface.
Engine::Task<KerboStudio::Core::UI::LayoutControllerBase*> UIManager::HomeLayout() {
    return GetUIAsync<Plumwick::HomeLayoutController, KerboStudio::Core::UI::LayoutControllerBase>();
}

// For example, GameplayLayout() yields an IGameplayLayout*, while GameplayLayoutController()
// yields the concrete type; both name the same controller to GetUIAsync.
Engine::Task<IGameplayLayout*> UIManager::GameplayLayout() {
    return GetUIAsync<Plumwick::GameplayLayoutController, IGameplayLayout>();
}

Engine::Task<ILevelSuccesLayout*> UIManager::LevelSuccesLayout() {
    return GetUIAsync<Plumwick::LevelSuccesLayoutController, ILevelSuccesLayout>();
}

// This panel has no interface of its own here, so it is exposed as the general panel base, as
// HomeLayout() exposes the layout base.
Engine::Task<KerboStudio::Core::UI::PanelControllerBase*> UIManager::ComingSoonPanel() {
    return GetUIAsync<Plumwick::ComingSoonPanelController, KerboStudio::Core::UI::PanelControllerBase>();
}

Engine::Task<IDailyGiftPanel*> UIManager::DailyGiftPanel() {
    return GetUIAsync<Plumwick::DailyGiftPanelController, IDailyGiftPanel>();
}

Engine::Task<ILevelEndCoinRewardPanel*> UIManager::LevelEndCoinRewardPanel() {
    return GetUIAsync<Plumwick::LevelEndCoinRewardPanelController, ILevelEndCoinRewardPanel>();
}

Engine::Task<> UIManager::OpenFullShopAsync() {
    // Forwards to a static function of the panel class, so no panel is requested through
    // GetUIAsync at this point. The returned task carries no value, only completion.
    return Plumwick::IAPPanelController::OpenFullShopAsync();
}

}  // namespace Plumwick
