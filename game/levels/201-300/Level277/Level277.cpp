/*
 * Runs a grid of cells that clicks paint or wipe until the painted cells match the target pattern.
 * Painting goes from the click through a short bounce and a spreading mask to the win check, while
 * wiping takes effect and is checked at once. All cells share one mask, so only one can be painted
 * at a time, and the bounce and spread flags hold back clicks that would interfere. Cell state,
 * fills and touchers are parallel lists that share one index.
 */
#include "game/levels/201-300/Level277/Level277.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float BOUNCE_SCALE = 1.1f;
constexpr float BOUNCE_HALF_SECONDS = 0.05f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

// Sizes both lists before any click can use them, and hides every fill it finds. The closing check
// means that a pattern with no cell to paint is won immediately.
void Level277::Start() {
    _painted.assign(touchers.size(), false);
    _fills.assign(touchers.size(), nullptr);
    for (size_t i = 0; i < touchers.size(); ++i) {
        Tools::Toucher* toucher = touchers[i].toucher.Get();
        if (toucher == nullptr) {
            continue;
        }
        const Engine::Transform& cell = toucher->GetTransform();
        if (cell.ChildCount() > 0) {
            _fills[i] = cell.GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        }
        // The index is captured by value, so each listener keeps its own cell after the loop has
        // moved on.
        Keep(toucher->onClick.Listen([this, i] { OnToucherClicked(i); }));
        if (Engine::SpriteRenderer* fill = _fills[i].Get()) {
            fill->SetEnabled(false);
        }
    }
    if (Engine::SpriteMask* mask = spreadMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
    CheckAndWin();
}

void Level277::OnToucherClicked(size_t index) {
    if (_hasWon || _isSpreading || index >= touchers.size()) {
        return;
    }
    // A wipe during the cell's own bounce would leave its coming spread showing paint on a clean
    // cell: the cell waits until its paint is down.
    if (_isBouncing && static_cast<int>(index) == _bouncingIndex) {
        return;
    }
    // Wiping is allowed while another cell bounces, since the mask is not yet in use. The bouncing
    // cell already counts as painted, so wiping the last wrong cell can win before that cell's
    // spread has begun.
    if (_painted[index]) {
        _painted[index] = false;
        Kit::PlaySoundOnce(staticWrongSfx);
        PlayHaptic(HapticPresetType::LightImpact);
        if (Engine::SpriteRenderer* fill = _fills[index].Get()) {
            fill->SetEnabled(false);
        }
        CheckAndWin();
        return;
    }
    if (_isBouncing) {
        return;
    }
    Tools::Toucher* toucher = touchers[index].toucher.Get();
    if (toucher == nullptr) {
        return;
    }
    // Set before the animation so that the cell counts as painted from the click on. Its own win
    // check waits until the spread is complete.
    _painted[index] = true;
    Kit::PlaySoundOnce(subBassTransitionShortSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    _isBouncing = true;
    _bouncingIndex = static_cast<int>(index);
    Engine::Transform& cell = toucher->GetTransform();
    // The second half of the bounce returns to this stored value, so repeated clicks do not make
    // the cell grow.
    const glm::vec3 scale = cell.LocalScale();
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Scale(cell, scale * BOUNCE_SCALE, BOUNCE_HALF_SECONDS)
                    .SetEase(Engine::Ease::OutQuad))
        .Append(
            Engine::TransformTweens::Scale(cell, scale, BOUNCE_HALF_SECONDS).SetEase(Engine::Ease::InQuad))
        .SetTarget(cell)
        .OnComplete([this, index] {
            // The bounce flag is cleared and PlaySpread sets its own flag within the same
            // callback, so no click can slip in between.
            _isBouncing = false;
            _bouncingIndex = -1;
            PlaySpread(index);
        });
}

void Level277::PlaySpread(size_t index) {
    _isSpreading = true;
    _spreadingIndex = static_cast<int>(index);
    // The origin is a fraction of the cell measured from its centre: -0.5 on both axes is the
    // lower left corner. With a cell 2 units wide, -0.5 becomes an offset of -1.
    float rx = -0.5f;
    float ry = -0.5f;
    if (randomSpreadOrigin) {
        rx = Engine::Random::Range(-0.5f, 0.5f);
        ry = Engine::Random::Range(-0.5f, 0.5f);
    }
    Engine::SpriteMask* mask = spreadMask.Get();
    if (mask != nullptr) {
        // The toucher is used without a check here because OnToucherClicked starts the bounce only
        // for one that exists.
        const glm::vec3 cell = touchers[index].toucher->GetTransform().Position();
        mask->GetSceneObject().SetActive(true);
        mask->GetTransform().SetPosition(cell + glm::vec3(rx * cellSize.x, ry * cellSize.y, 0.0f));
        // Starting from zero keeps the fill invisible when it is enabled below, since it shows
        // only inside the mask.
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    if (Engine::SpriteRenderer* fill = _fills[index].Get()) {
        fill->SetColor(paintColor);
        if (Tools::AutoColorTween* tween = fill->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
            tween->ChangeInitialColor(paintColor);
        }
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
        fill->SetEnabled(true);
    }
    // With no mask there is nothing to animate, so the cell is finished at once and its fill
    // becomes visible without masking.
    if (mask == nullptr) {
        OnSpreadComplete(index);
        return;
    }
    Engine::Tweens::Kill(mask->GetTransform());
    // The final scale should cover the whole cell from any origin; whatever is still outside the
    // mask appears suddenly when masking ends.
    Engine::TransformTweens::Scale(mask->GetTransform(), glm::vec3(spreadMaxScale), spreadDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this, index] { OnSpreadComplete(index); });
}

void Level277::OnSpreadComplete(size_t index) {
    PlayCellAnimation(index);
    if (Engine::SpriteRenderer* fill = _fills[index].Get()) {
        // Masking has to end along with the mask: a fill still limited to the inside of a mask
        // would disappear once the mask is inactive.
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    }
    if (Engine::SpriteMask* mask = spreadMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
    _isSpreading = false;
    _spreadingIndex = -1;
    CheckAndWin();
}

void Level277::PlayCellAnimation(size_t index) const {
    const Tools::Toucher* toucher = touchers[index].toucher.Get();
    if (toucher == nullptr) {
        return;
    }
    if (AnimationTrigger* animation = toucher->GetSceneObject().GetComponentInChildren<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

// The match must be exact, so extra paint blocks the win just as missing paint does. With targets
// true, false and both cells painted, the loop returns at the second cell.
void Level277::CheckAndWin() {
    if (_hasWon) {
        return;
    }
    for (size_t i = 0; i < touchers.size(); ++i) {
        if (_painted[i] != touchers[i].targetPainted) {
            return;
        }
    }
    // Set before the effects start, so later clicks are ignored and a spread that is still running
    // cannot win a second time.
    _hasWon = true;
    for (size_t i = 0; i < touchers.size(); ++i) {
        if (_painted[i]) {
            PlayCellAnimation(i);
        }
    }
    for (const Engine::Ref<AnimationTrigger>& extra : extraWinAnimationTriggers) {
        if (AnimationTrigger* trigger = extra.Get()) {
            trigger->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
