/*
 * Turns a tap on a shape into an animated swap between its two pictures and checks for the win
 * when the swap ends. Start records how each usable pair rests and listens for its taps; a tap
 * then runs through Toggle, Morph and, once the tween sequence completes, OnMorphEnded. IsCircle
 * flips as a morph begins while IsAnimating stays set until its end, so the first names the goal
 * shape and the second locks the pair. ApplyState brings a pair to rest, both at the start and
 * after a morph.
 */
#include "game/levels/201-300/Level274/Level274.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr size_t PATTERN_LENGTH = 6;
constexpr bool PATTERN[PATTERN_LENGTH] = {true, true, false, true, false, true};
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Looks at the first child alone, where the scene puts the click effect; a picture without a
// child, or whose first child has no trigger, plays nothing.
void PlayClickAnimation(const Engine::SpriteRenderer& picture) {
    const Engine::Transform& transform = picture.GetTransform();
    if (transform.ChildCount() == 0) {
        return;
    }
    if (AnimationTrigger* click = transform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        click->TriggerAnimation();
    }
}

}  // namespace

// Morph and ApplyState dereference all three references unchecked, so their callers ask this
// first.
bool Level274::MorphItem::IsUsable() const {
    return ParentToucher.Get() != nullptr && Circle.Get() != nullptr && Triangle.Get() != nullptr;
}

bool Level274::GetInitialIsCircle(bool circleActive, float circleAlpha, bool triangleActive,
                                  float triangleAlpha) {
    // Activity outranks opacity: an active circle at alpha 0 beside an inactive triangle at alpha
    // 1 is still a circle. With both active at 0.4 and 0.9 the alphas decide, giving a triangle.
    if (circleActive != triangleActive) {
        return circleActive;
    }
    if (circleAlpha != triangleAlpha) {
        return circleAlpha > triangleAlpha;
    }
    return circleActive;
}

bool Level274::IsWinningPattern(const std::vector<bool>& isCircle) {
    // A row that is too short cannot win, and stopping here keeps the loop below inside the
    // vector.
    if (isCircle.size() < PATTERN_LENGTH) {
        return false;
    }
    for (size_t i = 0; i < PATTERN_LENGTH; ++i) {
        if (isCircle[i] != PATTERN[i]) {
            return false;
        }
    }
    return true;
}

void Level274::Start() {
    for (size_t i = 0; i < _items.size(); ++i) {
        MorphItem& item = _items[i];
        if (!item.IsUsable()) {
            continue;
        }
        Engine::SpriteRenderer& circle = *item.Circle.Get();
        Engine::SpriteRenderer& triangle = *item.Triangle.Get();
        // Recorded before ApplyState, which writes these values back and would otherwise give both
        // pictures the field defaults.
        item.CircleStartScale = circle.GetTransform().LocalScale();
        item.CircleStartRot = circle.GetTransform().LocalRotation();
        item.TriangleStartScale = triangle.GetTransform().LocalScale();
        item.TriangleStartRot = triangle.GetTransform().LocalRotation();
        item.TriangleStartZ = triangle.GetTransform().LocalEulerAngles().z;
        // The alphas have to be judged before ApplyState sets both to 1, after which they would
        // tie.
        item.InitialIsCircle =
            GetInitialIsCircle(circle.GetSceneObject().ActiveSelf(), circle.GetColor().a,
                               triangle.GetSceneObject().ActiveSelf(), triangle.GetColor().a);
        item.IsCircle = item.InitialIsCircle;
        ApplyState(item);
        // Captures the index rather than the item, since a reference into _items would dangle if
        // the vector reallocated.
        Keep(item.ParentToucher->onClick.Listen([this, i] { Toggle(i); }));
    }
}

// Leaves just the picture named by IsCircle active, with both at their recorded scale and rotation
// and fully opaque. After a morph this also restores the scale of the picture that shrank and
// lifts the lock Toggle tests.
void Level274::ApplyState(MorphItem& item) const {
    item.IsAnimating = false;
    Engine::SpriteRenderer& circle = *item.Circle.Get();
    Engine::SpriteRenderer& triangle = *item.Triangle.Get();
    circle.GetSceneObject().SetActive(item.IsCircle);
    triangle.GetSceneObject().SetActive(!item.IsCircle);
    circle.GetTransform().SetLocalScale(item.CircleStartScale);
    circle.GetTransform().SetLocalRotation(item.CircleStartRot);
    triangle.GetTransform().SetLocalScale(item.TriangleStartScale);
    triangle.GetTransform().SetLocalRotation(item.TriangleStartRot);
    SetAlpha(circle, 1.0f);
    SetAlpha(triangle, 1.0f);
}

void Level274::Toggle(size_t index) {
    if (index >= _items.size() || _isLevelComplete || IsOver()) {
        return;
    }
    MorphItem& item = _items[index];
    // A tap during the pair's own morph is dropped, not queued; other pairs have their own flag
    // and may morph meanwhile.
    if (!item.IsUsable() || item.IsAnimating) {
        return;
    }
    // Comes before Morph flips IsCircle, so the effect plays on the picture that was showing, the
    // one about to shrink.
    PlayClickAnimation(item.IsCircle ? *item.Circle.Get() : *item.Triangle.Get());
    Morph(index, !item.IsCircle);
}

void Level274::Morph(size_t index, bool toCircle) {
    MorphItem& item = _items[index];
    item.IsCircle = toCircle;
    item.IsAnimating = true;
    Engine::Transform& area = item.ParentToucher->GetTransform();
    Engine::Transform& circle = item.Circle->GetTransform();
    Engine::Transform& triangle = item.Triangle->GetTransform();
    // The sequence below has the touch area as its target, so this kill ends a leftover morph of
    // the pair; the next two cover tweens set on the pictures themselves.
    Engine::Tweens::Kill(area);
    Engine::Tweens::Kill(circle);
    Engine::Tweens::Kill(triangle);

    // At rest one of the two is inactive, but both must show while they cross over.
    item.Circle->GetSceneObject().SetActive(true);
    item.Triangle->GetSceneObject().SetActive(true);
    // The growing picture starts small, the shrinking one at full size.
    Engine::Transform& growing = toCircle ? circle : triangle;
    Engine::Transform& shrinking = toCircle ? triangle : circle;
    const glm::vec3 growingStart = toCircle ? item.CircleStartScale : item.TriangleStartScale;
    const glm::vec3 shrinkingStart = toCircle ? item.TriangleStartScale : item.CircleStartScale;
    // With a start scale of 0.62 and _minScale at 0.1, the picture grows from 0.062 to 0.62.
    growing.SetLocalScale(growingStart * _minScale);
    shrinking.SetLocalScale(shrinkingStart);
    circle.SetLocalRotation(item.CircleStartRot);
    triangle.SetLocalRotation(item.TriangleStartRot);

    Kit::PlaySoundOnce(transition);
    PlayHaptic(HapticPresetType::SoftImpact);

    // Into a triangle the triangle grows while turning back one whole turn; into a circle it shrinks
    // turning forward, with the easing mirrored.
    const float turnTo = toCircle ? item.TriangleStartZ + _rotateAmount : item.TriangleStartZ - _rotateAmount;
    // Read after the rotations were put back, so x and y are resting angles and just z turns. From
    // a start z of 0 the target is 360 into a circle and -360 into a triangle.
    const glm::vec3 triangleEuler = item.Triangle->GetTransform().LocalEulerAngles();
    Engine::Tweens::CreateSequence()
        .Join(Engine::TransformTweens::Scale(shrinking, shrinkingStart * _minScale, _duration)
                  .SetEase(Engine::Ease::InSine))
        .Join(Engine::TransformTweens::Scale(growing, growingStart, _duration).SetEase(Engine::Ease::OutSine))
        .Join(Engine::TransformTweens::LocalRotate(triangle, {triangleEuler.x, triangleEuler.y, turnTo},
                                                   _duration, Engine::RotateMode::FastBeyond360)
                  .SetEase(toCircle ? Engine::Ease::InSine : Engine::Ease::OutSine))
        .SetUpdate(true)
        .SetTarget(area)
        .OnComplete([this, index] { OnMorphEnded(index); });

    // Sent as soon as the sequence is set up, not when it ends, so a morph gives both its pulses
    // at the tap.
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level274::OnMorphEnded(size_t index) {
    if (index >= _items.size() || !_items[index].IsUsable()) {
        return;
    }
    MorphItem& item = _items[index];
    // Settles the pair before the check, even when another pair's morph has already won the level.
    ApplyState(item);
    CheckWin();
}

void Level274::CheckWin() {
    if (_isLevelComplete || IsOver() || _items.size() < PATTERN_LENGTH) {
        return;
    }
    std::vector<bool> shapes;
    shapes.reserve(_items.size());
    for (const MorphItem& item : _items) {
        // IsCircle already holds the goal of a morph still running, so with several shapes turning
        // together the first to finish can complete the pattern.
        shapes.push_back(item.IsCircle);
    }
    if (IsWinningPattern(shapes)) {
        // Latched so that morphs ending later do not call Win again.
        _isLevelComplete = true;
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

}  // namespace Plumwick::Levels
