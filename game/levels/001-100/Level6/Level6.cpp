/*
 * Runs the upside-down level from two events: the gravity setter reporting a turn, and a click on
 * the button. Start wires both and begins the hint loop. Turning the phone over fades the button
 * in and ends the loop, turning it back fades the button out, and the click wins. Turns reported
 * after the level is over are ignored.
 */
#include "game/levels/001-100/Level6/Level6.h"

#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Plumwick::Levels {

void Level6::Start() {
    if (Tools::GravityDirectionSetter* setter = gravityDirectionSetter.Get()) {
        setter->upsideDownTolerance = upsideDownToleranceAndroid;
        Listen(setter->OnUpsideDownStatusChanged, &Level6::OnUpsideDownStatusChanged);
    }
    if (Tools::CircleButtonOnSprite* button = circleButtonOnSprite.Get()) {
        Listen(button->onClick, &Level6::OnButtonClicked);
    }
    StartTutorial();
}

void Level6::StartTutorial() {
    // Stopping first keeps a second call from leaving two loops that switch the same object, with
    // a handle to only one of them.
    StopTutorial();
    _tutorialRoutine = StartCoroutine(TutorialLoop());
}

void Level6::StopTutorial() {
    StopCoroutine(_tutorialRoutine);
    _tutorialRoutine = {};
}

void Level6::SetTutorialVisible(bool visible) {
    if (Engine::SceneObject* tutorial = tutorialObject.Get()) {
        tutorial->SetActive(visible);
    }
}

// With the default delay the hint first shows after 15 seconds, then alternates 5 seconds on and 2
// off. The end of the level is checked only at the start of a round, up to 7 seconds late, which
// is why the click handler stops the loop itself.
Engine::Routine Level6::TutorialLoop() {
    SetTutorialVisible(false);
    co_yield Engine::Wait::Seconds(tutorialDelay);
    while (true) {
        if (IsOver()) {
            SetTutorialVisible(false);
            co_return;
        }
        SetTutorialVisible(true);
        co_yield Engine::Wait::Seconds(TUTORIAL_SHOW_SECONDS);
        SetTutorialVisible(false);
        co_yield Engine::Wait::Seconds(TUTORIAL_HIDE_SECONDS);
    }
}

void Level6::OnUpsideDownStatusChanged(bool upsideDown) {
    if (IsOver()) {
        return;
    }
    if (Tools::AutoColorTween* six = sixTextColorTween.Get()) {
        if (upsideDown) {
            six->PlayColorTween(0.0f, false);
        } else {
            six->PlayColorTweenBackward(false);
        }
        Engine::TransformTweens::Scale(six->GetTransform(), upsideDown ? SIX_UPSIDE_DOWN_SCALE : 1.0f,
                                       SIX_SCALE_SECONDS);
    }
    if (upsideDown) {
        if (Tools::CircleButtonOnSprite* button = circleButtonOnSprite.Get()) {
            button->GetSceneObject().SetActive(true);
        }
        if (Tools::Toucher* toucher = buttonToucher.Get()) {
            toucher->isActive = true;
        }
        FadeButton(0.0f, 1.0f, false);
        StopTutorial();
    } else {
        // The button stops listening as soon as it starts to fade.
        if (Tools::Toucher* toucher = buttonToucher.Get()) {
            toucher->isActive = false;
        }
        FadeButton(1.0f, 0.0f, true);
    }
}

void Level6::FadeButton(float from, float to, bool deactivateAtEnd) {
    const Engine::Ref<Tools::CircleButtonOnSprite> button = circleButtonOnSprite;
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : buttonSpriteRenderers) {
        Engine::SpriteRenderer* sprite = ref.Get();
        if (sprite == nullptr) {
            continue;
        }
        // A fade still running on this sprite is ended first, so two never fight over its alpha.
        // The new one then starts from the given value: a button turned back at alpha 0.4 jumps to
        // 1 before fading out.
        Engine::Tweens::Kill(*sprite);
        Engine::Color color = sprite->GetColor();
        color.a = from;
        sprite->SetColor(color);
        auto fade =
            Engine::RendererTweens::Fade(*sprite, to, BUTTON_FADE_SECONDS).SetEase(Engine::Ease::OutQuad);
        if (deactivateAtEnd) {
            // The button is held by reference handle and looked up again when the fade ends, since
            // it may be gone by then. Each sprite's fade does this, and repeating the deactivation
            // changes nothing.
            fade.OnComplete([button] {
                if (Tools::CircleButtonOnSprite* circle = button.Get()) {
                    circle->GetSceneObject().SetActive(false);
                }
            });
        }
    }
}

void Level6::OnButtonClicked() {
    if (Tools::GravityDirectionSetter* setter = gravityDirectionSetter.Get()) {
        setter->SetEnabled(false);
    }
    StopTutorial();
    SetTutorialVisible(false);
    ChangeLevelEndColorItems(0.0f);
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
