/*
 * Lights and empties one bar, with isFilled as the gate: filling acts only on an unlit bar, and
 * both ways out, ResetBlock and EmptyBlock, act only on a lit one, so repeated calls don't restart
 * a tween.
 */
#include "game/levels/001-100/Level34/Level34_UnitBlock.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"

namespace Plumwick::Levels {

void Level34_UnitBlock::FillBlock() {
    if (isFilled) {
        return;
    }
    isFilled = true;
    if (Tools::AutoColorTween* tween = colorTween.Get()) {
        tween->PlayColorTween(0.0f, true);
    }
}

void Level34_UnitBlock::ResetBlock() {
    if (!isFilled) {
        return;
    }
    ::AnimationTrigger* falling = fallingTransform.Get();
    // The falling copy is normally off, so it is switched on before its animation is triggered;
    // the callback below switches it off again.
    if (falling != nullptr) {
        falling->GetSceneObject().SetActive(true);
    }
    if (Tools::AutoColorTween* tween = colorTween.Get()) {
        tween->SetToInitialColor();
    }
    isFilled = false;
    if (falling != nullptr) {
        // The callback holds a Ref, not the raw pointer, and looks it up again when it runs.
        const Engine::Ref<::AnimationTrigger> copy(falling);
        falling->TriggerAnimation([copy] {
            if (::AnimationTrigger* done = copy.Get()) {
                done->GetSceneObject().SetActive(false);
            }
        });
    }
}

void Level34_UnitBlock::EnableCorrectedEffect() {
    if (::AnimationTrigger* effect = correctedEffect.Get()) {
        effect->GetSceneObject().SetActive(true);
        effect->TriggerAnimation();
    }
}

void Level34_UnitBlock::EmptyBlock() {
    if (!isFilled) {
        return;
    }
    isFilled = false;
    if (Tools::AutoColorTween* tween = colorTween.Get()) {
        tween->PlayColorTweenBackward(true);
    }
}

}  // namespace Plumwick::Levels
