#pragma once

#include "core/UIManager/UIManagerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/UIControllerID.h"

class ForegroundPanelController;

namespace KerboStudio::Core::UI {
class LayoutControllerBase;
class PanelControllerBase;
}  // namespace KerboStudio::Core::UI

namespace Plumwick {

class IDailyGiftPanel;
class IGameplayLayout;
class ILevelEndCoinRewardPanel;
class ILevelSuccesLayout;

// The screens are only named here; whoever opens one includes its controller.
class ComingSoonPanelController;
class DailyGiftPanelController;
class DailyGiftRewardChoicePopupController;
class EconomyMigrationPopupController;
class FailOfferCountdownPopupController;
class FailOfferPopupController;
class FirstAskingPermissionPopupController;
class FlashPackOfferPopupController;
class GameplayLayoutController;
class HomeLayoutController;
class IAPPanelController;
class IngameSettingsPanelController;
class LevelEndCoinRewardPanelController;
class LevelEndOfferPopupController;
class LevelMenuPanelController;
class LevelSuccesLayoutController;
class MainSettingsPanelController;
class MilestoneOfferPopupController;
class RateUsPopupController;
class RewardedAdPopupController;
class SettingsAskingPermissionPopupController;
class TaskOverlayController;

// The game's one UI manager. Each screen is loaded from the container with its identifier on its
// first request; later requests return the same controller at once.
class UIManager final : public KerboStudio::Core::UI::UIManagerBase<UIControllerID> {
public:
    UIManager() = default;
    UIManager(const UIManager&) = default;

    Engine::Task<Plumwick::HomeLayoutController*> HomeLayoutController();
    Engine::Task<Plumwick::GameplayLayoutController*> GameplayLayoutController();
    Engine::Task<Plumwick::LevelSuccesLayoutController*> LevelSuccesLayoutController();
    Engine::Task<Plumwick::IAPPanelController*> IAPPanelController();
    Engine::Task<Plumwick::IngameSettingsPanelController*> IngameSettingsPanelController();
    Engine::Task<Plumwick::MainSettingsPanelController*> MainSettingsPanelController();
    Engine::Task<Plumwick::LevelMenuPanelController*> LevelMenuPanelController();
    Engine::Task<Plumwick::ComingSoonPanelController*> ComingSoonPanelController();
    Engine::Task<Plumwick::DailyGiftPanelController*> DailyGiftPanelController();
    Engine::Task<Plumwick::LevelEndCoinRewardPanelController*> LevelEndCoinRewardPanelController();
    Engine::Task<Plumwick::RateUsPopupController*> RateUsPopupController();
    Engine::Task<Plumwick::RewardedAdPopupController*> RewardedAdPopupController();
    Engine::Task<Plumwick::FirstAskingPermissionPopupController*> FirstAskingPermissionPopupController();
    Engine::Task<Plumwick::SettingsAskingPermissionPopupController*>
    SettingsAskingPermissionPopupController();
    Engine::Task<Plumwick::FlashPackOfferPopupController*> FlashpackOfferPopupController();
    Engine::Task<Plumwick::FailOfferPopupController*> FailOfferPopupController();
    Engine::Task<Plumwick::FailOfferCountdownPopupController*> FailOfferCountdownPopupController();
    Engine::Task<Plumwick::LevelEndOfferPopupController*> LevelEndOfferPopupController();
    Engine::Task<Plumwick::MilestoneOfferPopupController*> MilestoneOfferPopupController();
    Engine::Task<Plumwick::DailyGiftRewardChoicePopupController*> DailyGiftRewardChoicePopupController();
    Engine::Task<Plumwick::EconomyMigrationPopupController*> EconomyMigrationPopupController();
    Engine::Task<Plumwick::TaskOverlayController*> TaskOverlayController();

    // The same screens as the folders below the shell see them (game/common/UI/I*.h); each is the
    // very load its typed accessor above starts.
    Engine::Task<KerboStudio::Core::UI::LayoutControllerBase*> HomeLayout();
    Engine::Task<IGameplayLayout*> GameplayLayout();
    Engine::Task<ILevelSuccesLayout*> LevelSuccesLayout();
    Engine::Task<KerboStudio::Core::UI::PanelControllerBase*> ComingSoonPanel();
    Engine::Task<IDailyGiftPanel*> DailyGiftPanel();
    Engine::Task<ILevelEndCoinRewardPanel*> LevelEndCoinRewardPanel();

    // IAPPanelController::OpenFullShopAsync, for the coin counter and the remove-ads button.
    static Engine::Task<> OpenFullShopAsync();

    // The controller of T when it has been made; null otherwise. Never loads a screen.
    template <class T>
    T* GetUIIfInstantiated() const {
        const auto entry = UIControllerInfoDict.find(typeid(T));
        if (entry == UIControllerInfoDict.end()) {
            return nullptr;
        }
        return dynamic_cast<T*>(entry->second.UIControllerController.Get());
    }

    // The controller with that identifier when it has been made; null otherwise. Never loads a screen.
    const KerboStudio::Core::UI::UIControllerBase* GetUIIfInstantiated(UIControllerID id) const {
        for (const auto& [type, info] : UIControllerInfoDict) {
            if (info.UIControllerId == id) {
                return info.UIControllerController.Get();
            }
        }
        return nullptr;
    }

    ::ForegroundPanelController* ForegroundPanelController() const;

protected:
    void Awake() override;
    void InitializeUIControllerInfoDict() override;

private:
    template <class T>
    void Register(UIControllerID id) {
        UIControllerInfo info;
        info.UIControllerId = id;
        UIControllerInfoDict[typeid(T)] = info;
    }

    Engine::Ref<::ForegroundPanelController> _foregroundPanelController;
};

}  // namespace Plumwick
