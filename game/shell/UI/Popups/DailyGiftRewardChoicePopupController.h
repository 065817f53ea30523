#pragma once

#include <cstdint>
#include <functional>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The choice of a daily-gift reward: the day's plain amount, or the multiplied one after a
// rewarded advertisement. Each choice's callback runs at most once per showing; the back key does
// nothing while it is up.
class DailyGiftRewardChoicePopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    // Buttons
    Engine::Ref<Engine::Button> rewardedButton;
    Engine::Ref<Engine::Button> normalButton;
    // Texts
    Engine::Ref<Engine::UIText> rewardedAmountText;
    Engine::Ref<Engine::UIText> normalAmountText;

    DailyGiftRewardChoicePopupController() = default;
    DailyGiftRewardChoicePopupController(const DailyGiftRewardChoicePopupController&) = default;

    // Shows without waiting; a failed display is logged.
    void Show(int32_t normalAmount, int32_t rewardedAmount, std::function<void()> onNormalSelected,
              std::function<void()> onRewardedSelected);
    void Hide();
    void SetButtonsInteractable(bool interactable);
    void ClearCallbacks();
    void OnNormalClicked();
    void OnRewardedClicked();

    void OnBackButtonSignalReceived() override {}

protected:
    void OnInit() override;

private:
    void Choose(bool rewarded);
    static Engine::Task<> ShowAsync(Engine::Ref<DailyGiftRewardChoicePopupController> self);

    std::function<void()> _onRewardedSelected;
    std::function<void()> _onNormalSelected;
};

}  // namespace Plumwick
