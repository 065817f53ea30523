#pragma once

#include "engine/scene/Ref.h"
#include "game/common/UI/PanelBase.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

class RewardedAdButton;

// The older leave-the-shop offer: a rewarded-coin button that closes the panel once its
// advertisement has paid out, and a close button.
class RewardedAdPanel final : public PanelBase {
public:
    // Designer-set; the button's place is the leave-the-shop offer.
    Engine::Ref<RewardedAdButton> rewardedAdButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::CanvasGroup> popUpCanvasGroup;

    RewardedAdPanel() = default;
    RewardedAdPanel(const RewardedAdPanel&) = default;

    // The body fully opaque, then the opening animation.
    void Initialize() override;
    using PanelBase::Initialize;

protected:
    void OnEnable() override;

private:
    void RewardedAdWatched();
    void CloseButtonClicked();
};
