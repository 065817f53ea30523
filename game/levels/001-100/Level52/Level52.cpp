/*
 * Runs a puzzle of sliding boxes that must be tapped in a fixed order. A coroutine shows the boxes
 * one after another, starts the loop sound, then connects the taps and sets the boxes moving. Each
 * tap is compared with the count of correct taps so far: a match stops the box and raises the
 * count, a mismatch restarts the stopped boxes and clears it. When the count equals the number of
 * boxes, the effects play and the level is won.
 */
#include "game/levels/001-100/Level52/Level52.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float FADE_SECONDS = 1.0f;
constexpr float BETWEEN_BOXES_SECONDS = 0.3f;

}  // namespace

void Level52::BoxFeature::ShowBox() {
    std::vector<Engine::Ref<Engine::SceneObject>> effects;
    for (const Engine::Ref<AnimationTrigger>& ref : BoxToucherAnimationTriggers) {
        if (AnimationTrigger* trigger = ref.Get()) {
            trigger->GetSceneObject().SetActive(false);
            effects.emplace_back(&trigger->GetSceneObject());
        }
    }
    Engine::SpriteRenderer* sprite = BoxSpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    // The callback runs a second later, so it owns a copy of the Refs instead of pointing at this
    // box, and skips objects that are gone by then.
    Engine::RendererTweens::Fade(*sprite, 1.0f, FADE_SECONDS)
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete([effects] {
            for (const Engine::Ref<Engine::SceneObject>& effect : effects) {
                if (Engine::SceneObject* object = effect.Get()) {
                    object->SetActive(true);
                }
            }
        });
}

void Level52::BoxFeature::StopBox() {
    if (Engine::TweenAnimation* tween = boxTween.Get()) {
        // Paused rather than ended, so that MoveBox can set the same tween going again.
        tween->Pause();
    }
    if (!BoxToucherAnimationTriggers.empty()) {
        if (AnimationTrigger* first = BoxToucherAnimationTriggers.front().Get()) {
            first->TriggerAnimation();
        }
    }
}

void Level52::BoxFeature::MoveBox() {
    if (Engine::TweenAnimation* tween = boxTween.Get()) {
        tween->Play();
    }
}

void Level52::StopBox(int boxIndex) {
    if (boxIndex >= 0 && boxIndex < static_cast<int>(boxFeatures.size())) {
        boxFeatures[static_cast<size_t>(boxIndex)].StopBox();
    }
}

void Level52::MoveBox(int boxIndex) {
    if (boxIndex >= 0 && boxIndex < static_cast<int>(boxFeatures.size())) {
        boxFeatures[static_cast<size_t>(boxIndex)].MoveBox();
    }
}

void Level52::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine Level52::StartRoutine() {
    // The pause is shorter than a fade, so the fades overlap: with four boxes the loop takes 1.2
    // seconds, while the last fade runs from 0.9 to 1.9.
    for (BoxFeature& box : boxFeatures) {
        box.ShowBox();
        co_yield Engine::Wait::Seconds(BETWEEN_BOXES_SECONDS);
    }
    if (!loopSoundSFX.empty()) {
        _loopSoundResult = Engine::Audio::PlaySound(loopSoundSFX);
    }
    for (size_t i = 0; i < boxFeatures.size(); ++i) {
        // Captured by value, so each listener keeps the index of its own box.
        const int index = static_cast<int>(i);
        if (Tools::Toucher* toucher = boxFeatures[i].BoxToucher.Get()) {
            Keep(toucher->onClick.Listen([this, index] { OnBoxTapped(index); }));
        }
        MoveBox(index);
    }
}

void Level52::OnBoxTapped(int boxIndex) {
    if (IsOver()) {
        return;
    }
    // The index comes from the loop in StartRoutine and is not checked again, so boxFeatures must
    // not shrink once the taps are connected.
    const BoxFeature& box = boxFeatures[static_cast<size_t>(boxIndex)];
    // A stopped box fails this test too: after two correct taps the first box still holds 0, not
    // 2.
    if (_clickIndex != box.correctClickIndex) {
        WrongMove();
        return;
    }
    StopBox(boxIndex);
    ++_clickIndex;
    Engine::Audio::PlaySound(correctSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Reachable only if the boxes' correctClickIndex values run from 0 to size - 1 with no gap or
    // repeat.
    if (_clickIndex == static_cast<int>(boxFeatures.size())) {
        for (const BoxFeature& each : boxFeatures) {
            for (const Engine::Ref<AnimationTrigger>& ref : each.BoxToucherAnimationTriggers) {
                if (AnimationTrigger* trigger = ref.Get()) {
                    trigger->TriggerAnimation();
                }
            }
        }
        _loopSoundResult.Stop();
        Win(0.5f, 1.0f);
    }
}

void Level52::WrongMove() {
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    for (size_t i = 0; i < boxFeatures.size(); ++i) {
        // The boxes below the count are the stopped ones: at 2, those with index 0 and 1 move
        // again. The count must therefore be cleared after this loop, not before.
        if (boxFeatures[i].correctClickIndex < _clickIndex) {
            MoveBox(static_cast<int>(i));
        }
    }
    _clickIndex = 0;
}

}  // namespace Plumwick::Levels
