/*
 * Plays the ending of the ghost level once the text component reports that its letters are found.
 * That event shuts off the drags and the letters and pops in the cry; after a delay GrowGhost
 * enlarges and shakes the ghost while its parts fade. The win hangs on the end of the growing, and
 * the other tweens run beside it. Subscribing is tried from both OnEnable and Start, since the
 * reference may be set between the two.
 */
#include "game/levels/201-300/Level289/Level289.h"

#include <glm/vec3.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/201-300/Level289/Level289_CircularDrag.h"
#include "game/levels/201-300/Level289/Level289_TextInteractable.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;
constexpr int SHAKE_VIBRATO = 3;
constexpr float SHAKE_RANDOMNESS = 1.0f;
constexpr int SHAKE_LOOPS = 4;
constexpr float QUESTION_DIMMED_ALPHA = 0.5f;
constexpr int GHOST_TEXT_INDEX = 2;

}  // namespace

void Level289::OnEnable() {
    Subscribe();
}

// The scene sets the references after the component is enabled.
void Level289::Start() {
    Subscribe();
}

// Can be called repeatedly: an active subscription is left alone, so the ending cannot be
// triggered twice by one event. OnDisable clears it, which lets the next OnEnable subscribe again.
void Level289::Subscribe() {
    Level289_TextInteractable* interactable = _interactable.Get();
    if (interactable == nullptr || _found.IsActive()) {
        return;
    }
    _found = interactable->OnAllBooLettersFound.Listen([this] { OnAllBooLettersFound(); });
}

void Level289::OnDisable() {
    _found.Reset();
}

void Level289::OnAllBooLettersFound() {
    _ghostAppeared = true;
    Kit::PlaySoundOnce(_booSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (const Engine::Ref<Level289_CircularDrag>& drag : _circularDrags) {
        if (Level289_CircularDrag* alive = drag.Get()) {
            alive->DeActive();
        }
    }
    if (Level289_TextInteractable* interactable = _interactable.Get()) {
        // The letters are switched off before they are reset, so the text takes part no further
        // while the ending plays.
        interactable->SetEnabled(false);
        interactable->ResetLetters();
    }
    if (Engine::TextRenderer* boo = booText.Get()) {
        Engine::Transform& transform = boo->GetTransform();
        // Scale and alpha are read before they are set to zero, because the values given in the
        // scene are the targets of the tweens below.
        const glm::vec3 scale = transform.LocalScale();
        const float alpha = boo->Alpha();
        // Shrunk and made transparent while still inactive, so the cry does not show at full size
        // when it is switched on.
        transform.SetLocalScale(glm::vec3(0.0f));
        boo->SetAlpha(0.0f);
        boo->GetSceneObject().SetActive(true);
        Engine::TransformTweens::Scale(transform, scale, booAppearDuration).SetEase(Engine::Ease::Linear);
        Engine::RendererTweens::Fade(*boo, alpha, booAppearDuration).SetEase(Engine::Ease::Linear);
    }
    // With the defaults this is 0.5 + 0.5 = 1 second: the cry finishes appearing halfway through
    // and then stands still for the rest.
    ExtensionMethods::WaitAndDo(*this, booAppearDuration + waitBeforeGhostGrows, [this] { GrowGhost(); });
}

void Level289::GrowGhost() {
    if (Engine::Transform* ghost = ghostRoot.Get()) {
        // The target is relative to the current scale, so with the default multiplier of 2 a ghost
        // at 1.5 grows to 3.
        Engine::TransformTweens::Scale(*ghost, ghost->LocalScale() * ghostTargetScaleMultiplier,
                                       ghostGrowDuration)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
        Engine::TransformTweens::ShakeRotation(*ghost, ghostGrowDuration,
                                               glm::vec3(0.0f, 0.0f, ghostWobbleStrength), SHAKE_VIBRATO,
                                               SHAKE_RANDOMNESS, true)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(SHAKE_LOOPS, Engine::LoopType::Yoyo);
    } else {
        // With no ghost there is no tween whose end could call Win, so it is called at once and
        // the level can still finish.
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
    if (Engine::TextRenderer* question = questionText.Get()) {
        // Dimming takes half of the growing time, 1.5 of 3 seconds by default, so the new text
        // appears while the ghost is still growing.
        Engine::RendererTweens::Fade(*question, QUESTION_DIMMED_ALPHA, ghostGrowDuration * 0.5f)
            .OnComplete([this] {
                if (::LevelText* text = _levelText.Get()) {
                    text->ShowText(GHOST_TEXT_INDEX);
                }
            });
    }
    // Body, cry and eyes fade over the same duration as the growth, so the ghost is gone just as
    // it reaches full size and Win is called.
    if (Engine::SpriteRenderer* body = ghostSprite.Get()) {
        Engine::RendererTweens::Fade(*body, 0.0f, ghostGrowDuration);
    }
    if (Engine::TextRenderer* boo = booText.Get()) {
        Engine::RendererTweens::Fade(*boo, 0.0f, ghostGrowDuration);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& eye : eyesSprites) {
        if (Engine::SpriteRenderer* alive = eye.Get()) {
            Engine::RendererTweens::Fade(*alive, 0.0f, ghostGrowDuration);
        }
    }
}

}  // namespace Plumwick::Levels
