/*
 * Turns drags, taps and trigger contacts into a board state and judges it once it is full. Slot
 * triggers maintain a set of overlapped slots for a piece; letting go picks the nearest free one
 * from that set and either seats the piece or sends it home. A seated piece is recorded twice, as
 * the slot's occupiedBy and the piece's currentSlot, and the two must change together. ValidateWin
 * then leads to WinNow, which locks the level for good, or to FailNow, which waits and returns the
 * pieces.
 */
#include "game/levels/101-200/Level174/Level174.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

// The start state comes before the listeners: the handlers index _hoverSlots by piece, and
// RecordStartState is what gives that list its size.
void Level174::Awake() {
    MainLevelBase::Awake();
    RecordStartState();
    for (const NumberPiece& piece : pieces) {
        if (Tools::AutoColorTween* colorTween = piece.colorTween.Get()) {
            AddColorItemOnSuccess(colorTween);
        }
    }
    Subscribe();
}

// The delayed call captures this, so it must not outlive a level that goes away during a fail's
// wait.
void Level174::OnDestroy() {
    _failCall.Kill();
}

void Level174::RecordStartState() {
    _hoverSlots.assign(pieces.size(), {});
    for (NumberPiece& piece : pieces) {
        if (const Engine::Transform* transform = piece.tr.Get()) {
            piece.startPos = transform->Position();
            piece.startRot = transform->Rotation();
            piece.startScale = transform->LocalScale();
        }
        piece.currentSlot = NONE;
        piece.isDragging = false;
    }
    for (Slot& slot : slots) {
        slot.occupiedBy = NONE;
    }
    _locked = false;
}

// Listeners capture an index, not a reference, so the order of pieces and slots must stay fixed
// after this. A piece without a transform gets no listeners, and neither does a slot without a
// trigger.
void Level174::Subscribe() {
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const NumberPiece& piece = pieces[static_cast<size_t>(i)];
        if (piece.tr.Get() == nullptr) {
            continue;
        }
        if (Tools::Dragger* dragger = piece.dragger.Get()) {
            Keep(dragger->onDragStarted.Listen([this, i] { OnDragStart(i); }));
            Keep(dragger->onDragEnded.Listen([this, i] { OnDragEnd(i); }));
        }
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnPieceClicked(i); }));
        }
    }
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const Slot& slot = slots[static_cast<size_t>(i)];
        Tools::TriggerEmitter* trigger = slot.trigger.Get();
        if (trigger == nullptr) {
            continue;
        }
        Keep(trigger->onTriggerEnter2D.Listen(
            [this, i](Engine::Collider2D& other) { OnSlotEnter(i, other); }));
        Keep(trigger->onTriggerExit2D.Listen([this, i](Engine::Collider2D& other) { OnSlotExit(i, other); }));
    }
}

// Matches by the collider's address. Callers must test for NONE first, as it is -1 and cannot
// index a list.
int Level174::PieceOf(const Engine::Collider2D& collider) const {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].col2d.Get() == &collider) {
            return static_cast<int>(i);
        }
    }
    return NONE;
}

void Level174::OnSlotEnter(int slot, Engine::Collider2D& other) {
    if (_locked || IsOver()) {
        return;
    }
    const int piece = PieceOf(other);
    if (piece != NONE) {
        _hoverSlots[static_cast<size_t>(piece)].insert(slot);
    }
}

// Also the way a seated piece becomes draggable again: SnapToSlot switches its dragger off, and
// leaving the slot's area on the way home switches it on here.
void Level174::OnSlotExit(int slot, Engine::Collider2D& other) {
    const int piece = PieceOf(other);
    if (piece == NONE || _switchingCollider) {
        return;
    }
    NumberPiece& exited = pieces[static_cast<size_t>(piece)];
    // Pieces waiting for a fail's return stay blocked until they go.
    if (Tools::Dragger* dragger = exited.dragger.Get(); dragger != nullptr && !_failPending) {
        dragger->isActive = true;
    }
    _hoverSlots[static_cast<size_t>(piece)].erase(slot);
}

void Level174::SetSolid(NumberPiece& piece, bool solid) {
    Engine::Collider2D* collider = piece.col2d.Get();
    if (collider == nullptr) {
        return;
    }
    // The physics ends a switched collider's contacts at once and begins them again at its next
    // step; the piece has not left its slots.
    _switchingCollider = true;
    // Exits raised inside this call meet the raised flag and are dropped, so _hoverSlots survives
    // and OnDragEnd can still read it right after switching.
    collider->SetIsTrigger(!solid);
    _switchingCollider = false;
}

void Level174::OnDragStart(int index) {
    if (_locked || IsOver()) {
        return;
    }
    NumberPiece& piece = pieces[static_cast<size_t>(index)];
    piece.isDragging = true;
    // Clears both sides of the link, so that the piece's own old slot is a free candidate when it
    // is let go.
    if (piece.currentSlot != NONE) {
        slots[static_cast<size_t>(piece.currentSlot)].occupiedBy = NONE;
        piece.currentSlot = NONE;
    }
    SetSolid(piece, false);
    if (Engine::Transform* transform = piece.tr.Get()) {
        Engine::Tweens::Kill(*transform, true);
    }
}

void Level174::OnDragEnd(int index) {
    NumberPiece& piece = pieces[static_cast<size_t>(index)];
    // Cleared ahead of the early return; otherwise a drag that ends after the lock would leave the
    // piece marked as dragged.
    piece.isDragging = false;
    if (_locked || IsOver()) {
        return;
    }
    SetSolid(piece, true);
    const int slot = GetBestHoveredSlot(index);
    if (slot != NONE) {
        SnapToSlot(index, slot);
    } else {
        ReturnToStart(index, returnDuration);
    }
    ValidateWin();
}

// Measures in the x-y plane, so the snap point's depth has no say. Taken slots are passed over:
// with 0.77 to a taken slot and 0.94 to a free one, the free one is returned. On a tie the strict
// comparison keeps the lower index, as the set is walked in ascending order.
int Level174::GetBestHoveredSlot(int index) const {
    const NumberPiece& piece = pieces[static_cast<size_t>(index)];
    const Engine::Transform* transform = piece.tr.Get();
    if (transform == nullptr) {
        return NONE;
    }
    const glm::vec2 at(transform->Position());
    int best = NONE;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const int candidate : _hoverSlots[static_cast<size_t>(index)]) {
        const Slot& slot = slots[static_cast<size_t>(candidate)];
        const Engine::Transform* snapPoint = slot.snapPoint.Get();
        if (snapPoint == nullptr || slot.occupiedBy != NONE) {
            continue;
        }
        const float distance = glm::distance(at, glm::vec2(snapPoint->Position()));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Expects a free slot and a piece that holds none, since it overwrites both links without looking.
// They are set before the move begins, so ValidateWin can judge the board while the piece is still
// gliding.
void Level174::SnapToSlot(int index, int slotIndex) {
    NumberPiece& piece = pieces[static_cast<size_t>(index)];
    Slot& slot = slots[static_cast<size_t>(slotIndex)];
    slot.occupiedBy = index;
    piece.currentSlot = slotIndex;
    if (AnimationTrigger* ring = slot.ringFx.Get()) {
        ring->GetSceneObject().SetActive(true);
        ring->TriggerAnimation();
    }
    if (Engine::Transform* transform = piece.tr.Get();
        transform != nullptr && slot.snapPoint.Get() != nullptr) {
        Engine::Tweens::Kill(*transform, true);
        Engine::TransformTweens::Move(*transform, slot.snapPoint->Position(), snapMoveDuration)
            .SetEase(snapMoveEase);
        Engine::TransformTweens::RotateQuaternion(*transform, slot.snapPoint->Rotation(), snapMoveDuration)
            .SetEase(snapMoveEase);
    }
    if (Tools::Dragger* dragger = piece.dragger.Get()) {
        dragger->isActive = false;
    }
    Kit::PlaySoundOnce(move_Whoosh_1_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// Works for a loose piece as well as a seated one, which lets FailNow call it for the whole list.
// It leaves the dragger alone: OnSlotExit or SetPiecesInput turns that back on.
void Level174::ReturnToStart(int index, float duration) {
    NumberPiece& piece = pieces[static_cast<size_t>(index)];
    if (piece.currentSlot != NONE) {
        slots[static_cast<size_t>(piece.currentSlot)].occupiedBy = NONE;
        piece.currentSlot = NONE;
    }
    if (Engine::Transform* transform = piece.tr.Get()) {
        Engine::Tweens::Kill(*transform, true);
        Engine::TransformTweens::Move(*transform, piece.startPos, duration).SetEase(returnEase);
        Engine::TransformTweens::RotateQuaternion(*transform, piece.startRot, duration).SetEase(returnEase);
        Engine::TransformTweens::Scale(*transform, piece.startScale, duration).SetEase(returnEase);
    }
    Kit::PlaySoundOnce(move_Whoosh_2_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level174::OnPieceClicked(int index) {
    const NumberPiece& piece = pieces[static_cast<size_t>(index)];
    // A loose piece ignores taps, since it has no slot to give up; the isDragging test keeps a
    // click during a drag from starting a return.
    if (_locked || IsOver() || _failPending || piece.isDragging || piece.currentSlot == NONE) {
        return;
    }
    ReturnToStart(index, returnDuration);
}

void Level174::ValidateWin() {
    if (_locked || IsOver() || _failPending) {
        return;
    }
    // Must come before the loop below, which uses occupiedBy as an index; NONE cast to size_t
    // would be far out of range.
    if (std::any_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.occupiedBy == NONE; })) {
        return;
    }
    for (const Slot& slot : slots) {
        const int value = pieces[static_cast<size_t>(slot.occupiedBy)].value;
        // With a 5 under {5, 6} and a 6 under {5}, the first slot passes and the second finds no
        // match, so the board fails.
        if (std::find(slot.expectedValues.begin(), slot.expectedValues.end(), value) ==
            slot.expectedValues.end()) {
            FailNow();
            return;
        }
    }
    WinNow();
}

void Level174::FailNow() {
    // The wrong board stays in view; what the player does meanwhile would be undone by the return.
    _failPending = true;
    SetPiecesInput(false);
    // Kept in a field so that OnDestroy can stop it. The wait runs in real time, so a changed time
    // scale does not stretch it.
    _failCall = Engine::Tweens::DelayedCall(
                    FAIL_DELAY,
                    [this] {
                        // Lowered before the pieces leave, so the exits they cause on the way may
                        // switch draggers on.
                        _failPending = false;
                        if (_locked || IsOver()) {
                            return;
                        }
                        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
                            ReturnToStart(i, FAIL_RETURN_DURATION);
                        }
                        SetPiecesInput(true);
                    },
                    true)
                    .SetTarget(*this);
}

// Touches isActive alone, so the block can be lifted again; WinNow also disables the components.
void Level174::SetPiecesInput(bool active) {
    for (const NumberPiece& piece : pieces) {
        if (Tools::Dragger* dragger = piece.dragger.Get()) {
            dragger->isActive = active;
        }
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            toucher->isActive = active;
        }
    }
}

void Level174::WinNow() {
    if (_locked || IsOver()) {
        return;
    }
    // Set before the inputs are switched off, so a callback that still arrives finds the level
    // locked.
    _locked = true;
    for (const NumberPiece& piece : pieces) {
        if (Tools::Dragger* dragger = piece.dragger.Get()) {
            dragger->isActive = false;
            dragger->SetEnabled(false);
        }
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            toucher->isActive = false;
            toucher->SetEnabled(false);
        }
    }
    for (const Slot& slot : slots) {
        if (Tools::TriggerEmitter* trigger = slot.trigger.Get()) {
            trigger->isActive = false;
            trigger->SetEnabled(false);
        }
    }
    if (IsOver()) {
        return;
    }
    for (const Engine::Ref<AnimationTrigger>& effect : winFxs) {
        if (AnimationTrigger* animation = effect.Get()) {
            animation->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
