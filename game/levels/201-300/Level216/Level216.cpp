/*
 * Runs a puzzle in which squares are dragged into slots and a tap launches a rocket whose fate
 * depends on how many squares are attached. Drag handlers keep slots, squares and _attachedCount
 * in step, and close gaps so that occupied slots come first. A tap sets _isLevelEnded, which shuts
 * out further input, then timed callbacks and tween completions carry the launch through ignition
 * and rise to OnRiseEnded. Two squares win; any other count fails, and ResetLevelState restores
 * the start and opens input again.
 */
#include "game/levels/201-300/Level216/Level216.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* SLOT_TAG = "CustomTag1";
// Matches the three factors in LaunchLook. With any other number of trails the stored scales and
// positions stay empty, so code that indexes them checks HasThreeTrails first.
constexpr size_t TRAIL_COUNT = 3;
// Compared for equality: a third attached square makes the rocket explode just as a single one
// does.
constexpr int WINNING_COUNT = 2;

constexpr float SNAP_SECONDS = 0.15f;
constexpr float RETURN_SECONDS = 0.2f;
constexpr float COMPACT_SECONDS = 0.25f;
constexpr float TRAIL_MOVE_SECONDS = 0.3f;
constexpr float FLY_BY_DELAY = 0.5f;
// Longer than SNAP_SECONDS, so a square dropped just before the tap has finished its snap and is
// counted when ignition picks the look.
constexpr float IGNITION_DELAY = 0.2f;
constexpr float TRAIL_GROW_SECONDS = 0.3f;
constexpr float FIRST_RISE = 3.0f;
constexpr float FIRST_RISE_SECONDS = 0.5f;
constexpr float FLY_OFF = 15.0f;
constexpr float FLY_OFF_SECONDS = 1.5f;
constexpr float TRAIL_SHRINK_SECONDS = 0.2f;
constexpr float FALL = 15.0f;
constexpr float FALL_SECONDS = 1.2f;
constexpr float EXPLODE_DELAY = 0.1f;
constexpr float ROCKET_FADE_SECONDS = 0.2f;
constexpr float TRAIL_FADE_SECONDS = 0.1f;
constexpr float SQUARE_FADE_SECONDS = 0.2f;
constexpr float RESET_AFTER_EXPLOSION = 1.5f;
constexpr float RESET_FADE_SECONDS = 0.3f;

// Leaves z out, so objects at different depths can still count as close.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.y - b.y));
}

// Stops the tweens of an object's transform and of its sprite.
void StopTweens(Engine::Transform& transform, Engine::SpriteRenderer* sprite) {
    Engine::Tweens::Kill(transform);
    if (sprite != nullptr) {
        Engine::Tweens::Kill(*sprite);
    }
}

Engine::SpriteRenderer* SpriteOf(Engine::SceneObject& object) {
    return object.GetComponent<Engine::SpriteRenderer>();
}

}  // namespace

// The factors multiply each trail's initial x scale: with two squares, a first trail 0.5 wide
// grows to 0.5 * 6 = 3. One and two squares share a look, so their launches differ only once the
// rise has ended.
Level216::LaunchLook Level216::LookFor(int count) {
    if (count == 1 || count == 2) {
        return {{6.0f, 8.0f, 4.0f}, false};
    }
    if (count == 3) {
        return {{10.0f, 12.0f, 8.0f}, false};
    }
    // Reached with no squares, or with more than three: the thinnest trails, and the one look that
    // turns the rocket's trace on.
    return {{4.0f, 6.0f, 2.0f}, true};
}

void Level216::Start() {
    if (Engine::SceneObject* rocket = _triangleTransform.Get()) {
        Engine::Transform& transform = rocket->GetTransform();
        _triangleInitialPosition = transform.Position();
        _triangleInitialScale = transform.LocalScale();
        _triangleInitialRotation = transform.EulerAngles();
    }
    // Both vectors are filled in trail order, so index i means the same trail in all three. The
    // trails stay hidden until ignition.
    if (HasThreeTrails()) {
        for (const Engine::Ref<Engine::SceneObject>& trail : _trailsTriangle) {
            _trailsInitialScales.push_back(trail->GetTransform().LocalScale());
            _trailsInitialLocalPositions.push_back(trail->GetTransform().LocalPosition());
            trail->SetActive(false);
        }
    }
    if (Tools::Toucher* toucher = _triangleToucher.Get()) {
        Keep(toucher->onClick.Listen([this] { TriangeClicked(); }));
    }
    // The listeners and the slots keep references and pointers to these elements, so neither
    // _squareObjects nor _slots may move its elements after this point.
    for (SquareObject& square : _squareObjects) {
        square.CurrentSlot = nullptr;
        square.HoveringSlot = nullptr;
        if (Tools::Dragger* dragger = square.Dragger.Get()) {
            square.InitialScale = dragger->GetTransform().LocalScale();
            square.InitialPosition = dragger->GetTransform().Position();
            Keep(dragger->onDragStarted.Listen([this, &square] { OnSquareDragStarted(square); }));
            Keep(dragger->onDragEnded.Listen([this, &square] { OnSquareDragEnded(square); }));
        }
        if (Tools::TriggerEmitter* emitter = square.TriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen([this, &square](Engine::Collider2D& other) {
                if (Slot* slot = GetSlotByCollider(other)) {
                    square.HoveringSlot = slot;
                }
            }));
            Keep(emitter->onTriggerExit2D.Listen([this, &square](Engine::Collider2D& other) {
                Slot* slot = GetSlotByCollider(other);
                // A square can enter the next slot before it leaves the last one. If it enters B
                // and then exits A, HoveringSlot is already B and must not be cleared.
                if (slot != nullptr && square.HoveringSlot == slot) {
                    square.HoveringSlot = nullptr;
                }
            }));
        }
    }
}

Level216::Slot* Level216::GetSlotByCollider(const Engine::Collider2D& collider) {
    const Engine::SceneObject& object = collider.GetSceneObject();
    // The tag weeds out other colliders; the identity check below then finds which slot was
    // touched.
    if (!object.CompareTag(SLOT_TAG)) {
        return nullptr;
    }
    for (Slot& slot : _slots) {
        if (slot.SlotTransform.Get() == &object) {
            return &slot;
        }
    }
    return nullptr;
}

// Searches in list order, so slots fill from the front; null means that all are taken.
Level216::Slot* Level216::GetNextAvailableSlot() {
    for (Slot& slot : _slots) {
        if (slot.isEmpty) {
            return &slot;
        }
    }
    return nullptr;
}

// Clears the slot's side of the link only. The caller must also clear or replace the square's
// CurrentSlot.
void Level216::Vacate(Slot& slot) {
    slot.PlacedSquare = nullptr;
    slot.isEmpty = true;
}

// Sets both sides of the link together, so that an occupied slot always has a PlacedSquare to
// follow. The slot becomes the parent, which is why the callers then tween the local position to
// zero. The slot must be empty, as a square already in it would be overwritten and keep a stale
// CurrentSlot.
void Level216::Occupy(Slot& slot, SquareObject& square) {
    slot.PlacedSquare = &square;
    slot.isEmpty = false;
    square.CurrentSlot = &slot;
    square.Dragger->GetTransform().SetParent(&slot.SlotTransform->GetTransform(), true);
}

void Level216::OnSquareDragStarted(SquareObject& square) {
    // A square that sits in no slot has nothing to undo, so a drag from its home place changes no
    // state.
    if (_isLevelEnded || square.CurrentSlot == nullptr) {
        return;
    }
    Engine::Transform& transform = square.Dragger->GetTransform();
    // A snap or a compaction still running would pull the square back into the slot it leaves.
    Engine::Tweens::Kill(transform);
    Vacate(*square.CurrentSlot);
    square.CurrentSlot = nullptr;
    transform.SetParent(nullptr, true);
    // A square taken out before its snap finished was never counted.
    if (square.Attached) {
        square.Attached = false;
        --_attachedCount;
    }
    // Runs after the count has dropped, so the trails move to the place for the remaining squares.
    // ReorderSlots comes last because it needs the left slot to be empty already.
    UpdateTrailsPosition();
    ReorderSlots();
}

void Level216::OnSquareDragEnded(SquareObject& square) {
    if (_isLevelEnded) {
        return;
    }
    Engine::Transform& transform = square.Dragger->GetTransform();
    Slot* slot = GetNextAvailableSlot();
    // The drop is tested against the first empty slot alone: near enough in the plane, or hovering
    // over that very slot. A square let go over a later empty slot flies home.
    if (slot != nullptr &&
        (PlanarDistance(transform.Position(), slot->SlotTransform->GetTransform().Position()) <=
             _dropSnapDistance ||
         square.HoveringSlot == slot)) {
        // The slot is taken at once, but the square counts only when the snap completes. In
        // between, Attached is false, and that is how a drag or a compaction recognises an
        // unfinished snap.
        Occupy(*slot, square);
        Kit::PlaySoundOnce(blockAttachSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        SquareObject* placed = &square;
        Engine::TransformTweens::LocalMove(transform, glm::vec3(0.0f), SNAP_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([this, placed] {
                placed->Attached = true;
                ++_attachedCount;
                if (AnimationTrigger* outline = placed->OutlineTrigger.Get()) {
                    outline->TriggerAnimation();
                }
                UpdateTrailsPosition();
            });
        return;
    }
    // The trace is off for the flight home and comes back on arrival, so the return leaves no
    // trace of its own.
    if (Tools::TraceMaker* trace = square.TraceMaker.Get()) {
        trace->Deactivate();
    }
    // The callback holds its own reference and looks it up again on completion, in case the trace
    // maker is gone by then.
    const Engine::Ref<Tools::TraceMaker> trace = square.TraceMaker;
    Engine::TransformTweens::Move(transform, square.InitialPosition, RETURN_SECONDS).OnComplete([trace] {
        if (Tools::TraceMaker* alive = trace.Get()) {
            alive->Activate();
        }
    });
}

// Moves squares forward into gaps and keeps their order. With three full slots and the first one
// emptied, slot 0 takes the square from slot 1, then slot 1 the one from slot 2, and slot 2 ends
// up empty.
void Level216::ReorderSlots() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i].isEmpty) {
            continue;
        }
        for (size_t later = i + 1; later < _slots.size(); ++later) {
            if (_slots[later].isEmpty) {
                continue;
            }
            // Relies on a slot marked as not empty having a PlacedSquare, which Occupy and Vacate
            // ensure.
            SquareObject& square = *_slots[later].PlacedSquare;
            Vacate(_slots[later]);
            Occupy(_slots[i], square);
            Engine::Transform& transform = square.Dragger->GetTransform();
            // Ends a snap or an earlier compaction along with its completion callback, so two
            // moves do not pull on the square at once. The new callback takes over the counting.
            Engine::Tweens::Kill(transform);
            SquareObject* moved = &square;
            Engine::TransformTweens::LocalMove(transform, glm::vec3(0.0f), COMPACT_SECONDS)
                .SetEase(Engine::Ease::OutBack)
                .OnComplete([this, moved] {
                    // A square whose snap this move cut short is counted now.
                    if (!moved->Attached) {
                        moved->Attached = true;
                        ++_attachedCount;
                        UpdateTrailsPosition();
                    }
                });
            // One square fills this gap; the slot it left is handled when the outer loop gets
            // there.
            break;
        }
    }
}

bool Level216::HasThreeTrails() const {
    return _trailsTriangle.size() == TRAIL_COUNT;
}

// Works out each target from the initial position and the current count, so repeated calls do not
// add up. With an initial x of 0, an offset of 0.4 per slot and two squares, the trail goes to
// -0.8.
void Level216::UpdateTrailsPosition() {
    if (_isLevelEnded || !HasThreeTrails()) {
        return;
    }
    for (size_t i = 0; i < TRAIL_COUNT; ++i) {
        Engine::Transform& trail = _trailsTriangle[i]->GetTransform();
        Engine::TransformTweens::LocalMoveX(
            trail,
            _trailsInitialLocalPositions[i].x - _trailYOffsetPerSlot * static_cast<float>(_attachedCount),
            TRAIL_MOVE_SECONDS)
            .SetEase(Engine::Ease::OutBack);
    }
}

void Level216::AnimateTrailGrowth(size_t index, float targetWidth, float duration) {
    Engine::Transform& trail = _trailsTriangle[index]->GetTransform();
    const glm::vec3& scale = _trailsInitialScales[index];
    Engine::TransformTweens::Scale(trail, {targetWidth, trail.LocalScale().y, trail.LocalScale().z}, duration)
        .SetEase(Engine::Ease::InQuad);
    const float x =
        _trailsInitialLocalPositions[index].x -
        ((targetWidth - scale.x) * 0.5f + _trailYOffsetPerSlot * static_cast<float>(_attachedCount));
    Engine::TransformTweens::LocalMoveX(trail, x, duration).SetEase(Engine::Ease::InQuad);
}

void Level216::TriangeClicked() {
    if (_isLevelEnded) {
        return;
    }
    // Set before anything else, so a second tap or a drag during the launch returns early until
    // ResetLevelState clears it.
    _isLevelEnded = true;
    Kit::PlaySoundOnce(boostOnSFX);
    PlayHaptic(HapticPresetType::Success);
    // Both waits start at the tap: ignition comes at 0.2 s, and this sound at 0.5 s, while the
    // rocket is still rising.
    ExtensionMethods::WaitAndDo(*this, FLY_BY_DELAY, [this] { Kit::PlaySoundOnce(flyBySFX); });
    ExtensionMethods::WaitAndDo(*this, IGNITION_DELAY, [this] {
        const LaunchLook look = LookFor(_attachedCount);
        if (HasThreeTrails()) {
            for (size_t i = 0; i < TRAIL_COUNT; ++i) {
                // The trails have been inactive since Start or the last reset and must be shown
                // before they grow.
                _trailsTriangle[i]->SetActive(true);
                AnimateTrailGrowth(i, _trailsInitialScales[i].x * look.trailFactors[i], TRAIL_GROW_SECONDS);
            }
        }
        if (Tools::TraceMaker* trace = _traceMaker.Get()) {
            look.traceOn ? trace->Activate() : trace->Deactivate();
        }
        Engine::Transform& rocket = _triangleTransform->GetTransform();
        // The rise starts from the rocket's present height, and its completion is what leads on to
        // the outcome.
        Engine::TransformTweens::MoveY(rocket, rocket.Position().y + FIRST_RISE, FIRST_RISE_SECONDS)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([this] { OnRiseEnded(); });
    });
}

// Decides the outcome from the attached count: two fly off and win, none fall back, and any other
// number explodes.
void Level216::OnRiseEnded() {
    Engine::Transform& rocket = _triangleTransform->GetTransform();
    if (_attachedCount == WINNING_COUNT) {
        Engine::TransformTweens::MoveY(rocket, rocket.Position().y + FLY_OFF, FLY_OFF_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] {
                _isLevelEnded = true;
                Win(0.5f, 2.0f);
            });
        return;
    }
    if (_attachedCount != 0) {
        ExplodeAndFail();
        return;
    }
    // Without squares the engine dies: the trails shrink to zero width, and the reset brings back
    // their stored scale.
    if (HasThreeTrails()) {
        for (const Engine::Ref<Engine::SceneObject>& trail : _trailsTriangle) {
            Engine::Transform& transform = trail->GetTransform();
            Engine::TransformTweens::Scale(
                transform, {0.0f, transform.LocalScale().y, transform.LocalScale().z}, TRAIL_SHRINK_SECONDS);
        }
    }
    Kit::PlaySoundOnce(boostOffSFX);
    PlayHaptic(HapticPresetType::Warning);
    // The fall starts at the top of the rise, so it ends 12 units below the start: from y = -2 the
    // rocket rises to 1 and drops to -14.
    Engine::TransformTweens::MoveY(rocket, rocket.Position().y - FALL, FALL_SECONDS)
        .SetEase(Engine::Ease::InQuad);
    // One full relative turn that lasts as long as the fall. Only this tween carries the
    // completion, so the reset runs once.
    Engine::TransformTweens::Rotate(rocket, {0.0f, 0.0f, 360.0f}, FALL_SECONDS,
                                    Engine::RotateMode::FastBeyond360)
        .SetRelative(true)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] { ResetLevelState(); });
}

void Level216::ExplodeAndFail() {
    _isLevelEnded = true;
    ExtensionMethods::WaitAndDo(*this, EXPLODE_DELAY, [this] {
        Kit::PlaySoundOnce(explodeSFX);
        PlayHaptic(HapticPresetType::Warning);
        Engine::Transform& rocket = _triangleTransform->GetTransform();
        if (Engine::ParticleSystem* burst = _explodeParticle.Get()) {
            // The burst is placed at the moment it plays, because the rocket has risen since the
            // launch.
            burst->GetTransform().SetPosition(rocket.Position());
            burst->Play();
        }
        if (Tools::TraceMaker* trace = _traceMaker.Get()) {
            trace->Deactivate();
        }
        if (Engine::SpriteRenderer* picture = _trianglePicture.Get()) {
            Engine::RendererTweens::Fade(*picture, 0.0f, ROCKET_FADE_SECONDS);
        }
        for (const Engine::Ref<Engine::SceneObject>& trail : _trailsTriangle) {
            if (Engine::SpriteRenderer* sprite = SpriteOf(*trail)) {
                Engine::RendererTweens::Fade(*sprite, 0.0f, TRAIL_FADE_SECONDS);
            }
        }
        for (SquareObject& square : _squareObjects) {
            // Squares outside the slots take no part in the explosion and stay visible.
            if (square.CurrentSlot == nullptr) {
                continue;
            }
            if (Engine::SpriteRenderer* picture = square.Picture.Get()) {
                Engine::RendererTweens::Fade(*picture, 0.0f, SQUARE_FADE_SECONDS);
            }
            if (Tools::TraceMaker* trace = square.TraceMaker.Get()) {
                trace->Deactivate();
            }
            if (Engine::ParticleSystem* burst = square.ExplodeParticle.Get()) {
                burst->GetTransform().SetPosition(square.Dragger->GetTransform().Position());
                burst->Play();
            }
        }
        // Counted from the burst, not from the end of the rise. It outlasts the fades, so the
        // reset finds the rocket and the placed squares already faded out.
        ExtensionMethods::WaitAndDo(*this, RESET_AFTER_EXPLOSION, [this] { ResetLevelState(); });
    });
}

// Both failing outcomes end here. It restores what Start recorded and clears all links between
// squares and slots, so the next attempt begins like the first.
void Level216::ResetLevelState() {
    Engine::Transform& rocket = _triangleTransform->GetTransform();
    // Tweens are stopped before the values are set, since one still running would overwrite them
    // in a later frame.
    StopTweens(rocket, _trianglePicture.Get());
    rocket.SetPosition(_triangleInitialPosition);
    rocket.SetLocalScale(_triangleInitialScale);
    rocket.SetEulerAngles(_triangleInitialRotation);
    if (Engine::SpriteRenderer* picture = _trianglePicture.Get()) {
        Engine::RendererTweens::Fade(*picture, 1.0f, RESET_FADE_SECONDS);
    }
    if (HasThreeTrails()) {
        for (size_t i = 0; i < TRAIL_COUNT; ++i) {
            Engine::SceneObject& trail = *_trailsTriangle[i];
            Engine::SpriteRenderer* sprite = SpriteOf(trail);
            StopTweens(trail.GetTransform(), sprite);
            trail.GetTransform().SetLocalScale(_trailsInitialScales[i]);
            trail.GetTransform().SetLocalPosition(_trailsInitialLocalPositions[i]);
            if (sprite != nullptr) {
                // The alpha is set directly instead of faded, as the trail is hidden right after
                // and has to be opaque at the next ignition.
                Engine::Color opaque = sprite->GetColor();
                opaque.a = 1.0f;
                sprite->SetColor(opaque);
            }
            trail.SetActive(false);
        }
    }
    for (SquareObject& square : _squareObjects) {
        Engine::Transform& transform = square.Dragger->GetTransform();
        StopTweens(transform, square.Picture.Get());
        square.CurrentSlot = nullptr;
        square.HoveringSlot = nullptr;
        square.Attached = false;
        // Detached before the pose is restored, so the slot's own scale no longer multiplies the
        // stored local scale.
        transform.SetParent(nullptr, true);
        transform.SetPosition(square.InitialPosition);
        transform.SetLocalScale(square.InitialScale);
        if (Engine::SpriteRenderer* picture = square.Picture.Get()) {
            Engine::RendererTweens::Fade(*picture, 1.0f, RESET_FADE_SECONDS);
        }
        if (Tools::TraceMaker* trace = square.TraceMaker.Get()) {
            trace->Activate();
        }
    }
    // The squares have dropped their side of the links above; this clears the slots' side, so the
    // next drop goes to the first slot.
    for (Slot& slot : _slots) {
        Vacate(slot);
    }
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->Activate();
    }
    // Zero agrees with all squares being unattached. Clearing the flag then lets drags and taps
    // through again.
    _attachedCount = 0;
    _isLevelEnded = false;
}

}  // namespace Plumwick::Levels
