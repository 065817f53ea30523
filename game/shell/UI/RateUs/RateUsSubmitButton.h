#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
}  // namespace Plumwick::Tools

namespace Plumwick {

// The rate-us submit button's look: hidden until a star is chosen, grey for a low rating and
// green, with its effects, for a high one.
class RateUsSubmitButton final : public Engine::Component {
public:
    static constexpr float SHOW_FADE_SECONDS = 0.5f;

    // Each between a grey initial and a green final colour.
    std::vector<Engine::Ref<Tools::AutoColorTween>> colors;
    Engine::Ref<Engine::CanvasGroup> buttonViewGroup;
    // Shown only while green.
    std::vector<Engine::Ref<Engine::SceneObject>> buttonEffects;

    // Grey, hidden (alpha 0), effects off.
    void Initialize();
    // Fades the view in, once until the next Initialize.
    void EnableButtonView();
    void ChangeColorsToGreen();
    void ChangeColorsToGray();

    bool IsShown() const { return _isShown; }
    bool IsButtonGreen() const { return _isButtonGreen; }

private:
    void SetEffectsActive(bool active) const;

    bool _isShown = false;
    bool _isButtonGreen = false;
};

}  // namespace Plumwick
