/*
 * Runs a puzzle in which squares are dragged onto circles and covering the marked circles wins.
 * Awake records the start poses, wires drag and trigger callbacks by index and hides the
 * diagonals. Trigger contacts store the hovered circle; the release reads it and either claims
 * that circle or sends the square home, and OnPlaced then picks between win, reset and carrying
 * on. Both the win and the reset set _locked before their delayed calls, and of the two only the
 * reset clears it again.
 */
#include "game/levels/201-300/Level214/Level214.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float NEAR_ANCHORS = 0.00001f;
constexpr float WIN_COLOR_DELAY = 0.0f;
constexpr float WIN_DELAY = 2.0f;

void ShowAndPlay(AnimationTrigger* effect) {
    if (effect != nullptr) {
        effect->GetSceneObject().SetActive(true);
        effect->TriggerAnimation();
    }
}

// Does nothing when the object is gone. The rotation and scale tweens run on the transform without
// a kept handle, so they are stopped through it.
void KillTweensOf(const Engine::Ref<Engine::SceneObject>& object) {
    if (Engine::SceneObject* alive = object.Get()) {
        Engine::Tweens::Kill(alive->GetTransform());
    }
}

}  // namespace

// A circle's place in circles is the number kept in _circleColToIndex, in _occupiedCircles and in
// the squares, and the callbacks capture a square's index. Neither list may be reordered or
// shortened once this has run.
void Level214::Awake() {
    for (Square& square : squares) {
        if (const Engine::SceneObject* object = square.tr.Get()) {
            square.startPos = object->GetTransform().Position();
            square.startRot = object->GetTransform().Rotation();
            square.startScale = object->GetTransform().LocalScale();
        }
        square.state = PieceState::Idle;
        square.hoveredCircleIndex = -1;
        square.placedCircleIndex = -1;
    }
    _occupiedCircles.clear();
    _locked = false;

    _circleColToIndex.Clear();
    for (size_t i = 0; i < circles.size(); ++i) {
        if (Engine::Collider2D* collider = circles[i].col2d.Get()) {
            _circleColToIndex.Add(*collider, static_cast<int>(i));
        }
    }
    for (size_t i = 0; i < squares.size(); ++i) {
        if (Tools::Dragger* dragger = squares[i].dragger.Get()) {
            dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        }
        if (Tools::TriggerEmitter* emitter = squares[i].triggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnSquareHover(i, other); });
            // Stay is handled like enter because a contact made before the drag began is ignored
            // and OnDragStarted clears the index. The next stay fills it in again while the square
            // is held.
            emitter->onTriggerStay2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnSquareHover(i, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnSquareTriggerExit(i, other); });
        }
    }
    for (const Square& square : squares) {
        if (Tools::AutoColorTween* tween = square.colorTween.Get()) {
            AddColorItemOnSuccess(tween);
        }
    }
    PrepareLine(diagonalA);
    PrepareLine(diagonalB);
    RefreshDraggers();
}

// The delayed calls and tween callbacks capture this, so they must not outlive the level.
void Level214::OnDestroy() {
    _resetCall.Kill();
    _unlockCall.Kill();
    _drawCall.Kill();
    _finishCall.Kill();
    for (Square& square : squares) {
        square.moveTween.Kill();
        KillTweensOf(square.tr);
    }
    for (const CrossLine* line : {&diagonalA, &diagonalB}) {
        if (Engine::SpriteRenderer* sprite = line->sr.Get()) {
            Engine::Tweens::Kill(*sprite);
            Engine::Tweens::Kill(sprite->GetTransform());
        }
    }
}

// Leaves the line hidden on its start anchor, with no height and turned towards the end anchor. It
// may run only once for a line: the full height is the sprite's current height times the anchor
// distance, and a second run would find a height of 0.
void Level214::PrepareLine(CrossLine& line) {
    Engine::SpriteRenderer* sprite = line.sr.Get();
    const Engine::SceneObject* start = line.startAnchor.Get();
    const Engine::SceneObject* end = line.endAnchor.Get();
    if (sprite == nullptr || start == nullptr || end == nullptr) {
        return;
    }
    sprite->GetSceneObject().SetActive(false);
    const glm::vec3 from = start->GetTransform().Position();
    const glm::vec3 direction = end->GetTransform().Position() - from;
    const float distance = glm::length(direction);
    line.targetHeight = sprite->Size().y * distance;
    sprite->SetSize({sprite->Size().x, 0.0f});
    Engine::Transform& transform = sprite->GetTransform();
    transform.SetPosition(from);
    // The sprite grows along its own up while atan2 measures from the x axis, hence the 90 degrees
    // taken off. For the direction (3.8, -3.8) atan2 gives -45 and the turn is -135, which points
    // up to the lower right. Anchors that nearly coincide count as angle 0.
    const float angle = distance < NEAR_ANCHORS ? 0.0f : glm::degrees(std::atan2(direction.y, direction.x));
    transform.SetEulerAngles({0.0f, 0.0f, angle - 90.0f});
}

void Level214::SetAllDraggers(bool active) {
    for (const Square& square : squares) {
        if (Tools::Dragger* dragger = square.dragger.Get()) {
            dragger->isActive = active;
        }
    }
}

// Works from the current lock, states and placements, so call it after changing them. Only an Idle
// square without a circle gets an active dragger.
void Level214::RefreshDraggers() {
    if (_locked || IsOver()) {
        SetAllDraggers(false);
        return;
    }
    for (const Square& square : squares) {
        if (Tools::Dragger* dragger = square.dragger.Get()) {
            dragger->isActive = square.state == PieceState::Idle && square.placedCircleIndex < 0;
        }
    }
}

void Level214::OnSquareHover(size_t index, Engine::Collider2D& other) {
    Square& square = squares[index];
    if (square.state != PieceState::Dragging) {
        return;
    }
    _circleColToIndex.Enter(square.hoveredCircleIndex, other);
}

void Level214::OnSquareTriggerExit(size_t index, Engine::Collider2D& other) {
    _circleColToIndex.Exit(squares[index].hoveredCircleIndex, other);
}

void Level214::OnDragStarted(size_t index) {
    Square& square = squares[index];
    if (_locked || IsOver()) {
        if (Tools::Dragger* dragger = square.dragger.Get()) {
            dragger->CancelDrag(true);
        }
        return;
    }
    if (square.state == PieceState::Idle && square.placedCircleIndex < 0) {
        square.state = PieceState::Dragging;
        // Forgets the circle of an earlier drag, which a release off the grid could otherwise
        // still use.
        square.hoveredCircleIndex = -1;
    }
}

// Decides by the last stored circle, not by the square's position. With circle 1 taken, a second
// square let go there flies home unless allowSwapIfOccupied is set; so does a square with no
// circle, index -1.
void Level214::OnDragEnded(size_t index) {
    Square& square = squares[index];
    if (_locked || IsOver() || square.state != PieceState::Dragging) {
        square.state = PieceState::Idle;
        return;
    }
    square.state = PieceState::Animating;
    const int circle = square.hoveredCircleIndex;
    const bool valid = circle >= 0 && static_cast<size_t>(circle) < circles.size();
    if (!valid || (_occupiedCircles.contains(circle) && !allowSwapIfOccupied)) {
        ReturnToLastOrStart(index);
        return;
    }
    PlaceOnCircle(index, circle);
}

// The goal is always the start pose, never an earlier circle. The square stays Animating until the
// move completes, and that completion is what makes it Idle and draggable again.
void Level214::ReturnToLastOrStart(size_t index) {
    Square& square = squares[index];
    square.moveTween.Kill();
    Engine::SceneObject* object = square.tr.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    square.moveTween = Engine::TransformTweens::Move(transform, square.startPos, returnMoveDuration)
                           .SetEase(returnMoveEase)
                           .OnComplete([this, index] {
                               squares[index].state = PieceState::Idle;
                               squares[index].hoveredCircleIndex = -1;
                               RefreshDraggers();
                           });
    Engine::TransformTweens::RotateQuaternion(transform, square.startRot, returnMoveDuration)
        .SetEase(returnMoveEase);
    Engine::TransformTweens::Scale(transform, square.startScale, returnMoveDuration).SetEase(returnMoveEase);
}

// Claims the circle at release, before the square arrives, so another square dropped there during
// the snap is already turned away. The index must be in range, which OnDragEnded has checked.
void Level214::PlaceOnCircle(size_t index, int circle) {
    const Engine::SceneObject* spot = circles[static_cast<size_t>(circle)].tr.Get();
    // Tested before the claim, so going home leaves no circle marked as taken.
    if (spot == nullptr) {
        ReturnToLastOrStart(index);
        return;
    }
    Square& square = squares[index];
    _occupiedCircles.insert(circle);
    square.placedCircleIndex = circle;
    square.moveTween.Kill();
    Engine::SceneObject* object = square.tr.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    square.moveTween =
        Engine::TransformTweens::Move(transform, spot->GetTransform().Position(), snapMoveDuration)
            .SetEase(snapMoveEase)
            .OnComplete([this, index] { OnPlaced(index); });
    Engine::TransformTweens::RotateQuaternion(transform, square.startRot, snapMoveDuration)
        .SetEase(snapMoveEase);
    Engine::TransformTweens::Scale(transform, square.startScale, snapMoveDuration).SetEase(snapMoveEase);
}

// Runs when the snap ends, but squares still in flight already count, since circles are claimed at
// release. If an earlier arrival has ended the attempt, _locked turns this square's win or reset
// call into nothing.
void Level214::OnPlaced(size_t index) {
    Square& square = squares[index];
    square.state = PieceState::Placed;
    square.hoveredCircleIndex = -1;
    if (AnimationTrigger* effect = square.ringFxOnPlace.Get()) {
        effect->TriggerAnimation();
    }
    if (Tools::Dragger* dragger = square.dragger.Get()) {
        dragger->isActive = false;
    }
    // The win is tested before the full board: a fourth square completing circles 1, 3, 5 and 7
    // meets both conditions, and the other order would reset a solved level.
    if (AllTargetsCovered()) {
        WinSequence();
        return;
    }
    const bool allPlaced = std::all_of(squares.begin(), squares.end(),
                                       [](const Square& placed) { return placed.placedCircleIndex >= 0; });
    if (allPlaced) {
        FailAndReset();
        return;
    }
    RefreshDraggers();
    Kit::PlaySoundOnce(move_Whoosh_1_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// Squares on unmarked circles do no harm. With no circle marked this is true, and the first
// placement would win.
bool Level214::AllTargetsCovered() const {
    for (size_t i = 0; i < circles.size(); ++i) {
        if (circles[i].isCoverTarget && !_occupiedCircles.contains(static_cast<int>(i))) {
            return false;
        }
    }
    return true;
}

// Leaves the squares lying for resetDelay, then flies them back and unlocks after
// returnMoveDuration. By default the lock lasts 0.25 + 0.15 = 0.4 seconds.
void Level214::FailAndReset() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    SetAllDraggers(false);
    _occupiedCircles.clear();
    _resetCall.Kill();
    _resetCall = Engine::Tweens::DelayedCall(
                     resetDelay,
                     [this] {
                         for (size_t i = 0; i < squares.size(); ++i) {
                             Square& square = squares[i];
                             Engine::SceneObject* object = square.tr.Get();
                             if (object == nullptr) {
                                 continue;
                             }
                             square.state = PieceState::Animating;
                             square.hoveredCircleIndex = -1;
                             square.placedCircleIndex = -1;
                             square.moveTween.Kill();
                             square.moveTween =
                                 Engine::TransformTweens::Move(object->GetTransform(), square.startPos,
                                                               returnMoveDuration)
                                     .SetEase(returnMoveEase)
                                     .OnComplete([this, i] { squares[i].state = PieceState::Idle; });
                         }
                         _unlockCall.Kill();
                         // Lasts as long as the moves started just before it. RefreshDraggers
                         // turns on only Idle squares, so the moves' completions have to come
                         // first or the squares would stay undraggable.
                         _unlockCall = Engine::Tweens::DelayedCall(
                                           returnMoveDuration,
                                           [this] {
                                               if (IsOver()) {
                                                   return;
                                               }
                                               _locked = false;
                                               RefreshDraggers();
                                           },
                                           true)
                                           .SetTarget(*this);
                     },
                     true)
                     .SetTarget(*this);
}

void Level214::WinSequence() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    SetAllDraggers(false);
    for (const Circle& circle : circles) {
        if (!circle.isCoverTarget) {
            ShowAndPlay(circle.ringFx.Get());
        }
    }
    _drawCall.Kill();
    _drawCall = Engine::Tweens::DelayedCall(
                    winDelayBeforeDraw,
                    [this] {
                        if (IsOver()) {
                            return;
                        }
                        DrawCrossLines();
                        Kit::PlaySoundOnce(x_Sequence_SFX);
                        PlayHaptic(HapticPresetType::RigidImpact);
                    },
                    true)
                    .SetTarget(*this);
}

void Level214::DrawCrossLines() {
    // Reset before the first DrawLine, because a line without a sprite reports itself drawn inside
    // that very call.
    _linesDrawn = 0;
    DrawLine(diagonalA, 0.0f);
    DrawLine(diagonalB, diagonalBetweenDelay);
}

void Level214::DrawLine(CrossLine& line, float delay) {
    Engine::SpriteRenderer* sprite = line.sr.Get();
    if (sprite == nullptr) {
        OnLineDrawn();
        return;
    }
    // Shown at once with height 0, so a delayed line is active but has nothing to see until its
    // tween starts.
    sprite->GetSceneObject().SetActive(true);
    const float width = sprite->Size().x;
    sprite->SetSize({width, 0.0f});
    const Engine::Ref<Engine::SpriteRenderer> drawn = sprite;
    Engine::Tweens::Float(0.0f, line.targetHeight, line.drawDuration,
                          [drawn, width](float height) {
                              if (Engine::SpriteRenderer* alive = drawn.Get()) {
                                  alive->SetSize({width, height});
                              }
                          })
        .SetDelay(delay)
        .SetEase(line.drawEase)
        .SetTarget(*sprite)
        .OnComplete([this] { OnLineDrawn(); });
}

// Acts on the second call, whichever diagonal makes it. By default the lines end 0.22 and 0.06 +
// 0.22 = 0.28 seconds after drawing begins, and Win follows 0.12 later, at 0.40.
void Level214::OnLineDrawn() {
    if (++_linesDrawn < 2) {
        return;
    }
    ShowAndPlay(diagonalA.ringFx.Get());
    ShowAndPlay(diagonalB.ringFx.Get());
    _finishCall.Kill();
    _finishCall = Engine::Tweens::DelayedCall(
                      winDelayBeforeFinish,
                      [this] {
                          if (!IsOver()) {
                              Win(WIN_COLOR_DELAY, WIN_DELAY);
                          }
                      },
                      true)
                      .SetTarget(*this);
}

}  // namespace Plumwick::Levels
