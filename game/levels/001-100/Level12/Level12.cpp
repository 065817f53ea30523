/*
 * Runs a level with two tasks, putting the switcher's items in place and snapping the X, that may
 * be done in either order. Each handler sets its own flag and calls CheckBothDone, which does
 * nothing until both are set and then switches on the play button and the closing effects. Winning
 * takes a click on that button. The intro fade runs beside all this as a coroutine and does not
 * hold the tasks back.
 */
#include "game/levels/001-100/Level12/Level12.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/trigger/Snapper.h"

namespace Plumwick::Levels {

namespace {

// A template, so that text and sprites share it; the type needs only GetColor and SetColor. The
// other colour channels are kept.
template <class Renderer>
void SetAlpha(Renderer& renderer, float alpha) {
    Engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

}  // namespace

void Level12::Start() {
    // Off from the start, so a click cannot win before both tasks are done.
    playButtonToucher->isActive = false;
    switcher->onItemPlacesAreCorrected.Subscribe(*this, &Level12::OnItemPlacesAreCorrected);
    xSnapper->onSnappedWithLerp.Subscribe(*this, &Level12::OnXSnapped);
    playButtonToucher->onClick.Subscribe(*this, &Level12::OnPlayClicked);
    StartCoroutine(IntroRoutine());
}

Engine::Routine Level12::IntroRoutine() {
    // Everything is made transparent before the first wait, so no letter shows at full alpha while
    // earlier ones fade in.
    for (const Engine::Ref<Engine::TextRenderer>& letter : letterTexts) {
        if (Engine::TextRenderer* text = letter.Get()) {
            SetAlpha(*text, 0.0f);
        }
    }
    if (Engine::TextRenderer* x = letterX.Get()) {
        SetAlpha(*x, 0.0f);
    }
    if (Engine::SpriteRenderer* circle = circleSpriteRenderer.Get()) {
        SetAlpha(*circle, 0.0f);
    }
    for (const Engine::Ref<Engine::TextRenderer>& letter : letterTexts) {
        if (Engine::TextRenderer* text = letter.Get()) {
            Engine::RendererTweens::Fade(*text, 1.0f, FADE_DURATION).SetEase(Engine::Ease::InOutSine);
        }
        // Outside the null test, so an empty Ref still takes its place in the rhythm. The wait
        // covers the stagger and not the whole fade; with three letters, the X and the circle
        // start after three staggers.
        co_yield Engine::Wait::Seconds(FADE_STAGGER);
    }
    if (Engine::TextRenderer* x = letterX.Get()) {
        Engine::RendererTweens::Fade(*x, 1.0f, FADE_DURATION).SetEase(Engine::Ease::InOutSine);
    }
    if (Engine::SpriteRenderer* circle = circleSpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*circle, 1.0f, FADE_DURATION).SetEase(Engine::Ease::InOutSine);
    }
}

void Level12::OnItemPlacesAreCorrected() {
    Engine::Log::Info("ItemPlacesAreCorrected");
    switcherCorrected = true;
    CheckBothDone();
}

void Level12::OnXSnapped(Tools::TriggerEmitter& /*target*/) {
    // Switched off once the X has snapped, before the check that may open the play button.
    xSnapper->isActive = false;
    xSnapped = true;
    CheckBothDone();
}

void Level12::OnPlayClicked() {
    Win(1.0f, 2.0f);
}

void Level12::CheckBothDone() {
    if (!switcherCorrected || !xSnapped) {
        return;
    }
    playButtonToucher->isActive = true;
    ChangeLevelEndColorItems(0.0f);
    for (const Engine::Ref<Engine::SceneObject>& effect : CircleEffects) {
        if (Engine::SceneObject* object = effect.Get()) {
            object->SetActive(true);
        }
    }
    if (AnimationTrigger* triangle = triangleAnimation.Get()) {
        triangle->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
