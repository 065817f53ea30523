/*
 * Runs a level where two smaller bars are dropped on a long one until it is full, which opens a
 * button that wins when tapped. Start plays a growing intro and keeps the button closed. A dropped
 * bar slides to the long bar's right end, and only then is its amount added to the shared
 * filledAmount and the width redrawn. Reaching full leads to OpenButton, which undoes the closing
 * done in Start.
 */
#include "game/levels/001-100/Level46/Level46.h"

#include <algorithm>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float GROW_SECONDS = 0.6f;
constexpr float INTRO_GAP = 0.3f;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float OUTER_DELAY = 1.0f;
constexpr float FIRST_BAR_FILL = 0.3f;
constexpr float THIRD_BAR_FILL = 0.2f;

// Keeps the bar's height and ignores null, so callers can pass the result of an expired reference
// directly.
void SetBarWidth(Engine::SpriteRenderer* bar, float fill) {
    if (bar != nullptr) {
        bar->SetSize({fill * Level46::WIDTH_PER_FILL, bar->Size().y});
    }
}

// Grows the bar from nothing to `fill` of the long strip.
void GrowBar(const Engine::Ref<Engine::SpriteRenderer>& bar, float fill) {
    Engine::SpriteRenderer* sprite = bar.Get();
    if (sprite == nullptr) {
        return;
    }
    // Each step looks the sprite up again, because the tween runs on after this call has returned.
    Engine::Tweens::Float(0.0f, fill, GROW_SECONDS, [bar](float v) {
        SetBarWidth(bar.Get(), v);
    }).SetTarget(*sprite);
}

}  // namespace

// Caps the sum at a full bar: 0.9 plus 0.3 gives 1.0, not 1.2.
float Level46::AddFill(float filled, float amount) {
    return std::min(filled + amount, 1.0f);
}

void Level46::Start() {
    StartCoroutine(BarIntroRoutine());
    if (auto* scaler = buttonToucherScaler.Get()) {
        scaler->SetEnabled(false);
    }
    if (Tools::Toucher* button = buttonToucher.Get()) {
        button->isActive = false;
    }
    if (Tools::TriggerEmitter* longBar = longBarTE.Get()) {
        Listen(longBar->onTriggerEnter2D, &Level46::OnBarEntered);
    }
    if (Tools::Toucher* button = buttonToucher.Get()) {
        Listen(button->onClick, &Level46::OnButtonClicked);
    }
}

Engine::Routine Level46::BarIntroRoutine() {
    // All widths go to zero first, since the later bars start growing 0.3 and 0.6 s after the
    // first and would show their scene width until then.
    for (const auto* bar : {&firstBarSpriteRenderer, &longBarSpriteRenderer, &thirdBarSpriteRenderer}) {
        SetBarWidth(bar->Get(), 0.0f);
    }
    GrowBar(firstBarSpriteRenderer, FIRST_BAR_FILL);
    // The gap is half the growing time, so each bar starts while the one before it is still
    // growing.
    co_yield Engine::Wait::Seconds(INTRO_GAP);
    Engine::Audio::PlaySound(startSFX);
    GrowBar(longBarSpriteRenderer, START_FILL);
    co_yield Engine::Wait::Seconds(INTRO_GAP);
    GrowBar(thirdBarSpriteRenderer, THIRD_BAR_FILL);
}

void Level46::OnBarEntered(Engine::Collider2D& other) {
    Engine::SceneObject& bar = other.GetSceneObject();
    float amount = 0.0f;
    Tools::Dragger* dragger = nullptr;
    if (bar.CompareTag(MEDIUM_BAR_TAG)) {
        amount = MEDIUM_BAR_AMOUNT;
        dragger = mediumBarDragger.Get();
    } else if (bar.CompareTag(SMALL_BAR_TAG)) {
        amount = SMALL_BAR_AMOUNT;
        dragger = smallBarDragger.Get();
    } else {
        return;
    }
    const Engine::SpriteRenderer* longBar = longBarSpriteRenderer.Get();
    // An inactive dragger means this bar was already accepted, so touching the long bar again adds
    // nothing.
    if (dragger == nullptr || longBar == nullptr || !dragger->isActive) {
        return;
    }
    dragger->isActive = false;
    const Engine::Bounds bounds = longBar->GetBounds();
    const glm::vec3 longAt = longBar->GetTransform().Position();
    // The right edge is the centre plus half the width: a centre of 1 and an extent of 2 give x =
    // 3.
    const glm::vec3 end{bounds.center.x + bounds.extents.x, longAt.y, longAt.z};
    const Engine::Ref<Engine::SceneObject> entering(&bar);
    Engine::TransformTweens::Move(bar.GetTransform(), end, SLIDE_SECONDS)
        .OnComplete([this, entering, amount] {
            if (Engine::SceneObject* done = entering.Get()) {
                done->SetActive(false);
            }
            // The total is read when the slide ends, not when it starts, so two overlapping slides
            // both count.
            filledAmount = AddFill(filledAmount, amount);
            SetBarWidth(longBarSpriteRenderer.Get(), filledAmount);
            if (IsFull(filledAmount)) {
                OpenButton();
            }
        });
    Engine::Audio::PlaySound(slideSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level46::OpenButton() {
    if (::LevelText* label = buttonText.Get()) {
        label->ShowText(BUTTON_TEXT_INDEX);
    }
    if (auto* scaler = buttonToucherScaler.Get()) {
        scaler->SetEnabled(true);
    }
    if (Tools::Toucher* button = buttonToucher.Get()) {
        button->isActive = true;
    }
    ChangeLevelEndColorItems(0.0f);
    if (Engine::SceneObject* filling = buttonFillingAnimation.Get()) {
        filling->SetActive(true);
    }
    // The delayed action holds only this reference and checks it after the second has passed, in
    // case the object is gone by then.
    const Engine::Ref<Engine::SceneObject> outer = buttonOuterAnimation;
    ExtensionMethods::WaitAndDo(*this, OUTER_DELAY, [outer] {
        if (Engine::SceneObject* object = outer.Get()) {
            object->SetActive(true);
        }
    });
    if (::LevelText* question = levelText.Get()) {
        question->DisableText();
    }
}

void Level46::OnButtonClicked() {
    Win(0.0f, 0.8f);
}

}  // namespace Plumwick::Levels
