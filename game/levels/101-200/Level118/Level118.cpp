/*
 * Runs the pie-painting puzzle: Start connects each slice's toucher to OnSliceTapped, which flips
 * the slice and asks PlayFillAnimation to show the change. One sprite mask, shared by all the
 * slices, grows or shrinks over the slice's paint, and when it is done CheckLevelCompletion counts
 * the pies. Since there is one mask, isAnimating lets one slice change at a time.
 */
#include "game/levels/101-200/Level118/Level118.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

void Level118::PieChart::OnPieceClicked() {
    IsFilled = !IsFilled;
    if (OnRequestAnimation) {
        OnRequestAnimation(*this);
    }
}

// Called through LevelCompleted at the win, so that later taps cannot change pies already judged.
void Level118::PieChart::LevelComplete() {
    if (Tools::Toucher* toucher = Toucher.Get()) {
        toucher->isActive = false;
    }
}

void Level118::Start() {
    if (Engine::SpriteMask* mask = sharedSpriteMask.Get()) {
        mask->GetSceneObject().SetActive(false);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    LevelCompleted.RemoveAllListeners();
    for (PieChartContainer& pie : pieChartContainers) {
        for (PieChart& slice : pie.PieChartTouchers) {
            if (Engine::SpriteRenderer* filler = slice.FillerRenderer.Get()) {
                filler->GetSceneObject().SetActive(slice.IsFilled);
                // Slices painted at the start must be drawn without the mask, which is inactive
                // until a tap and would leave them invisible.
                filler->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            // The listeners keep this address, so neither the pies nor their slices may be added,
            // removed or moved after Start.
            PieChart* piece = &slice;
            if (Tools::Toucher* toucher = slice.Toucher.Get()) {
                Keep(toucher->onClick.Listen([this, piece] { OnSliceTapped(*piece); }));
            }
            slice.OnRequestAnimation = [this](PieChart& tapped) { PlayFillAnimation(tapped); };
            LevelCompleted.Subscribe([piece] { piece->LevelComplete(); });
        }
    }
}

void Level118::OnDestroy() {
    LevelCompleted.RemoveAllListeners();
}

// A tap during an animation is dropped, not queued. The flip comes before the request because
// PlayFillAnimation reads the new IsFilled to choose between revealing and clearing.
void Level118::OnSliceTapped(PieChart& slice) {
    if (isAnimating) {
        return;
    }
    slice.IsFilled = !slice.IsFilled;
    if (slice.OnRequestAnimation) {
        slice.OnRequestAnimation(slice);
    }
}

void Level118::PlayFillAnimation(PieChart& slice) {
    Engine::SpriteMask* mask = sharedSpriteMask.Get();
    Engine::SpriteRenderer* filler = slice.FillerRenderer.Get();
    // With nothing to animate, the flip still counts and is judged at once.
    if (mask == nullptr || filler == nullptr) {
        CheckLevelCompletion();
        return;
    }
    isAnimating = true;
    Engine::Transform& maskTransform = mask->GetTransform();
    mask->GetSceneObject().SetActive(true);
    if (Tools::Toucher* toucher = slice.Toucher.Get()) {
        maskTransform.SetPosition(toucher->GetTransform().Position());
    }
    filler->GetSceneObject().SetActive(true);
    // Just the tapped slice obeys the mask, so the circle may spill over its neighbours without
    // altering them.
    filler->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    // The tween ends half a second later, when either object may be gone, so the callbacks hold
    // Refs and look them up again.
    const Engine::Ref<Engine::SpriteRenderer> fill = filler;
    const Engine::Ref<Engine::SpriteMask> shared = mask;
    if (slice.IsFilled) {
        Kit::PlaySoundOnce(paintSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        maskTransform.SetLocalScale(glm::vec3(0.0f));
        Engine::TransformTweens::Scale(maskTransform, REVEAL_SCALE, REVEAL_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this, fill, shared] {
                // The paint must stop depending on the mask, or it would vanish when the mask is
                // switched off.
                if (Engine::SpriteRenderer* alive = fill.Get()) {
                    alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
                }
                if (Engine::SpriteMask* alive = shared.Get()) {
                    alive->GetSceneObject().SetActive(false);
                }
                isAnimating = false;
                CheckLevelCompletion();
            });
        return;
    }
    maskTransform.SetLocalScale(glm::vec3(REVEAL_SCALE));
    Engine::TransformTweens::Scale(maskTransform, 0.0f, REVEAL_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this, fill, shared] {
            if (Engine::SpriteRenderer* alive = fill.Get()) {
                // Hidden before the mask setting is dropped, so the whole slice does not flash
                // back.
                alive->GetSceneObject().SetActive(false);
                alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Engine::SpriteMask* alive = shared.Get()) {
                alive->GetSceneObject().SetActive(false);
            }
            isAnimating = false;
            CheckLevelCompletion();
        });
}

void Level118::CheckLevelCompletion() {
    for (const PieChartContainer& pie : pieChartContainers) {
        int painted = 0;
        for (const PieChart& slice : pie.PieChartTouchers) {
            painted += slice.IsFilled ? 1 : 0;
        }
        // The count must match exactly, whichever slices are painted: with a target of 2, both 1
        // and 3 fail.
        if (painted != pie.TargetOpenCount) {
            return;
        }
    }
    for (PieChartContainer& pie : pieChartContainers) {
        if (AnimationTrigger* outline = pie.OutlineTrigger.Get()) {
            outline->TriggerAnimation();
        }
    }
    LevelCompleted.Invoke();
    Win(0.5f, 3.0f);
}

}  // namespace Plumwick::Levels
