/*
 * Runs a puzzle in which taps morph shapes between circle and square and a shake drops the
 * squares. Start records how each item looks and stands, and ties taps to Toggle and shakes to
 * FallDownSquares. When the last falling shape has landed, the items are counted again and
 * CheckWin either wins, waits for more, or drops the rest and leads to SoftReset.
 * `_isFailResolving` shuts out taps and shakes through that whole failure path. Callbacks hold
 * indices and pointers into `_items`, so the list must not grow or shrink after Start.
 */
#include "game/levels/101-200/Level145/Level145.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/readers/ShakeDetector.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// The root carries the toucher and is also the target under which an item's morphs and falls are
// registered, so a Kill on it stops either. It needs an item with its ParentToucher set.
Engine::Transform& RootOf(const Level145::MorphItem& item) {
    return item.ParentToucher->GetSceneObject().GetTransform();
}

Engine::Transform& FaceOf(const Engine::Ref<Engine::SpriteRenderer>& face) {
    return face->GetSceneObject().GetTransform();
}

// The animation on the face's first child.
void PlayFaceAnimation(const Engine::Ref<Engine::SpriteRenderer>& face) {
    Engine::Transform& transform = FaceOf(face);
    if (transform.ChildCount() == 0) {
        return;
    }
    if (AnimationTrigger* trigger = transform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

// Other methods follow these three references without checking them, so this test has to come
// first. Incomplete items are skipped, not reported.
bool Level145::IsComplete(const MorphItem& item) {
    return item.ParentToucher.Get() != nullptr && item.Square.Get() != nullptr &&
           item.Circle.Get() != nullptr;
}

bool Level145::GetInitialIsCircle(const MorphItem& item) {
    const bool circleOn = item.Circle->GetSceneObject().ActiveSelf();
    const bool squareOn = item.Square->GetSceneObject().ActiveSelf();
    if (circleOn && !squareOn) {
        return true;
    }
    if (squareOn && !circleOn) {
        return false;
    }
    // Reached when both faces are on or both are off. A square at alpha 0.3 against a circle at
    // 1.0 means circle.
    const float squareAlpha = item.Square->GetColor().a;
    const float circleAlpha = item.Circle->GetColor().a;
    if (squareAlpha < circleAlpha) {
        return true;
    }
    // With equal alphas, two active faces count as a circle and two inactive ones as a square.
    return squareAlpha == circleAlpha && circleOn;
}

void Level145::Start() {
    for (size_t i = 0; i < _items.size(); ++i) {
        MorphItem& item = _items[i];
        if (!IsComplete(item)) {
            continue;
        }
        Engine::Transform& square = FaceOf(item.Square);
        item.SqStartScale = square.LocalScale();
        item.SqStartRot = square.LocalRotation();
        // Brings the angle into 0 to 360 for the morph's turn: -90 becomes 270, and 360 becomes 0.
        item.SqStartZ = std::fmod(square.LocalEulerAngles().z + 360.0f, 360.0f);
        item.ParentStartPos = RootOf(item).Position();
        item.ParentStartRot = RootOf(item).Rotation();
        item.HasFallen = false;
        // Must run before ApplyState, which changes the active flags and alphas this reads. The
        // first shape is kept apart from the current one so that a reset can return to it.
        item.InitialIsCircle = item.IsCircle = GetInitialIsCircle(item);
        ApplyState(item, item.IsCircle);
        item.ParentToucher->onClick.Subscribe([this, i] { Toggle(static_cast<int>(i)); });
    }
    if (Tools::ShakeDetector* detector = _shakeDetector.Get()) {
        Keep(detector->onShake.Listen([this] { FallDownSquares(); }));
    }
    _leftOnScreen = CountAlive();
    UpdateCounter();
}

void Level145::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        FallDownSquares();
    }
}

// Sets a shape at once, without a tween, and wipes what a half-finished morph left in the square's
// scale and rotation. Both alphas go to 1, so from here on the active flags alone decide which
// face shows.
void Level145::ApplyState(MorphItem& item, bool isCircle) {
    item.IsAnimating = false;
    item.IsCircle = isCircle;
    item.Circle->GetSceneObject().SetActive(isCircle);
    item.Square->GetSceneObject().SetActive(!isCircle);
    Engine::Transform& square = FaceOf(item.Square);
    square.SetLocalScale(item.SqStartScale);
    square.SetLocalRotation(item.SqStartRot);
    SetAlpha(*item.Square, 1.0f);
    SetAlpha(*item.Circle, 1.0f);
}

// Circles and squares count alike. An item stops counting as soon as its fall begins, but the
// stored number changes only when a caller saves the result.
int Level145::CountAlive() const {
    int alive = 0;
    for (const MorphItem& item : _items) {
        if (item.ParentToucher.Get() != nullptr && item.ParentToucher->GetSceneObject().ActiveInHierarchy() &&
            !item.HasFallen) {
            ++alive;
        }
    }
    return alive;
}

void Level145::UpdateCounter() {
    if (Engine::TextRenderer* counter = _counterText.Get()) {
        counter->SetText(std::to_string(_leftOnScreen) + "/" + std::to_string(_winWhenLeft));
    }
}

void Level145::Toggle(int index) {
    // A tap during a morph, after a fall or while a failure plays out is dropped, not queued.
    if (index < 0 || index >= static_cast<int>(_items.size()) || _isFailResolving) {
        return;
    }
    MorphItem& item = _items[static_cast<size_t>(index)];
    if (!IsComplete(item) || item.HasFallen || item.IsAnimating) {
        return;
    }
    if (item.IsCircle) {
        PlayCircleToSquare(item);
    } else {
        PlaySquareToCircle(item);
    }
}

void Level145::PlaySquareToCircle(MorphItem& item) {
    PlayMorph(item, true);
}

void Level145::PlayCircleToSquare(MorphItem& item) {
    PlayMorph(item, false);
}

// To a circle the square shrinks to `_minScale` of itself turning forward, easing in; to a square
// it grows back from there turning backward, easing out. The face that goes is hidden at the end.
void Level145::PlayMorph(MorphItem& item, bool toCircle) {
    // The new shape is recorded as the morph starts, not when it ends. `IsAnimating` keeps a
    // second tap from turning it round in between.
    item.IsCircle = toCircle;
    item.IsAnimating = true;
    Engine::Transform& root = RootOf(item);
    Engine::Tweens::Kill(root);
    // Both faces stay on during the morph, so the circle shows behind or around the shrinking
    // square. It also means that a shake in this time finds the square active and drops the item.
    item.Circle->GetSceneObject().SetActive(true);
    item.Square->GetSceneObject().SetActive(true);
    Engine::Transform& square = FaceOf(item.Square);
    square.SetLocalScale(toCircle ? item.SqStartScale : item.SqStartScale * _minScale);
    square.SetLocalRotation(item.SqStartRot);
    const Engine::Ease ease = toCircle ? Engine::Ease::InSine : Engine::Ease::OutSine;
    // With `_minScale` at 0.2, a square of scale 0.95 ends at 0.19 on the way to a circle and
    // starts from 0.19 on the way back.
    const glm::vec3 endScale = toCircle ? item.SqStartScale * _minScale : item.SqStartScale;
    // From 0 with a turn of 360 the square ends at 360 or -360. That is the same orientation as
    // the start, so the rotation mode must allow a full turn for any movement to show.
    const float endZ = toCircle ? item.SqStartZ + _rotateAmount : item.SqStartZ - _rotateAmount;
    MorphItem* morphing = &item;
    Engine::Tweens::CreateSequence()
        .Join(Engine::TransformTweens::Scale(square, endScale, _duration).SetEase(ease))
        .Join(Engine::TransformTweens::LocalRotate(square, {0.0f, 0.0f, endZ}, _duration,
                                                   Engine::RotateMode::FastBeyond360)
                  .SetEase(ease))
        .SetUpdate(true)
        .SetTarget(root)
        .OnComplete([morphing, toCircle] {
            (toCircle ? morphing->Square : morphing->Circle)->GetSceneObject().SetActive(false);
            // The square gets its starting scale and rotation back whether it was hidden or stays,
            // so no rounding or turn carries over into the next morph.
            Engine::Transform& face = FaceOf(morphing->Square);
            face.SetLocalScale(morphing->SqStartScale);
            face.SetLocalRotation(morphing->SqStartRot);
            morphing->IsAnimating = false;
        });
    // The face that takes over flashes as the morph begins, not at its end.
    PlayFaceAnimation(toCircle ? item.Circle : item.Square);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level145::Fall(const std::vector<MorphItem*>& falling, std::function<void()> onAllLanded) {
    // All falls of this call share one counter, which has to outlive the function. With three
    // items it goes 3, 2, 1, 0, and the landing that reaches 0 runs the callback. Another call has
    // its own counter.
    auto pending = std::make_shared<int>(static_cast<int>(falling.size()));
    for (MorphItem* item : falling) {
        Engine::Transform& root = RootOf(*item);
        // A running morph has the same target, so it stops here and does not fight the fall.
        Engine::Tweens::Kill(root);
        const float tilt = Engine::Random::Range(-_fallRandomRotZ, _fallRandomRotZ);
        // Set before the item lands, so a further shake does not drop it twice and taps leave it
        // alone.
        item->HasFallen = true;
        // glm gives radians while the tween takes degrees. From 0 with a range of 12, the shape
        // lands tilted by some angle between -12 and 12.
        const float startZ = glm::degrees(glm::eulerAngles(item->ParentStartRot).z);
        Engine::Tweens::CreateSequence()
            .Join(Engine::TransformTweens::Move(root, {item->ParentStartPos.x, FALL_TARGET_Y, 0.0f},
                                                item->FallDuration)
                      .SetEase(item->FallEase))
            .Join(Engine::TransformTweens::Rotate(root, {0.0f, 0.0f, startZ + tilt}, item->FallDuration)
                      .SetEase(item->FallEase))
            .SetUpdate(true)
            .SetTarget(root)
            .OnComplete([pending, onAllLanded] {
                if (--*pending == 0 && onAllLanded) {
                    onAllLanded();
                }
            });
    }
}

void Level145::FallDownSquares() {
    if (_isFailResolving) {
        return;
    }
    std::vector<MorphItem*> falling;
    for (MorphItem& item : _items) {
        // A settled circle has its square switched off and so stays up. `EnableFall` can spare an
        // item here, though not in the drop after a failure.
        if (IsComplete(item) && !item.HasFallen && item.EnableFall &&
            item.ParentToucher->GetSceneObject().ActiveInHierarchy() &&
            item.Square->GetSceneObject().ActiveSelf()) {
            falling.push_back(&item);
        }
    }
    // Every call sounds, even with nothing to drop; a hard shake calls on each of its frames.
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::Warning);
    // Counter and win check wait for the last landing. With nothing to drop the callback does not
    // run, and the count stays as it was.
    Fall(falling, [this] {
        _leftOnScreen = CountAlive();
        UpdateCounter();
        CheckWin();
    });
}

void Level145::CheckWin() {
    if (_isFailResolving || IsOver()) {
        return;
    }
    // With seven shapes and five to keep, one dropped leaves 6 and play goes on, two leave 5 and
    // win, three leave 4 and fail.
    if (_leftOnScreen == _winWhenLeft) {
        for (const MorphItem& item : _items) {
            if (item.Circle.Get() != nullptr) {
                PlayFaceAnimation(item.Circle);
            }
        }
        Win(0.5f, 2.0f);
    } else if (_leftOnScreen < _winWhenLeft) {
        FallAllRemainingThenFail();
    }
}

void Level145::FallAllRemainingThenFail() {
    if (_isFailResolving) {
        return;
    }
    // Set before the falls start, so that no tap, shake or win check can cut in until SoftReset
    // clears it.
    _isFailResolving = true;
    std::vector<MorphItem*> falling;
    for (MorphItem& item : _items) {
        // Takes circles as well as squares, whatever `EnableFall` says.
        if (IsComplete(item) && !item.HasFallen && item.ParentToucher->GetSceneObject().ActiveInHierarchy()) {
            falling.push_back(&item);
        }
    }
    // Fall runs no callback for an empty list, so the reset has to be started here or the level
    // would stay shut.
    if (falling.empty()) {
        FailSoftReset();
        return;
    }
    Fall(falling, [this] {
        _leftOnScreen = CountAlive();
        UpdateCounter();
        FailSoftReset();
    });
}

void Level145::FailSoftReset() {
    if (_resetDelay <= 0.0f) {
        SoftReset();
        return;
    }
    // The wait belongs to the level's own transform, so it is separate from the tweens that
    // SoftReset kills on the items.
    Engine::Tweens::DelayedCall(
        _resetDelay, [this] { SoftReset(); }, true)
        .SetTarget(GetTransform());
}

void Level145::SoftReset() {
    // Only the level's own tweens stop: the shell's may be running too.
    for (MorphItem& item : _items) {
        // The kills come before anything is put back, since a fall still running would pull its
        // root away from the restored place.
        if (IsComplete(item)) {
            Engine::Tweens::Kill(RootOf(item));
            Engine::Tweens::Kill(FaceOf(item.Square));
        }
    }
    _isFailResolving = false;
    for (MorphItem& item : _items) {
        if (!IsComplete(item)) {
            continue;
        }
        item.HasFallen = false;
        item.IsAnimating = false;
        Engine::Transform& root = RootOf(item);
        root.GetSceneObject().SetActive(true);
        item.ParentToucher->isActive = true;
        root.SetPosition(item.ParentStartPos);
        root.SetRotation(item.ParentStartRot);
        // Goes back to the shape the item had at the start, not to the one it had when it fell.
        ApplyState(item, item.InitialIsCircle);
    }
    // Counted after the loop, because the count depends on the fall flags and active roots
    // restored there.
    _leftOnScreen = CountAlive();
    UpdateCounter();
}

}  // namespace Plumwick::Levels
