/*
 * Lets taps paint and erase flower petals and wins once each petal's state equals its target. A
 * tap goes from the petal's toucher through `OnPetalTapped` to `OnPieceClicked`, which flips the
 * state and asks for the animation; `PlayFillAnimation` then grows or shrinks the shared mask, and
 * its end triggers the completion check. Since there is one mask for all petals, `isAnimating`
 * lets only one animation run at a time. `_complete` shuts out taps and further checks after the
 * win.
 */
#include "game/levels/201-300/Level233/Level233.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/Helpers.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The mask's scale that covers a whole petal from any point of it.
constexpr float FULL_MASK_SCALE = 1.0f / 3.0f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;

}  // namespace

void Level233::Petal::OnPieceClicked(const glm::vec3& clickPos) {
    // The state flips before the animation starts, so `PlayFillAnimation` reads the new value:
    // true means paint is spreading, false that it is being erased.
    IsFilled = !IsFilled;
    if (OnRequestAnimation) {
        OnRequestAnimation(*this, clickPos);
    }
}

void Level233::Petal::LevelComplete() {
    if (Tools::Toucher* toucher = Toucher.Get()) {
        toucher->isActive = false;
    }
}

// The match is exact in both directions: a painted petal that should be bare blocks the win just
// as a missing one does. A flower without petals counts as complete.
bool Level233::Flower::IsComplete() const {
    for (const Petal& petal : Petals) {
        if (petal.IsFilled != petal.TargetIsFilled) {
            return false;
        }
    }
    return true;
}

void Level233::Start() {
    if (Engine::SpriteMask* mask = sharedSpriteMask.Get()) {
        mask->GetSceneObject().SetActive(false);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    for (Flower& flower : flowers) {
        for (Petal& petal : flower.Petals) {
            if (Engine::SpriteRenderer* fill = petal.FillerRenderer.Get()) {
                // The fill's visibility is set from `IsFilled`, so the data decides what shows at
                // the start, whatever state the object was built in.
                fill->GetSceneObject().SetActive(petal.IsFilled);
                fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Tools::Toucher* toucher = petal.Toucher.Get()) {
                // The callbacks keep this address, so `flowers` and its petal lists must not grow,
                // shrink or be reassigned after `Start`.
                Petal* tapped = &petal;
                Keep(toucher->onClick.Listen([this, tapped] { OnPetalTapped(*tapped); }));
            }
            petal.OnRequestAnimation = [this](Petal& requester, const glm::vec3& clickPos) {
                PlayFillAnimation(requester, clickPos);
            };
            Petal* completed = &petal;
            LevelCompleted.Subscribe([completed] { completed->LevelComplete(); });
        }
    }
}

void Level233::OnDestroy() {
    LevelCompleted.RemoveAllListeners();
}

void Level233::OnPetalTapped(Petal& petal) {
    if (isAnimating || _complete) {
        return;
    }
    // The pointer gives only x and y; the depth is taken from the petal's toucher so that the mask
    // is placed on the petal's plane.
    const glm::vec2 world = Helpers::GetMousePos();
    const float z = petal.Toucher.Get() != nullptr ? petal.Toucher->GetTransform().Position().z : 0.0f;
    petal.OnPieceClicked({world.x, world.y, z});
}

void Level233::PlayFillAnimation(Petal& petal, const glm::vec3& clickPos) {
    Engine::SpriteMask* mask = sharedSpriteMask.Get();
    Engine::SpriteRenderer* fill = petal.FillerRenderer.Get();
    // With nothing to animate, the petal has already changed state, so completion is still checked
    // right away.
    if (mask == nullptr || fill == nullptr) {
        CheckLevelCompletion();
        return;
    }
    isAnimating = true;
    mask->GetSceneObject().SetActive(true);
    mask->GetTransform().SetPosition(clickPos);
    fill->GetSceneObject().SetActive(true);
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    PlayHaptic(HapticPresetType::SoftImpact);

    // The end callback runs `fillDuration` later, when the objects may be gone. It therefore holds
    // references that it looks up again, not raw pointers.
    const Engine::Ref<Engine::SpriteRenderer> fillRef = fill;
    const Engine::Ref<Engine::SpriteMask> maskRef = mask;
    const bool painting = petal.IsFilled;
    // The paint stays when it spread, and goes with the mask when it shrank away.
    auto finish = [this, fillRef, maskRef, painting] {
        if (Engine::SpriteRenderer* alive = fillRef.Get()) {
            // An erased fill has to be switched off, because lifting the mask limit below would
            // otherwise show it whole again.
            if (!painting) {
                alive->GetSceneObject().SetActive(false);
            }
            alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
        }
        if (Engine::SpriteMask* alive = maskRef.Get()) {
            alive->GetSceneObject().SetActive(false);
        }
        // The lock is released before the check; if that check wins, `_complete` takes over and
        // keeps taps out.
        isAnimating = false;
        CheckLevelCompletion();
    };
    if (painting) {
        Kit::PlaySoundOnce(_paintSFX);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
        Engine::TransformTweens::Scale(mask->GetTransform(), FULL_MASK_SCALE, fillDuration)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete(finish);
        const Engine::Ref<AnimationTrigger> outline = petal.OutlineTrigger;
        // The outline answers a quarter of the way into the spread, 0.5 * 0.25 = 0.125 s after the
        // tap with the default duration.
        ExtensionMethods::WaitAndDo(*this, fillDuration * 0.25f, [outline] {
            if (AnimationTrigger* alive = outline.Get()) {
                alive->TriggerAnimation();
            }
        });
    } else {
        Kit::PlaySoundOnce(_eraseSFX);
        // Erasing starts from the full size, so the petal looks unchanged at first and then
        // shrinks towards the tap point.
        mask->GetTransform().SetLocalScale(glm::vec3(FULL_MASK_SCALE));
        Engine::TransformTweens::Scale(mask->GetTransform(), 0.0f, fillDuration)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete(finish);
    }
}

void Level233::CheckLevelCompletion() {
    if (_complete) {
        return;
    }
    for (const Flower& flower : flowers) {
        if (!flower.IsComplete()) {
            return;
        }
    }
    LevelComplete();
}

void Level233::LevelComplete() {
    // Set before anything else, so that a later check cannot win a second time.
    _complete = true;
    for (const Flower& flower : flowers) {
        for (const Petal& petal : flower.Petals) {
            // All petals match their targets here, so the painted ones are exactly the target
            // ones. The petal painted last has its outline triggered a second time.
            if (AnimationTrigger* outline = petal.OutlineTrigger.Get();
                outline != nullptr && petal.IsFilled) {
                outline->TriggerAnimation();
            }
        }
    }
    // Switches off each petal's toucher through the listeners added in `Start`, before the win
    // sequence begins.
    LevelCompleted.Invoke();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
