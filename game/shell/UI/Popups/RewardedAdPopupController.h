#pragma once

#include "core/UIManager/PopupControllerBase.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick {

// Offers coins for a rewarded advertisement when the shop closes. Its rewarded-ad button works by
// itself; the popup closes once that advertisement has paid out, or with its close button.
class RewardedAdPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    RewardedAdPopupController() = default;
    RewardedAdPopupController(const RewardedAdPopupController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    void Show();

protected:
    void OnEnable() override;

private:
    void OnRewardedAdWatched();
    void OnCloseButtonClicked();
    void Close();

    Engine::Ref<Engine::Button> _closeButton;
};

}  // namespace Plumwick
