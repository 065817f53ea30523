/*
 * Runs a tapping game in which circles take turns being red. Start hides and animates the circles
 * in, connects their taps and launches an endless coroutine that enables the touchers and lights
 * the circles step by step. A tap on a circle that is not red drops it and checks for the win; a
 * tap on a red one resets all of them. The `isRed` and `isDropped` flags link the two paths: the
 * coroutine skips dropped circles, and taps are judged by the red flag.
 */
#include "game/levels/001-100/Level54/Level54.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SpriteAlpha.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr float APPEAR_STAGGER = 0.1f;
constexpr float APPEAR_SECONDS = 0.4f;
constexpr float APPEAR_FROM_SCALE = 0.8f;
// Leaves time for the entrance: with seven circles the last one starts at 0.6 seconds and is done
// at 1.0, well before the touchers are enabled.
constexpr float FIRST_WAIT = 3.0f;
constexpr float EMPTY_STEP_SECONDS = 0.5f;
// Equals one full red phase: 0.25 turning red, 1.0 holding and 0.25 turning back. A circle is blue
// again about when the next one lights.
constexpr float LIT_STEP_SECONDS = 1.5f;
constexpr float TURN_SECONDS = 0.25f;
constexpr float RED_HOLD_SECONDS = 1.0f;
constexpr float DROP_Y = -5.0f;
constexpr float DROP_SECONDS = 1.0f;
constexpr float BACK_FADE_SECONDS = 0.2f;

void SetToucherActive(const Engine::Ref<Tools::Toucher>& ref, bool active) {
    if (Tools::Toucher* toucher = ref.Get()) {
        toucher->isActive = active;
    }
}

}  // namespace

// 6 gives 7, and 7 or anything above it gives 1.
int Level54::NextStep(int step) {
    return step >= SEQUENCE_STEPS ? 1 : step + 1;
}

// Stores the position that ResetCircle returns to, so it has to run before the circle can move.
// The toucher stays off until the coroutine's first wait is over.
void Level54::Circle::Initialize(Level54& level54, int index) {
    _levelBase = &level54;
    SetToucherActive(circleToucher, false);
    isDropped = false;
    isRed = false;
    Engine::Transform* parent = circleParentTransform.Get();
    Engine::SpriteRenderer* sprite = circleSpriteRenderer.Get();
    if (parent == nullptr || sprite == nullptr) {
        return;
    }
    _originalPosition = parent->Position();
    SetAlpha(*sprite, 0.0f);
    // The full scale is read before shrinking, because it is the target of the tween below.
    const glm::vec3 scale = parent->LocalScale();
    parent->SetLocalScale(scale * APPEAR_FROM_SCALE);
    Engine::RendererTweens::Fade(*sprite, 1.0f, APPEAR_SECONDS)
        .SetEase(Engine::Ease::InOutQuad)
        .SetDelay(static_cast<float>(index) * APPEAR_STAGGER);
    Engine::TransformTweens::Scale(*parent, scale, APPEAR_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .SetDelay(static_cast<float>(index) * APPEAR_STAGGER);
}

void Level54::Circle::StopTurnBack() {
    if (_hasTurnBackTimer && _levelBase != nullptr) {
        _levelBase->StopCoroutine(_turnBackTimer);
    }
    _hasTurnBackTimer = false;
    _turnBackTimer = {};
}

void Level54::Circle::MakeRed() {
    if (isRed || _levelBase == nullptr) {
        return;
    }
    Engine::SpriteRenderer* sprite = circleSpriteRenderer.Get();
    // A timer left from an earlier red phase would turn the circle blue in the middle of this one,
    // so it is stopped first.
    if (_hasTurnBackTimer) {
        StopTurnBack();
        if (sprite != nullptr) {
            sprite->SetColor(_levelBase->RedColor);
        }
    }
    // Set before the tween, so a tap already counts as red while the colour is still changing.
    isRed = true;
    if (sprite == nullptr) {
        return;
    }
    const Engine::Ref<Level54> levelRef(_levelBase);
    // Points into the level's `circles` vector, so the callback uses it after checking that the
    // level still exists. The vector must not be resized while a tween or timer is pending.
    Circle* self = this;
    Engine::RendererTweens::ToColor(*sprite, _levelBase->RedColor, TURN_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([levelRef, self] {
            Level54* level = levelRef.Get();
            if (level == nullptr) {
                return;
            }
            self->_hasTurnBackTimer = true;
            self->_turnBackTimer = ExtensionMethods::WaitAndDo(*level, RED_HOLD_SECONDS, [level, self] {
                self->_hasTurnBackTimer = false;
                // Cleared as the fade back begins: from here a tap drops the circle even though it
                // still looks reddish.
                self->isRed = false;
                if (Engine::SpriteRenderer* view = self->circleSpriteRenderer.Get()) {
                    Engine::RendererTweens::ToColor(*view, level->BlueColor, TURN_SECONDS)
                        .SetEase(Engine::Ease::Linear);
                }
            });
        });
}

void Level54::Circle::OnClicked() {
    if (_levelBase == nullptr || _levelBase->IsOver()) {
        return;
    }
    const bool wasRed = isRed;
    // Switched off before either outcome. A dropped circle then takes no second tap, and after a
    // wrong move ResetCircle can switch it on again; doing this last would leave the red circle
    // dead.
    SetToucherActive(circleToucher, false);
    if (wasRed) {
        StopTurnBack();
        _levelBase->WrongMove();
        return;
    }
    if (AnimationTrigger* outer = circleOuterAnimationTrigger.Get()) {
        outer->GetSceneObject().SetActive(true);
    }
    Drop();
    Engine::Audio::PlaySound(_levelBase->tockSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level54::Circle::Drop() {
    if (Engine::Transform* parent = circleParentTransform.Get()) {
        Engine::TransformTweens::MoveY(*parent, DROP_Y, DROP_SECONDS).SetEase(Engine::Ease::InQuad);
    }
    if (Engine::SpriteRenderer* sprite = circleSpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, DROP_SECONDS);
    }
    // Must be set before the check, or the last circle would never complete the set.
    isDropped = true;
    _levelBase->CheckAllDropped();
}

// A dropped circle returns invisible at its old place and is tappable after its 0.2 second fade;
// one that was not dropped turns blue and is tappable at once.
void Level54::Circle::ResetCircle() {
    Engine::Transform* parent = circleParentTransform.Get();
    Engine::SpriteRenderer* sprite = circleSpriteRenderer.Get();
    if (parent != nullptr) {
        // A drop still in progress would keep pulling the circle down and fading it, so its tweens
        // end before position and colour are restored.
        Engine::Tweens::Kill(*parent);
        parent->SetPosition(_originalPosition);
    }
    if (sprite != nullptr) {
        Engine::Tweens::Kill(*sprite);
    }
    if (isDropped && sprite != nullptr && _levelBase != nullptr) {
        Engine::Color blue = _levelBase->BlueColor;
        blue.a = 0.0f;
        sprite->SetColor(blue);
        const Engine::Ref<Tools::Toucher> toucher = circleToucher;
        Engine::RendererTweens::Fade(*sprite, 1.0f, BACK_FADE_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([toucher] { SetToucherActive(toucher, true); });
    } else {
        if (sprite != nullptr && _levelBase != nullptr) {
            sprite->SetColor(_levelBase->BlueColor);
        }
        SetToucherActive(circleToucher, true);
    }
    // The flags are cleared last because the branch above reads `isDropped`.
    isRed = false;
    isDropped = false;
}

void Level54::Start() {
    Engine::Audio::PlaySound(startSequenceSFX);
    for (size_t i = 0; i < circles.size(); ++i) {
        circles[i].Initialize(*this, static_cast<int>(i));
        if (Tools::Toucher* toucher = circles[i].circleToucher.Get()) {
            // Captures the index, so the circle is looked up in the vector at the time of the tap.
            Keep(toucher->onClick.Listen([this, i] { circles[i].OnClicked(); }));
        }
    }
    StartCoroutine(RedSequenceRoutine());
}

// Never ends by itself, so every pass must yield. Once a step's circles are all dropped, it passes
// in 0.5 seconds instead of 1.5, which speeds up the sequence as circles disappear.
Engine::Routine Level54::RedSequenceRoutine() {
    co_yield Engine::Wait::Seconds(FIRST_WAIT);
    for (Circle& circle : circles) {
        SetToucherActive(circle.circleToucher, true);
    }
    _step = 1;
    for (;;) {
        std::vector<Circle*> lit;
        for (Circle& circle : circles) {
            if (circle.redSequenceIndex == _step && !circle.isDropped) {
                lit.push_back(&circle);
            }
        }
        if (lit.empty()) {
            _step = NextStep(_step);
            co_yield Engine::Wait::Seconds(EMPTY_STEP_SECONDS);
            continue;
        }
        for (Circle* circle : lit) {
            circle->MakeRed();
        }
        // Advanced before the wait, so Step() already names the coming step while the current
        // circles are red.
        _step = NextStep(_step);
        Engine::Audio::PlaySound(tickSFX);
        PlayHaptic(HapticPresetType::SoftImpact);
        co_yield Engine::Wait::Seconds(LIT_STEP_SECONDS);
    }
}

// Resets every circle, including those that were neither red nor dropped; the sequence carries on
// from its current step.
void Level54::WrongMove() {
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (Circle& circle : circles) {
        circle.ResetCircle();
    }
}

void Level54::CheckAllDropped() {
    for (const Circle& circle : circles) {
        if (!circle.isDropped) {
            return;
        }
    }
    Win(0.5f, 1.5f);
}

}  // namespace Plumwick::Levels
