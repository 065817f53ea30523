#pragma once

#include <memory>
#include <optional>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

struct AskingPermissionFeatureAsset;

// Explains why a level needs a permission before the system dialog. Refusing takes two presses:
// the first "not now" shows a second explanation.
class FirstAskingPermissionPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    enum class OperationResult { Continue = 0, Cancel = 1 };

    // Designer references, set on the screen template.
    Engine::Ref<Engine::Button> _allowButton;
    Engine::Ref<Engine::Button> _notNowButton;
    Engine::Ref<Engine::SceneObject> _firstText;
    Engine::Ref<Engine::SceneObject> _secondText;
    Engine::Ref<Engine::UIText> _explanationText1;
    Engine::Ref<Engine::UIText> _explanationText2;
    Engine::Ref<Engine::UIText> _explanationTextSecondTime;

    static void BuildTemplate(Engine::SceneObject& root);

    Engine::Task<OperationResult> ShowAsync(
        std::shared_ptr<const AskingPermissionFeatureAsset> askingPermission);
    void AllowButtonClicked();
    void NotNowButtonClicked();
    void Hide();
    void ShowFirstTimeExplanationText();
    void ShowSecondTimeExplanationText();

    bool ShowingFirstText() const { return _showingFirstText; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Complete(OperationResult result);

    bool _showingFirstText = true;
    std::optional<Engine::TaskCompletionSource<OperationResult>> _result;
};

}  // namespace Plumwick
