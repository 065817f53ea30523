/*
 * Runs a level made of stages of boxes, where a tap on the right box leads to the next stage and a
 * tap on a wrong one restarts from the first. Every tap arrives at OnBoxClicked, which drops it or
 * passes it to HandleCorrect or HandleWrong. Both raise _isTransitioning and switch off the
 * stage's touchers, so nothing more can be tapped while an animation or a wait is running.
 * InitializeStages puts everything back to the opening state and serves both the start and the
 * restart, so whatever a handler changes has to be undone there. The box scales must be cached in
 * Awake, before Start first writes them back.
 */
#include "game/levels/201-300/Level256/Level256.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

// Position of the opened look among the children of a box root. Child 0 is a marker that stays
// hidden, so the scene must add the marker first and the opened look second.
constexpr int OPENED_CHILD = 1;

void SetChildActive(Engine::Transform& root, int index, bool active) {
    // A box with too few children is left alone: with one child, index 1 fails the test 1 > 1.
    if (root.ChildCount() > index) {
        root.GetChild(index).GetSceneObject().SetActive(active);
    }
}

void SetAlpha(Engine::SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(Kit::Palette::Faded(sprite.GetColor(), alpha));
}

// Shows the opened look in place of the closed box.
void OpenBox(Level256::BoxData& box) {
    if (Engine::SpriteRenderer* sprite = box.spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::Transform* root = box.root.Get()) {
        SetChildActive(*root, OPENED_CHILD, true);
    }
}

}  // namespace

void Level256::Awake() {
    MainLevelBase::Awake();
    CacheStartValues();
}

// Keeps only the box scales. Stage roots need no cached value, since they are set to 1 or 0
// outright.
void Level256::CacheStartValues() {
    for (StageData& stage : _stages) {
        for (BoxData& box : stage.boxes) {
            if (const Engine::Transform* root = box.root.Get()) {
                box.startScale = root->LocalScale();
            }
        }
    }
}

void Level256::Start() {
    InitializeStages();
    RegisterListeners();
}

void Level256::OnDestroy() {
    // The delayed call captures this, so it must not fire once the level is gone.
    _resetTween.Kill();
}

void Level256::RegisterListeners() {
    for (int s = 0; s < static_cast<int>(_stages.size()); ++s) {
        for (int b = 0; b < static_cast<int>(_stages[s].boxes.size()); ++b) {
            if (Tools::Toucher* toucher = _stages[s].boxes[b].toucher.Get()) {
                // Clearing first keeps a repeated registration from handling one tap twice; it
                // also drops listeners added by others.
                toucher->onClick.RemoveAllListeners();
                // The listener holds indices, which are looked up again on each tap, instead of
                // references into the vectors. A restart keeps these listeners, so they are
                // registered only once, from Start.
                toucher->onClick.Subscribe([this, s, b] { OnBoxClicked(s, b); });
            }
        }
    }
}

void Level256::InitializeStages() {
    _currentStageIndex = 0;
    _isTransitioning = false;
    _won = false;
    _resetTween.Kill();
    for (size_t s = 0; s < _stages.size(); ++s) {
        StageData& stage = _stages[s];
        if (Engine::Transform* root = stage.root.Get()) {
            // Running tweens are stopped before the values are written, or they would go on and
            // overwrite them on the next frame.
            Engine::Tweens::Kill(*root);
            root->GetSceneObject().SetActive(true);
            // Later stages stay active but shrunk to 0, ready to grow in when their turn comes.
            root->SetLocalScale(glm::vec3(s == 0 ? 1.0f : 0.0f));
        }
        for (BoxData& box : stage.boxes) {
            if (Engine::Transform* root = box.root.Get()) {
                Engine::Tweens::Kill(*root);
                // Needed after a restart from a later stage: in the stages already passed, the
                // right tap switched off the boxes and the stage root.
                root->GetSceneObject().SetActive(true);
                root->SetLocalScale(box.startScale);
                SetChildActive(*root, 0, false);
                SetChildActive(*root, OPENED_CHILD, false);
            }
            if (Engine::SpriteRenderer* sprite = box.spriteRenderer.Get()) {
                Engine::Tweens::Kill(*sprite);
                // A wrong tap disables this sprite and a right one fades it to 0, so both the
                // enabled flag and the alpha have to be restored.
                sprite->SetEnabled(true);
                SetAlpha(*sprite, 1.0f);
            }
            if (Tools::Toucher* toucher = box.toucher.Get()) {
                toucher->SetEnabled(s == 0);
            }
        }
    }
}

void Level256::SetStageInteractable(StageData& stage, bool interactable) {
    for (BoxData& box : stage.boxes) {
        if (Tools::Toucher* toucher = box.toucher.Get()) {
            toucher->SetEnabled(interactable);
        }
    }
}

void Level256::OnBoxClicked(int stageIndex, int boxIndex) {
    // The flags matter even with the touchers off, as they stop a second tap from starting a
    // second transition. The range checks come before the stage is looked up, so a bad index never
    // reaches the vector.
    if (_won || _isTransitioning || stageIndex != _currentStageIndex || stageIndex < 0 ||
        stageIndex >= static_cast<int>(_stages.size())) {
        return;
    }
    const StageData& stage = _stages[static_cast<size_t>(stageIndex)];
    if (boxIndex < 0 || boxIndex >= static_cast<int>(stage.boxes.size())) {
        return;
    }
    if (boxIndex == stage.correctBoxIndex) {
        HandleCorrect(stageIndex, boxIndex);
    } else {
        HandleWrong(stageIndex, boxIndex);
    }
}

void Level256::HandleCorrect(int stageIndex, int boxIndex) {
    _isTransitioning = true;
    Kit::PlaySoundOnce(slideSet);
    PlayHaptic(HapticPresetType::LightImpact);
    StageData& stage = _stages[static_cast<size_t>(stageIndex)];
    SetStageInteractable(stage, false);
    BoxData& correct = stage.boxes[static_cast<size_t>(boxIndex)];

    const size_t next = static_cast<size_t>(stageIndex) + 1;
    // In a level of three stages the last has index 2, so next is 3 and there is nothing to grow
    // in. The boxes are opened instead and the level is won.
    if (next >= _stages.size()) {
        for (size_t b = 0; b < stage.boxes.size(); ++b) {
            BoxData& box = stage.boxes[b];
            Engine::Transform* root = box.root.Get();
            if (b == static_cast<size_t>(boxIndex)) {
                // The right box keeps its closed sprite enabled and relies on the opened look
                // being drawn over it. This is also the only place where the opened look's
                // animation is played.
                if (root != nullptr && root->ChildCount() > OPENED_CHILD) {
                    Engine::SceneObject& opened = root->GetChild(OPENED_CHILD).GetSceneObject();
                    opened.SetActive(true);
                    if (AnimationTrigger* trigger = opened.GetComponent<AnimationTrigger>()) {
                        trigger->TriggerAnimation();
                    }
                }
            } else {
                OpenBox(box);
            }
        }
        // The touchers stay off and _won now blocks taps, so clearing this flag does not reopen
        // the stage.
        _isTransitioning = false;
        _won = true;
        Win(0.5f, 2.0f);
        return;
    }

    StageData& nextStage = _stages[next];
    // The joined tweens run side by side, so with the default durations of 0.25, 0.2 and 0.2 the
    // whole change takes 0.25 seconds.
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (Engine::Transform* nextRoot = nextStage.root.Get()) {
        Engine::Tweens::Kill(*nextRoot);
        nextRoot->GetSceneObject().SetActive(true);
        nextRoot->SetLocalScale(glm::vec3(0.0f));
        sequence.Join(Engine::TransformTweens::Scale(*nextRoot, 1.0f, _nextStageScaleDuration)
                          .SetEase(Engine::Ease::Linear));
    }
    if (Engine::Transform* root = correct.root.Get()) {
        sequence.Join(Engine::TransformTweens::Scale(*root, _correctTargetScale, _correctScaleDuration)
                          .SetEase(Engine::Ease::Linear));
    }
    if (Engine::SpriteRenderer* sprite = correct.spriteRenderer.Get()) {
        sequence.Join(Engine::RendererTweens::Fade(*sprite, 0.0f, _correctFadeDuration));
    }
    // The other boxes vanish at once. The stage root has to stay active until the sequence ends,
    // because the right box is still swelling and fading inside it.
    for (size_t b = 0; b < stage.boxes.size(); ++b) {
        if (b != static_cast<size_t>(boxIndex)) {
            if (Engine::Transform* root = stage.boxes[b].root.Get()) {
                root->GetSceneObject().SetActive(false);
            }
        }
    }
    sequence.SetTarget(*this).OnComplete([this, stageIndex, boxIndex] {
        StageData& done = _stages[static_cast<size_t>(stageIndex)];
        if (Engine::Transform* root = done.boxes[static_cast<size_t>(boxIndex)].root.Get()) {
            root->GetSceneObject().SetActive(false);
        }
        if (Engine::Transform* root = done.root.Get()) {
            root->GetSceneObject().SetActive(false);
        }
        // The index moves on before the new touchers are switched on, and the flag is cleared
        // last, so a tap can get through only when the stage is fully in place. The new index is
        // valid, since the last stage returned earlier.
        _currentStageIndex = stageIndex + 1;
        SetStageInteractable(_stages[static_cast<size_t>(_currentStageIndex)], true);
        _isTransitioning = false;
    });
}

void Level256::HandleWrong(int stageIndex, int boxIndex) {
    Kit::PlaySoundOnce(spaceExp);
    PlayHaptic(HapticPresetType::Failure);
    _isTransitioning = true;
    StageData& stage = _stages[static_cast<size_t>(stageIndex)];
    SetStageInteractable(stage, false);
    OpenBox(stage.boxes[static_cast<size_t>(boxIndex)]);
    // Killing the previous call leaves at most one restart pending. _isTransitioning stays true
    // during the wait and is cleared by InitializeStages.
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
        _wrongResetDelay, [this] { ResetLevel(); }, true);
    _resetTween.SetTarget(*this);
}

void Level256::ResetLevel() {
    _resetTween.Kill();
    InitializeStages();
}

}  // namespace Plumwick::Levels
