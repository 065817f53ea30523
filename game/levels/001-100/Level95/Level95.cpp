/*
 * Runs a splitting puzzle: a shake breaks the full piece into halves, and a second shake, made
 * while one half is held, breaks the other into quarters. Pieces then fill slots of their own
 * size, by release near a slot or by contact with it, until all three are full and the level is
 * won. _splitStage decides what a shake does, _activePieces lists the pieces a slot accepts on
 * contact, and _locked shuts out input after a fail or a win. SetUp has to run first, since it
 * attaches the listeners and records each piece's home.
 */
#include "game/levels/001-100/Level95/Level95.h"

#include <algorithm>
#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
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
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

const glm::vec3 LEFT{-1.0f, 0.0f, 0.0f};
const glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};
const glm::vec3 UP{0.0f, 1.0f, 0.0f};
const glm::vec3 DOWN{0.0f, -1.0f, 0.0f};

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Accepts null, so callers can pass a piece's optional tools without checking them.
void SetToolActive(Tools::ToolBase* tool, bool active) {
    if (tool != nullptr) {
        tool->isActive = active;
    }
}

// A piece without a root counts as hidden, so after a true result the root can be used without
// another check.
bool Shown(const Level95::Piece& piece) {
    const Engine::Transform* root = piece.root.Get();
    return root != nullptr && root->GetSceneObject().ActiveSelf();
}

void PlayRing(const Level95::Piece& piece) {
    if (AnimationTrigger* ring = piece.splitRing.Get()) {
        ring->TriggerAnimation();
    }
}

// Stops a slide still running on the root, which would otherwise compete with the next move.
void KillTweens(const Level95::Piece& piece) {
    if (const Engine::Transform* root = piece.root.Get()) {
        Engine::Tweens::Kill(*root);
    }
}

// The piece's colour and its ring's (kept see-through until the ring plays) tween to `color`.
void TintPiece(const Level95::Piece& piece, const Engine::Color& color) {
    if (Tools::AutoColorTween* tween = piece.colorTween.Get()) {
        tween->PlayColorTween(color, Level95::FAIL_COLOR_SECONDS, true);
    }
    if (Tools::AutoColorTween* ring = piece.SplitRingColor.Get()) {
        ring->PlayColorTween(WithAlpha(color, 0.0f), Level95::FAIL_COLOR_SECONDS, true);
    }
}

}  // namespace

std::vector<Level95::Piece*> Level95::AllPieces() {
    return {&fullPiece, &halfA, &halfB, &q0, &q1, &q2, &q3};
}

// The order counts on release: the first free slot in reach takes the piece, so the left quarter
// slot is tried before the right.
std::vector<Level95::Slot*> Level95::AllSlots() {
    return {&halfSlot, &quarterSlotLeft, &quarterSlotRight};
}

void Level95::Start() {
    SetUp();
}

// Both the shake listener and the pending reset call back into this level, so they are dropped
// before either can fire on a disabled one.
void Level95::OnDisable() {
    _shake.Reset();
    _resetTween.Kill();
}

void Level95::SetUp() {
    _locked = false;
    _splitStage = 0;
    _resetTween.Kill();
    if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
        _shake = detector->onShake.Listen([this] { OnShake(); });
    }
    // Advances by two for each slot that has an emitter, so three slots use up to six entries of
    // _slotHandlers.
    size_t slotHandler = 0;
    for (Slot* slot : AllSlots()) {
        slot->filled = false;
        slot->filledBy = nullptr;
        if (Tools::TriggerEmitter* emitter = slot->triggerEmitter.Get()) {
            _slotHandlers[slotHandler++] = emitter->onTriggerEnter2D.Listen(
                [this, slot](Engine::Collider2D& other) { OnSlotEnter(*slot, other); });
            // Leaving a slot changes nothing; a filled slot stays filled until a reset clears it.
            _slotHandlers[slotHandler++] = emitter->onTriggerExit2D.Listen([](Engine::Collider2D&) {});
        }
    }
    SetUpPiece(fullPiece, PieceSize::Full, true);
    SetUpPiece(halfA, PieceSize::Half, false);
    SetUpPiece(halfB, PieceSize::Half, false);
    for (Piece* quarter : {&q0, &q1, &q2, &q3}) {
        SetUpPiece(*quarter, PieceSize::Quarter, false);
    }
    _activePieces = {&fullPiece};
}

// Finds the piece by address, so it must be given the level's own member: a copy of a Piece
// throws. For example, q1 is entry 4.
Level95::PieceHandlers& Level95::HandlersOf(const Piece& piece) {
    const std::array<const Piece*, PIECE_COUNT> pieces{&fullPiece, &halfA, &halfB, &q0, &q1, &q2, &q3};
    const auto found = std::find(pieces.begin(), pieces.end(), &piece);
    if (found == pieces.end()) {
        throw std::logic_error("HandlersOf: not a piece of this level");
    }
    return _pieceHandlers[static_cast<size_t>(found - pieces.begin())];
}

// Runs at the start and again around a fail. It records the current position as home, so the piece
// must already stand there when this is called.
void Level95::SetUpPiece(Piece& piece, PieceSize size, bool active) {
    Engine::Transform* root = piece.root.Get();
    if (root == nullptr) {
        return;
    }
    piece.size = size;
    piece.isHeld = false;
    piece.initialPos = root->Position();
    piece.initialScale = root->LocalScale();
    root->GetSceneObject().SetActive(active);
    if (Tools::AutoColorTween* tween = piece.colorTween.Get()) {
        tween->ChangeInitialColor(pieceColor, true);
    }
    SetHoldOverlay(piece, false, true);
    if (Tools::Toucher* toucher = piece.toucher.Get()) {
        PieceHandlers& handlers = HandlersOf(piece);
        // Kept in the piece's own entry, so setting the piece up again replaces these handlers
        // instead of adding a second pair.
        handlers.press = toucher->onPress.Listen([this, &piece] { OnPress(piece); });
        handlers.release = toucher->onRelease.Listen([this, &piece] { OnRelease(piece); });
    }
}

// The overlay is hidden by alpha 0, not by switching it off. Resets set it at once; a press or
// release fades it.
void Level95::SetHoldOverlay(Piece& piece, bool on, bool instant) {
    Tools::AutoColorTween* overlay = piece.holdOverlayTween.Get();
    if (overlay == nullptr) {
        return;
    }
    const Engine::Color color = WithAlpha(pieceColor, on ? holdOverlayAlpha : 0.0f);
    if (instant) {
        overlay->ChangeInitialColor(color, true);
    } else {
        overlay->PlayColorTween(color, OVERLAY_SECONDS, false);
    }
}

bool Level95::InSlot(const Piece& piece) {
    const std::vector<Slot*> slots = AllSlots();
    return std::any_of(slots.begin(), slots.end(),
                       [&piece](const Slot* slot) { return slot->filledBy == &piece; });
}

// A hidden or placed piece cannot be held. isHeld matters beyond the overlay: SecondSplitOrFail
// reads it to choose which half survives.
void Level95::OnPress(Piece& piece) {
    if (_locked || !Shown(piece) || InSlot(piece)) {
        return;
    }
    piece.isHeld = true;
    SetHoldOverlay(piece, true, false);
}

// During a fail the hold has already been cleared by FailMove, so a late release has nothing to
// undo.
void Level95::OnRelease(Piece& piece) {
    if (_locked) {
        return;
    }
    piece.isHeld = false;
    SetHoldOverlay(piece, false, false);
    TrySnapOnRelease(piece);
}

// Measures from the piece's centre to the slot's, so it can place a piece let go close by without
// waiting for a new trigger contact.
void Level95::TrySnapOnRelease(Piece& piece) {
    const Engine::Transform* root = piece.root.Get();
    if (root == nullptr || InSlot(piece)) {
        return;
    }
    const glm::vec3 at = root->Position();
    for (Slot* slot : AllSlots()) {
        const Engine::Transform* target = slot->root.Get();
        if (target == nullptr || slot->filled || slot->acceptsSize != piece.size) {
            continue;
        }
        const glm::vec3 to = target->Position();
        // Each axis is checked alone, so the reach is a square: with a tolerance of 0.5, an offset
        // of (0.4, 0.4) snaps although it is about 0.57 away. Depth is ignored.
        if (std::abs(to.x - at.x) <= snapPosTolerance && std::abs(to.y - at.y) <= snapPosTolerance) {
            Snap(piece, *slot);
            return;
        }
    }
}

void Level95::OnShake() {
    if (_locked) {
        return;
    }
    if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
        // Switched off for the cooldown, so one long shake does not count as both splits.
        detector->isActive = false;
        ExtensionMethods::WaitAndDo(*this, shakeDetectorCooldown,
                                    [this] { SetToolActive(shakeDetector.Get(), true); });
    }
    // At stage 2 neither branch runs, so further shakes split nothing and cannot fail the level.
    if (_splitStage == 0) {
        FirstSplit();
    } else if (_splitStage == 1) {
        SecondSplitOrFail();
    }
}

void Level95::ShowSplitPiece(Piece& piece, const glm::vec3& from, const glm::vec3& to) {
    Engine::Transform* root = piece.root.Get();
    if (root == nullptr) {
        return;
    }
    root->GetSceneObject().SetActive(true);
    // The old tween has to go before the position is set, or it would pull the piece back to its
    // former path.
    Engine::Tweens::Kill(*root);
    root->SetPosition(from);
    Engine::TransformTweens::Move(*root, to, SPLIT_SECONDS).SetEase(Engine::Ease::OutExpo);
    piece.isHeld = false;
    SetHoldOverlay(piece, false, true);
    PlayRing(piece);
}

void Level95::FirstSplit() {
    Engine::Transform* square = fullPiece.root.Get();
    // Checked before anything is changed, so a missing root leaves the full piece visible and the
    // stage at 0.
    if (square == nullptr || halfA.root.Get() == nullptr || halfB.root.Get() == nullptr) {
        return;
    }
    square->GetSceneObject().SetActive(false);
    // The halves start beside the old centre and slide outwards. With an offset of 0.5 and a slide
    // of 0.3, a square at x 0 sends them from -0.5 to -0.8 and from 0.5 to 0.8.
    const glm::vec3 p0 = square->Position();
    ShowSplitPiece(halfA, p0 + LEFT * SPLIT_OFFSET, p0 + LEFT * (SPLIT_OFFSET + SPLIT_SLIDE));
    ShowSplitPiece(halfB, p0 + RIGHT * SPLIT_OFFSET, p0 + RIGHT * (SPLIT_OFFSET + SPLIT_SLIDE));
    _activePieces = {&halfA, &halfB};
    _splitStage = 1;
    Kit::PlaySoundOnce(break_Crack_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level95::SecondSplitOrFail() {
    // Should both halves be held, halfB is kept and halfA splits. With neither held, the shake is
    // a fail.
    Piece* held = halfB.isHeld ? &halfB : halfA.isHeld ? &halfA : nullptr;
    if (held == nullptr) {
        FailMove();
        return;
    }
    Piece& other = held == &halfB ? halfA : halfB;
    std::vector<Piece*> free;
    for (Piece* quarter : {&q0, &q1, &q2, &q3}) {
        // Takes the first two hidden quarters, which are q0 and q1 when all four are hidden.
        if (quarter->root.Get() != nullptr && !Shown(*quarter) && free.size() < 2) {
            free.push_back(quarter);
        }
    }
    if (free.size() < 2) {
        FailMove();
        return;
    }
    const glm::vec3 h = other.root->Position();
    other.root->GetSceneObject().SetActive(false);
    other.isHeld = false;
    ShowSplitPiece(*free[0], h + UP * SPLIT_OFFSET, h + UP * (SPLIT_OFFSET + SPLIT_SLIDE));
    ShowSplitPiece(*free[1], h + DOWN * SPLIT_OFFSET, h + DOWN * (SPLIT_OFFSET + SPLIT_SLIDE));
    _activePieces = {held, free[0], free[1]};
    // Of these methods only this one switches draggers on; Snap, FailMove and WinLevel switch them
    // off. With the touchers off, placing now relies on OnSlotEnter.
    for (Piece* piece : _activePieces) {
        SetToolActive(piece->dragger.Get(), true);
        SetToolActive(piece->toucher.Get(), false);
        // This is the half still being held; its touch animations are stopped here because its
        // toucher has just been switched off.
        if (piece->size == PieceSize::Half) {
            for (const Engine::Ref<AnimationTrigger>& hold : piece->TouchAnimationTriggers) {
                if (AnimationTrigger* trigger = hold.Get()) {
                    trigger->StopAnimation(false);
                }
            }
        }
    }
    _splitStage = 2;
    Kit::PlaySoundOnce(break_Crack_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level95::OnSlotEnter(Slot& slot, Engine::Collider2D& other) {
    if (_locked) {
        return;
    }
    const Engine::Transform& entered = other.GetSceneObject().GetTransform();
    // The collider may be the piece's own or one under its root. The search ends at the first
    // match, whether or not the slot takes the piece.
    for (Piece* piece : _activePieces) {
        const Engine::Transform* root = piece->root.Get();
        if (piece->collider.Get() == &other || (root != nullptr && entered.IsChildOf(*root))) {
            // The InSlot check keeps one quarter from filling both quarter slots while it slides
            // past them.
            if (!slot.filled && slot.acceptsSize == piece->size && !InSlot(*piece)) {
                Snap(*piece, slot);
            }
            return;
        }
    }
}

// Reached from both release and contact, so it checks the slot again itself.
void Level95::Snap(Piece& piece, Slot& slot) {
    if (slot.filled || slot.root.Get() == nullptr || piece.root.Get() == nullptr) {
        return;
    }
    // Marked before the move starts, so a contact made on the way finds the slot taken and the
    // piece placed.
    slot.filled = true;
    slot.filledBy = &piece;
    // The dragger goes off first, so the finger does not work against the slide into the slot.
    SetToolActive(piece.dragger.Get(), false);
    KillTweens(piece);
    Engine::TransformTweens::Move(*piece.root, slot.root->Position(), snapDuration)
        .SetEase(Engine::Ease::OutQuad);
    PlayRing(piece);
    piece.isHeld = false;
    SetHoldOverlay(piece, false, false);
    const std::vector<Slot*> slots = AllSlots();
    // The last piece wins here and still gets its chime and haptic below.
    if (std::all_of(slots.begin(), slots.end(), [](const Slot* s) { return s->filled; })) {
        WinLevel();
    }
    Kit::PlaySoundOnce(chime_Button_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// _won lets the win run once, and _locked then keeps shakes and touches from disturbing the filled
// slots.
void Level95::WinLevel() {
    if (_won) {
        return;
    }
    _won = true;
    _locked = true;
    for (Piece* piece : AllPieces()) {
        SetToolActive(piece->dragger.Get(), false);
    }
    for (Slot* slot : AllSlots()) {
        if (slot->filledBy != nullptr) {
            PlayRing(*slot->filledBy);
        }
        if (Tools::AutoColorTween* outline = slot->outlineColorTween.Get()) {
            outline->PlayColorTween(0.0f, true);
        }
    }
    Win(winDelayForColor, winDelay);
}

// Shows a half breaking in two on a fail; a half that is missing or hidden adds no quarters.
void Level95::SpawnFailQuarters(Piece& half, Piece& upper, Piece& lower) {
    if (!Shown(half)) {
        return;
    }
    const glm::vec3 h = half.root->Position();
    // Set up before being moved, while the quarters still stand at home; afterwards the place of
    // the break would be recorded as their home.
    SetUpPiece(upper, PieceSize::Quarter, true);
    SetUpPiece(lower, PieceSize::Quarter, true);
    ShowSplitPiece(upper, h + UP * SPLIT_OFFSET, h + UP * FAIL_SPREAD);
    ShowSplitPiece(lower, h + DOWN * SPLIT_OFFSET, h + DOWN * FAIL_SPREAD);
}

void Level95::FailMove() {
    if (_locked) {
        return;
    }
    _locked = true;
    for (Piece* piece : AllPieces()) {
        SetToolActive(piece->dragger.Get(), false);
        piece->isHeld = false;
        SetHoldOverlay(*piece, false, true);
    }
    // Must come before the halves are hidden below, since a hidden half spawns nothing.
    SpawnFailQuarters(halfA, q0, q1);
    SpawnFailQuarters(halfB, q2, q3);
    // Tinted after the spawning, because SetUpPiece puts the normal colour back.
    for (Piece* quarter : {&q0, &q1, &q2, &q3}) {
        TintPiece(*quarter, failColor);
    }
    for (Piece* half : {&halfA, &halfB}) {
        if (Engine::Transform* root = half->root.Get()) {
            root->GetSceneObject().SetActive(false);
        }
    }
    _activePieces = {&q0, &q1, &q2, &q3};
    // One handle serves both steps of the reset, so a new fail or OnDisable can cancel whichever
    // is waiting.
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
        failShowDuration, [this] { ResetAfterFail(); }, true);
    Kit::PlaySoundOnce(error_Dud_Hit_SFX);
    PlayHaptic(HapticPresetType::Failure);
}

// Works in two steps: the pieces slide home in their normal colour, then a delayed call sets them
// up again as at the start.
void Level95::ResetAfterFail() {
    for (Piece* quarter : {&q0, &q1, &q2, &q3}) {
        TintPiece(*quarter, pieceColor);
    }
    for (Slot* slot : AllSlots()) {
        slot->filled = false;
        slot->filledBy = nullptr;
    }
    for (Piece* piece : AllPieces()) {
        if (Engine::Transform* root = piece->root.Get()) {
            // The spreading move from the fail is stopped first, so it cannot fight the way home.
            Engine::Tweens::Kill(*root);
            Engine::TransformTweens::Move(*root, piece->initialPos, RESET_MOVE_SECONDS);
        }
        piece->isHeld = false;
        SetHoldOverlay(*piece, false, true);
    }
    _resetTween = Engine::Tweens::DelayedCall(
        RESET_MOVE_SECONDS,
        [this] {
            // Exactly home, so the positions recorded again do not drift from reset to reset.
            for (Piece* piece : AllPieces()) {
                if (Engine::Transform* root = piece->root.Get()) {
                    Engine::Tweens::Kill(*root);
                    root->SetPosition(piece->initialPos);
                }
            }
            // Up to this point the quarters stay visible on their way back; now they are hidden
            // and the full piece takes their place.
            SetUpPiece(fullPiece, PieceSize::Full, true);
            SetUpPiece(halfA, PieceSize::Half, false);
            SetUpPiece(halfB, PieceSize::Half, false);
            for (Piece* quarter : {&q0, &q1, &q2, &q3}) {
                SetUpPiece(*quarter, PieceSize::Quarter, false);
            }
        },
        true);
    // Set at once, without waiting for the slide home, so the next shake is treated as a first
    // split.
    _activePieces = {&fullPiece};
    _splitStage = 0;
    _locked = false;
}

}  // namespace Plumwick::Levels
