/*
 * Colours one scene item, either at once or through a tween. Awake looks up the three kinds of
 * component it can colour, and the reading, writing and tweening methods then pick the first one
 * present in the same order: graphic, sprite, world text. That order must stay the same in all of
 * them, or alpha would be read from one component and colour written to another. The Play methods
 * settle the starting colour first, then the target's alpha, then check that there is an item, and
 * keep the new tween in _currentTween for a later Kill.
 */
#include "game/levels/framework/AutoColorTween.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Plumwick::Tools {

void AutoColorTween::Awake() {
    _graphic = GetComponent<Engine::Graphic>();
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    _worldText = GetComponent<Engine::TextRenderer>();
}

// Overwrites a colour set earlier and kills a current tween begun before the scene started.
void AutoColorTween::Start() {
    SetToInitialColor();
}

bool AutoColorTween::HasItem() const {
    return _graphic.Get() != nullptr || _spriteRenderer.Get() != nullptr || _worldText.Get() != nullptr;
}

Engine::Color AutoColorTween::CurrentColor() const {
    if (const Engine::Graphic* graphic = _graphic.Get()) {
        return graphic->GetColor();
    }
    if (const Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        return sprite->GetColor();
    }
    if (const Engine::TextRenderer* worldText = _worldText.Get()) {
        return worldText->GetColor();
    }
    return Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

float AutoColorTween::CurrentAlpha() const {
    return CurrentColor().a;
}

void AutoColorTween::ApplyColor(const Engine::Color& color) {
    if (Engine::Graphic* graphic = _graphic.Get()) {
        graphic->SetColor(color);
    } else if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetColor(color);
    } else if (Engine::TextRenderer* worldText = _worldText.Get()) {
        worldText->SetColor(color);
    }
}

void AutoColorTween::SetColorAtOnce(const Engine::Color& color, bool overrideAlpha) {
    // Killed first, so the alpha read below is final and the old tween cannot paint over the new
    // colour. With overrideAlpha false, red over an item at alpha 0.4 becomes red at 0.4.
    _currentTween.Kill();
    Engine::Color applied = color;
    if (!overrideAlpha) {
        applied.a = CurrentAlpha();
    }
    ApplyColor(applied);
}

void AutoColorTween::SetToInitialColor() {
    SetColorAtOnce(startColor, overrideGradientStartColor);
}

void AutoColorTween::SetToFinalColor() {
    SetColorAtOnce(targetColor, overrideGradientTargetColor);
}

// Without setToInitialColor the item does not change now; the new colour shows the next time
// startColor is used.
void AutoColorTween::ChangeInitialColor(const Engine::Color& newInitialColor, bool setToInitialColor) {
    startColor = newInitialColor;
    if (setToInitialColor) {
        SetToInitialColor();
    }
}

void AutoColorTween::ChangeFinalColor(const Engine::Color& finalColor, bool setToFinalColor) {
    targetColor = finalColor;
    if (setToFinalColor) {
        SetToFinalColor();
    }
}

// Call only when HasItem is true: the last branch uses the world text without a null check.
Engine::Tweener<Engine::Color> AutoColorTween::MakeTween(const Engine::Color& target, float seconds) {
    // The item is the tween's target: the tween ends quietly with it.
    Engine::Tweener<Engine::Color> tween;
    if (Engine::Graphic* graphic = _graphic.Get()) {
        tween = Engine::Tweens::BlendableColor(
            *graphic, [graphic] { return graphic->GetColor(); },
            [graphic](const Engine::Color& color) { graphic->SetColor(color); }, target, seconds);
    } else if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        tween = Engine::Tweens::BlendableColor(
            *sprite, [sprite] { return sprite->GetColor(); },
            [sprite](const Engine::Color& color) { sprite->SetColor(color); }, target, seconds);
    } else {
        Engine::TextRenderer* worldText = _worldText.Get();
        tween = Engine::Tweens::BlendableColor(
            *worldText, [worldText] { return worldText->GetColor(); },
            [worldText](const Engine::Color& color) { worldText->SetColor(color); }, target, seconds);
    }
    return tween.SetEase(ease).SetUpdate(Engine::TweenUpdateType::Scaled);
}

float AutoColorTween::ResolveDuration(float newDuration) const {
    // Only -1 selects the default: 0.3 is 1.3 away from -1 and is used as it is, and so is 0,
    // which does not mean the default.
    return std::fabs(newDuration - -1.0f) < DEFAULT_DURATION_TOLERANCE ? duration : newDuration;
}

void AutoColorTween::WarnNoItem() const {
    Engine::Log::Warning(
        GetSceneObject().Name() +
        ": AutoColorTween found none of the components it can colour (a UI image, a UI text, "
        "a world text or a sprite renderer)");
}

void AutoColorTween::PlayColorTween(float delay, bool fromStartColor) {
    // Going through SetToInitialColor also kills the current tween; only with fromStartColor false
    // does an earlier one run on beside the new one.
    if (fromStartColor) {
        SetToInitialColor();
    }
    Engine::Color target = targetColor;
    if (!overrideGradientTargetColor) {
        // Read after the jump to the start colour: if that set alpha 0, the item stays at alpha 0
        // through the whole tween.
        target.a = CurrentAlpha();
    }
    if (!HasItem()) {
        WarnNoItem();
        return;
    }
    _currentTween = MakeTween(target, duration);
    // The delay holds back only the tween; the start colour above is already showing.
    if (delay > 0.0f) {
        _currentTween.SetDelay(delay);
    }
}

void AutoColorTween::PlayColorTween(const Engine::Color& newtargetColor, float newDuration,
                                    bool fromStartColor, std::function<void()> onComplete) {
    if (fromStartColor) {
        SetToInitialColor();
    }
    // Needed for fromStartColor false, where nothing has stopped the earlier tween yet.
    _currentTween.Kill();
    const float seconds = ResolveDuration(newDuration);
    if (!HasItem()) {
        WarnNoItem();
        return;
    }
    _currentTween = MakeTween(newtargetColor, seconds);
    if (onComplete) {
        _currentTween.OnComplete(std::move(onComplete));
    }
}

void AutoColorTween::PlayColorTweenBackward(bool fromFinalColor, float newDuration) {
    const float seconds = ResolveDuration(newDuration);
    if (fromFinalColor) {
        SetToFinalColor();
    }
    // Stops the earlier tween when fromFinalColor is false, before the alpha to keep is read.
    _currentTween.Kill();
    Engine::Color target = startColor;
    if (!overrideGradientStartColor) {
        target.a = CurrentAlpha();
    }
    if (!HasItem()) {
        WarnNoItem();
        return;
    }
    _currentTween = MakeTween(target, seconds);
}

}  // namespace Plumwick::Tools
