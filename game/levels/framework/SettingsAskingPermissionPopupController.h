#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class RectTransform;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

struct AskingPermissionFeatureAsset;

// Shown when a level's permission was refused: sends the player to the app's settings, or lets the
// level be skipped without cost.
class SettingsAskingPermissionPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    // The price of the skip, in coins.
    static constexpr int32_t REQUIRED_COIN_AMOUNT = 0;

    // Designer references, set on the screen template.
    Engine::Ref<Engine::Button> _openSettingButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::UIText> _explanationText;
    Engine::Ref<Engine::UIText> _featureNameText;
    Engine::Ref<Engine::UIText> _skipRequiredCoinAmountText;
    Engine::Ref<Engine::SceneObject> _skipFreeTextView;
    Engine::Ref<Engine::SceneObject> _coinIconView;
    Engine::Ref<Engine::SceneObject> _skipButtonSkipTextView;
    Engine::Ref<Engine::SceneObject> _skipButtonContinueTextView;
    Engine::Ref<Engine::RectTransform> _skipTextRect;

    static void BuildTemplate(Engine::SceneObject& root);

    // Fire-and-forget.
    void Show(std::shared_ptr<const AskingPermissionFeatureAsset> askingFeature,
              std::function<void()> onContinue, std::function<void()> onSkip);
    void OpenSettingsButtonClicked();
    void SkipButtonClicked();
    void Hide();
    void SetSkipText(bool skipTextActive);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> ShowAsync(std::shared_ptr<const AskingPermissionFeatureAsset> askingFeature);
    Engine::Task<> SkipAsync();

    std::function<void()> _onContinue;
    std::function<void()> _onSkip;
};

}  // namespace Plumwick
