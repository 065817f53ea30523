#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class Graphic;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {

// The colour of one scene item (a UI graphic, else a sprite, else a world text) between a start
// and a target colour, set at once or tweened. Colour tweens are blendable: several running on
// one item add up their changes. Every item shows its start colour once the scene starts.
class AutoColorTween final : public Engine::Component {
public:
    // A duration this close to -1 means `duration`.
    static constexpr float DEFAULT_DURATION_TOLERANCE = 1e-6f;

    Engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
    // False: the item keeps its current alpha.
    bool overrideGradientStartColor = true;
    Engine::Color targetColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    bool overrideGradientTargetColor = true;
    // Seconds.
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::Linear;

    // Stop the current colour tween where it is and set the colour at once.
    void SetToInitialColor();
    void SetToFinalColor();
    void ChangeInitialColor(const Engine::Color& newInitialColor, bool setToInitialColor = false);
    void ChangeFinalColor(const Engine::Color& finalColor, bool setToFinalColor = false);
    void ChangeTweenTime(float newTime) { duration = newTime; }

    // To targetColor over `duration`; a tween still running is not stopped, so both add up.
    void PlayColorTween(float delay = 0.0f, bool fromStartColor = true);
    // To another colour (its own alpha) after stopping the current tween; onComplete runs when it
    // ends, never when there is no item to colour.
    void PlayColorTween(const Engine::Color& newtargetColor, float newDuration = -1.0f,
                        bool fromStartColor = true, std::function<void()> onComplete = nullptr);
    // Back to startColor after stopping the current tween.
    void PlayColorTweenBackward(bool fromFinalColor = true, float newDuration = -1.0f);

    const Engine::Color& TargetColor() const { return targetColor; }
    // The handle of the current colour tween (inactive when there is none).
    const Engine::Tweener<Engine::Color>& CurrentTween() const { return _currentTween; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool HasItem() const;
    // The coloured item's alpha, or 1 without one.
    float CurrentAlpha() const;
    Engine::Color CurrentColor() const;
    void ApplyColor(const Engine::Color& color);
    void SetColorAtOnce(const Engine::Color& color, bool overrideAlpha);
    Engine::Tweener<Engine::Color> MakeTween(const Engine::Color& target, float seconds);
    float ResolveDuration(float newDuration) const;
    void WarnNoItem() const;

    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::TextRenderer> _worldText;
    Engine::Tweener<Engine::Color> _currentTween;
};

}  // namespace Plumwick::Tools
