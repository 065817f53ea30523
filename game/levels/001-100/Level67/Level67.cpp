/*
 * Runs the level in which two circles have to meet among squares and walls. Start records each
 * shape's pose and colour and subscribes to its trigger emitter; from then on the trigger events
 * drive everything. A forbidden touch goes through Fail, which freezes the draggers and schedules
 * ResetAll, while two circles touching goes through TriggerWin. The flags _isFailing and
 * _isCompleted are shared by all these steps and make the handlers ignore touches once an outcome
 * is decided.
 */
#include "game/levels/001-100/Level67/Level67.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Time of the glide in ResetAll. It starts only after failResetDelay, so with the default of 0.8 s
// a shape is back about 1.55 s after the touch.
constexpr float GLIDE_SECONDS = 0.75f;
constexpr float WIN_COLOR_SECONDS = 0.25f;
constexpr float WIN_SECONDS = 2.0f;

// The transform is `root` or lies under it.
bool IsUnder(const Engine::Transform* transform, const Engine::Transform* root) {
    // The walk begins with the transform itself, so a root counts as lying under itself. A null
    // root matches nothing, because the loop body runs only for non-null transforms.
    for (; transform != nullptr; transform = transform->Parent()) {
        if (transform == root) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Records what ResetAll later restores and makes the shape draggable. Returns false, with a
// warning, when there is neither a root nor a collider to take one from; the dragger is then left
// as it was.
bool Level67::CacheInitial(DraggableShape& shape) {
    // A shape may be set up with only a collider, whose transform then serves as the root.
    if (shape.Root.Get() == nullptr && shape.Collider.Get() != nullptr) {
        shape.Root = &shape.Collider->GetTransform();
    }
    Engine::Transform* root = shape.Root.Get();
    if (root == nullptr) {
        Engine::Log::Warning(std::string("Root atanmamış: ") + (shape.Collider.Get() != nullptr
                                                                    ? shape.Collider->GetSceneObject().Name()
                                                                    : "null"));
        return false;
    }
    shape.InitialPosition = root->Position();
    shape.InitialRotation = root->Rotation();
    shape.InitialScale = root->LocalScale();
    // The colour comes from the sprite on the tween's own object. Without a tween or a sprite
    // there, InitialColor keeps its default white.
    if (Tools::AutoColorTween* color = shape.ColorTween.Get()) {
        if (const Engine::SpriteRenderer* sprite =
                color->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            shape.InitialColor = sprite->GetColor();
        }
    }
    if (Tools::Dragger* dragger = shape.Dragger.Get()) {
        dragger->isActive = true;
    }
    // Ends tweens still running on the root, so that they don't carry it away from the pose just
    // recorded.
    Engine::Tweens::Kill(*root);
    return true;
}

// Poses are cached before the handlers are attached, so no touch can lead to a reset without a
// recorded start.
void Level67::Start() {
    for (DraggableShape& square : squares) {
        CacheInitial(square);
    }
    for (DraggableShape& circle : circles) {
        CacheInitial(circle);
    }
    _isFailing = false;
    _isCompleted = false;
    for (size_t i = 0; i < squares.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = squares[i].TriggerEmitter.Get()) {
            // Clearing first keeps a handler from being attached twice, but it also drops
            // listeners that others added to this event.
            emitter->onTriggerEnter2D.RemoveAllListeners();
            // The handler captures an index, not a reference, so it survives a reallocation of the
            // vector. Removing or reordering shapes after Start would make it point at the wrong
            // one.
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnSquareTrigger(i, other); });
        }
    }
    for (size_t i = 0; i < circles.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = circles[i].TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.RemoveAllListeners();
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnCircleTrigger(i, other); });
        }
    }
}

// The handlers capture this, so they must be detached before the level goes away.
void Level67::OnDestroy() {
    RemoveListeners();
}

void Level67::RemoveListeners() {
    for (std::vector<DraggableShape>* shapes : {&squares, &circles}) {
        for (DraggableShape& shape : *shapes) {
            if (Tools::TriggerEmitter* emitter = shape.TriggerEmitter.Get()) {
                emitter->onTriggerEnter2D.RemoveAllListeners();
            }
        }
    }
}

// Finds a circle by its own collider or by any collider in the hierarchy under its root. Passing
// circles.size() as `except` leaves no circle out, and the same value is returned for no match, so
// callers compare the result with it before using it as an index.
size_t Level67::CircleOf(const Engine::Collider2D& other, size_t except) const {
    for (size_t i = 0; i < circles.size(); ++i) {
        if (i == except) {
            continue;
        }
        if (&other == circles[i].Collider.Get() || IsUnder(&other.GetTransform(), circles[i].Root.Get())) {
            return i;
        }
    }
    return circles.size();
}

// Compares the square's own collider only; unlike CircleOf, a collider on a child object doesn't
// count. A null `except` leaves no square out.
bool Level67::IsSquareCollider(const Engine::Collider2D& other, const DraggableShape* except) const {
    for (const DraggableShape& square : squares) {
        if (&square != except && &other == square.Collider.Get()) {
            return true;
        }
    }
    return false;
}

bool Level67::IsBoundary(const Engine::Collider2D& other) const {
    for (const Engine::Ref<Engine::Collider2D>& wall : boundaryColliders) {
        if (wall.Get() == &other) {
            return true;
        }
    }
    return false;
}

// Only a square being dragged can fail. A resting square that is touched does nothing here, and
// the shape that was dragged into it handles the touch in its own handler.
void Level67::OnSquareTrigger(size_t index, Engine::Collider2D& other) {
    DraggableShape& square = squares[index];
    const Tools::Dragger* dragger = square.Dragger.Get();
    if (_isFailing || _isCompleted || square.Root.Get() == nullptr || dragger == nullptr ||
        !dragger->IsDragging()) {
        return;
    }
    if (IsSquareCollider(other, &square) || CircleOf(other, circles.size()) != circles.size() ||
        IsBoundary(other)) {
        Fail(square);
    }
}

// The meeting of the circles is checked before any dragging, so it wins whichever of the two was
// moved. When both circles report the same meeting, the second report stops at _isCompleted.
void Level67::OnCircleTrigger(size_t index, Engine::Collider2D& other) {
    DraggableShape& circle = circles[index];
    if (_isFailing || _isCompleted || circle.Root.Get() == nullptr) {
        return;
    }
    // Leaving out its own index keeps a circle from meeting a collider in its own hierarchy.
    const size_t lover = CircleOf(other, index);
    if (lover != circles.size()) {
        TriggerWin(index, lover);
        return;
    }
    const Tools::Dragger* dragger = circle.Dragger.Get();
    // Without the dragging condition, a square pulled onto a resting circle could fail the circle
    // instead of the square, and the wrong shape would play its hit animation.
    if (dragger != nullptr && dragger->IsDragging() &&
        (IsSquareCollider(other, nullptr) || IsBoundary(other))) {
        Fail(circle);
    }
}

void Level67::SetDraggersActive(bool active) {
    for (std::vector<DraggableShape>* shapes : {&squares, &circles}) {
        for (DraggableShape& shape : *shapes) {
            if (Tools::Dragger* dragger = shape.Dragger.Get()) {
                dragger->isActive = active;
            }
        }
    }
}

// Takes the shape that was dragged, since its drag is cancelled and its hit animation is played.
// The other shapes are only frozen until the reset.
void Level67::Fail(DraggableShape& shape) {
    if (_isFailing || _isCompleted) {
        return;
    }
    // Set before the drag is cancelled, so that touches reported during the steps below are
    // ignored.
    _isFailing = true;
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Tools::Dragger* dragger = shape.Dragger.Get()) {
        dragger->CancelDrag(true);
    }
    SetDraggersActive(false);
    if (AnimationTrigger* hit = shape.HitAnimationTrigger.Get()) {
        hit->TriggerAnimation();
    }
    Engine::Tweens::DelayedCall(failResetDelay, [this] { ResetAll(); }).SetTarget(*this);
    PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Warning);
}

// Every shape glides back to where it started and can be dragged again.
void Level67::ResetAll() {
    // Both flags are cleared when the glide begins, not when it ends, so IsFailing is already
    // false while shapes are on their way back.
    _isFailing = false;
    _isCompleted = false;
    for (std::vector<DraggableShape>* shapes : {&squares, &circles}) {
        for (DraggableShape& shape : *shapes) {
            if (AnimationTrigger* hit = shape.HitAnimationTrigger.Get()) {
                // The shake may leave its object off centre, so it is brought back to local zero.
                // This expects the trigger on a child that rests at zero; on the root itself, this
                // move and the one below would pull the same transform to two places.
                hit->StopAnimationSmoothly();
                Engine::TransformTweens::LocalMove(hit->GetTransform(), glm::vec3(0.0f), GLIDE_SECONDS)
                    .SetEase(Engine::Ease::OutQuad);
            }
            if (Engine::Transform* root = shape.Root.Get()) {
                Engine::TransformTweens::Move(*root, shape.InitialPosition, GLIDE_SECONDS)
                    .SetEase(Engine::Ease::OutQuad);
                // Rotation is restored at once; only the position glides.
                root->SetRotation(shape.InitialRotation);
            }
            if (Tools::AutoColorTween* color = shape.ColorTween.Get()) {
                // Reactivates the view, which TriggerWin hides for squares, before its colour is
                // set back.
                color->GetSceneObject().SetActive(true);
                color->ChangeInitialColor(shape.InitialColor, true);
            }
            if (Tools::Dragger* dragger = shape.Dragger.Get()) {
                dragger->isActive = true;
            }
        }
    }
}

// Both arguments index `circles` and must be valid, as they are when they come from
// OnCircleTrigger.
void Level67::TriggerWin(size_t first, size_t second) {
    if (_isCompleted || _isFailing) {
        return;
    }
    _isCompleted = true;
    SetDraggersActive(false);
    for (const size_t index : {first, second}) {
        for (const Engine::Ref<AnimationTrigger>& win : circles[index].WinAnimationTriggers) {
            if (AnimationTrigger* trigger = win.Get()) {
                trigger->TriggerAnimation();
            }
        }
    }
    // Squares disappear by deactivating the object that holds their colour tween, so a square
    // without a tween stays visible.
    for (DraggableShape& square : squares) {
        if (Tools::AutoColorTween* color = square.ColorTween.Get()) {
            color->GetSceneObject().SetActive(false);
        }
        for (const Engine::Ref<AnimationTrigger>& win : square.WinAnimationTriggers) {
            if (AnimationTrigger* trigger = win.Get()) {
                trigger->TriggerAnimation();
            }
        }
    }
    // Colours every circle in the list, not just the two that met.
    for (DraggableShape& circle : circles) {
        if (Tools::AutoColorTween* color = circle.ColorTween.Get()) {
            color->PlayColorTween(loversWinColor, WIN_COLOR_SECONDS, false);
        }
    }
    PlaySound(shakeSFX);
    Win(winAnimDelay, WIN_SECONDS);
}

void Level67::PlaySound(const std::string& group) {
    Kit::PlaySoundInPlaceOf(cachedPlaySound, group);
}

}  // namespace Plumwick::Levels
