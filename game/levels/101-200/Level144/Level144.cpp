/*
 * Runs a tap puzzle on a 3 x 3 grid. OnPieceClicked collects two pieces; if they share a line with
 * a standing third, that one is marked, drops after a delay, and ValidateAfterMove judges the
 * board. The rules are static functions on plain values, fed by the snapshot from CurrentBoard.
 * _isResolvingRemoval holds off taps while a drop is pending, and _locked does so from a fail or
 * win onwards; a fail leads through ResetToStart to a delayed unlock, while a win leaves the lock
 * set.
 */
#include "game/levels/101-200/Level144/Level144.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* SUCCESS_SFX = "gen-success";
constexpr float RESET_COLOR_SECONDS = 0.5f;

// A piece marked for removal does not count as alive, though it has not dropped yet. Row and
// column must be 0 to 2, as nothing here checks them.
bool AliveAt(const Level144::Board& board, int row, int col) {
    const Level144::Cell& cell = board[static_cast<size_t>(row)][static_cast<size_t>(col)];
    return cell.present && cell.state == Level144::PieceState::Alive;
}

}  // namespace

// The indices along a line are 0, 1 and 2 and add up to 3, so the missing one is 3 minus the other
// two: {0,0} and {0,2} give {0,1}. The same cell given twice yields nothing.
std::optional<Level144::GridCell> Level144::ThirdCell(GridCell a, GridCell b) {
    const auto [ra, ca] = a;
    const auto [rb, cb] = b;
    if (ra == rb) {
        return ca == cb ? std::nullopt : std::optional<GridCell>({ra, 3 - ca - cb});
    }
    if (ca == cb) {
        return GridCell{3 - ra - rb, ca};
    }
    // Equal differences put both cells on one falling diagonal, but only the main one, with
    // difference 0, has three cells. {0,1} and {1,2} share difference -1 and have no third.
    if (ra - ca == rb - cb) {
        return ra == ca ? std::optional<GridCell>({3 - ra - rb, 3 - ra - rb}) : std::nullopt;
    }
    // On the rising diagonal the column is 2 minus the row, so the third column is 2 - (3 - ra -
    // rb) = ra + rb - 1. {0,2} and {1,1} give {2,0}.
    if (ra + ca == 2 && rb + cb == 2) {
        return GridCell{3 - ra - rb, ra + rb - 1};
    }
    return std::nullopt;
}

bool Level144::CanStillProgress(const Board& board) {
    bool anyOptionalAlive = false;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Required pieces are skipped as targets, because dropping one fails the level, but
            // they still count as helpers for an optional piece.
            if (!AliveAt(board, r, c) || cell.required) {
                continue;
            }
            anyOptionalAlive = true;
            // The steps modulo 3 reach the other two cells of the line from any position: column 2
            // looks at 0 and 1.
            const bool row = AliveAt(board, r, (c + 1) % 3) && AliveAt(board, r, (c + 2) % 3);
            const bool column = AliveAt(board, (r + 1) % 3, c) && AliveAt(board, (r + 2) % 3, c);
            const bool diagonal = r == c && AliveAt(board, (r + 1) % 3, (r + 1) % 3) &&
                                  AliveAt(board, (r + 2) % 3, (r + 2) % 3);
            // Starts true only for a piece on the rising diagonal and stays true only while the
            // other two cells there are alive. The loop skips the piece's own cell.
            bool antiDiagonal = r + c == 2;
            for (const GridCell& other : {GridCell{0, 2}, GridCell{1, 1}, GridCell{2, 0}}) {
                if (antiDiagonal && other != GridCell{r, c}) {
                    antiDiagonal = AliveAt(board, other.first, other.second);
                }
            }
            if (row || column || diagonal || antiDiagonal) {
                return true;
            }
        }
    }
    // With no optional piece left this must be true: ValidateAfterMove asks it before IsWinState
    // and would otherwise fail a solved board.
    return !anyOptionalAlive;
}

// A piece still marked for removal satisfies neither kind, so the board is not won until its state
// is Removed. Empty cells are ignored.
bool Level144::IsWinState(const Board& board) {
    for (const auto& row : board) {
        for (const Cell& cell : row) {
            if (!cell.present) {
                continue;
            }
            if (cell.required ? cell.state != PieceState::Alive : cell.state != PieceState::Removed) {
                return false;
            }
        }
    }
    return true;
}

// Goes through _grid, so a cell without a piece keeps present at false. The row and column become
// array indices and must lie within 0 to 2.
Level144::Board Level144::CurrentBoard() const {
    Board board{};
    for (const auto& [cell, index] : _grid) {
        const Piece& piece = pieces[index];
        board[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)] = {
            true, piece.requiredForWin, piece.state};
    }
    return board;
}

void Level144::Awake() {
    MainLevelBase::Awake();
    _grid.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        Engine::Transform* transform = piece.tr.Get();
        if (transform == nullptr) {
            continue;
        }
        // The grid and the click callbacks keep indices into pieces, so the list must not be
        // reordered or shortened after this. If two pieces name the same cell, the later one takes
        // it.
        _grid[{piece.row, piece.col}] = i;
        Engine::SceneObject& object = transform->GetSceneObject();
        // References set beforehand are kept; only empty ones are looked up on the piece's own
        // object.
        if (piece.toucher.Get() == nullptr) {
            piece.toucher = object.GetComponent<Tools::Toucher>();
        }
        if (piece.col2d.Get() == nullptr) {
            piece.col2d = object.GetComponent<Engine::Collider2D>();
        }
        // The start position is in world space and the scale is local. Drops and resets work from
        // the first, Deselect from the second.
        piece.startPos = transform->Position();
        piece.startRot = transform->Rotation();
        piece.startScale = transform->LocalScale();
        piece.state = PieceState::Alive;
    }
    _locked = false;
    _selectedA.reset();
    _selectedB.reset();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (Tools::Toucher* toucher = pieces[i].toucher.Get()) {
            _clicks.Replace(*toucher, [this, i] { OnPieceClicked(i); });
        }
    }
}

// The click handlers and delayed calls capture this level, so they are cancelled before it goes
// away.
void Level144::OnDestroy() {
    _clicks.Clear();
    _resetTween.Kill();
    _dropTween.Kill();
    _unlockTween.Kill();
    for (Piece& piece : pieces) {
        KillAllTweens(piece);
    }
}

void Level144::OnPieceClicked(size_t index) {
    // A piece that is marked or already dropped cannot be selected, even if a tap on it still
    // arrives.
    if (_locked || IsOver() || _isResolvingRemoval || pieces[index].state != PieceState::Alive) {
        return;
    }
    if (!_selectedA.has_value()) {
        Select(index);
        RingLoopStart(index);
        _selectedA = index;
        PlaySound(ding_Reverb_SFX);
        return;
    }
    if (*_selectedA == index) {
        ClearSelection();
        return;
    }
    _selectedB = index;
    Select(index);
    PlaySound(dong_Reverb_SFX);
    const std::optional<size_t> third = TryGetThirdAligned(*_selectedA, index);
    // The third piece may already have dropped, as _grid keeps the entries of removed pieces;
    // hence the check of its state.
    if (third.has_value() && pieces[*third].state == PieceState::Alive) {
        // Set before the selection is cleared, so no tap can start a new pair until the drop has
        // been dealt with. The first index is copied because the reset wipes it; both are needed
        // later to stop the rings.
        _isResolvingRemoval = true;
        const size_t a = *_selectedA;
        _selectedA.reset();
        _selectedB.reset();
        RemovePieceWithDelay(*third, a, index);
        return;
    }
    // No line, or its third is gone: the tapped piece starts a new pair.
    Deselect(*_selectedA);
    _selectedA = index;
    _selectedB.reset();
    Select(index);
}

void Level144::Select(size_t index) {
    Piece& piece = pieces[index];
    if (piece.tr.Get() == nullptr) {
        return;
    }
    // Puts the scale back and stops the ring loop first, so selecting a piece that is already
    // selected starts again from rest.
    Deselect(index);
    if (AnimationTrigger* ring = piece.ringFx.Get()) {
        ring->TriggerAnimation();
    }
    RingLoopStart(index);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level144::Deselect(size_t index) {
    Piece& piece = pieces[index];
    Engine::Transform* transform = piece.tr.Get();
    if (transform == nullptr) {
        return;
    }
    piece.selectTween.Kill();
    piece.selectTween = Engine::Tween();
    // Tweens on the transform are stopped before the scale is restored; otherwise one still
    // running could overwrite it.
    Engine::Tweens::Kill(*transform);
    transform->SetLocalScale(piece.startScale);
    StopRingLoop(index);
}

void Level144::ClearSelection() {
    for (const std::optional<size_t>& selected : {_selectedA, _selectedB}) {
        if (selected.has_value()) {
            Deselect(*selected);
        }
    }
    _selectedA.reset();
    _selectedB.reset();
}

void Level144::RingLoopStart(size_t index) {
    for (const Engine::Ref<AnimationTrigger>& ring : pieces[index].ringsFx) {
        if (AnimationTrigger* alive = ring.Get()) {
            alive->TriggerAnimation();
        }
    }
}

void Level144::StopRingLoop(size_t index) {
    Piece& piece = pieces[index];
    for (const Engine::Ref<AnimationTrigger>& ring : piece.ringsFx) {
        if (AnimationTrigger* alive = ring.Get()) {
            alive->StopAnimation(false);
        }
    }
    piece.ringLoopTween.Kill();
    piece.ringLoopTween = Engine::Tween();
}

// Tells only whether a piece belongs to the completing cell, not whether it still stands. The
// caller has to check that.
std::optional<size_t> Level144::TryGetThirdAligned(size_t a, size_t b) const {
    const std::optional<GridCell> cell =
        ThirdCell({pieces[a].row, pieces[a].col}, {pieces[b].row, pieces[b].col});
    if (!cell.has_value()) {
        return std::nullopt;
    }
    const auto found = _grid.find(*cell);
    return found != _grid.end() ? std::optional<size_t>(found->second) : std::nullopt;
}

void Level144::RemovePieceWithDelay(size_t third, size_t a, size_t b) {
    if (pieces[third].state != PieceState::Alive) {
        // The caller has already raised the flag, so leaving early must lower it, or taps would
        // stay blocked.
        _isResolvingRemoval = false;
        return;
    }
    // Marked at once rather than when the delay ends, because DropAndRemove accepts only a marked
    // piece.
    pieces[third].state = PieceState::MarkedForRemoval;
    _dropTween = Engine::Tweens::DelayedCall(ringBeforeDropDelay, [this, third, a, b] {
                     StopRingLoop(a);
                     StopRingLoop(b);
                     // This also judges the board. The flag is lowered afterwards, by which time a
                     // fail or win has set _locked, so taps stay blocked without a gap.
                     DropAndRemove(third);
                     _isResolvingRemoval = false;
                     PlaySound(move_Whoosh_SFX);
                 }).SetTarget(GetSceneObject());
}

void Level144::DropAndRemove(size_t index) {
    Piece& piece = pieces[index];
    // Makes a repeated call harmless: the first one moves the state on to Removed.
    if (piece.state != PieceState::MarkedForRemoval) {
        return;
    }
    piece.state = PieceState::Removed;
    if (Tools::Toucher* toucher = piece.toucher.Get()) {
        toucher->isActive = false;
    }
    if (Engine::Collider2D* collider = piece.col2d.Get()) {
        collider->SetEnabled(false);
    }
    if (Engine::Transform* transform = piece.tr.Get()) {
        Engine::Tweens::Kill(*transform, true);
        // The target is measured from the start position, not the current one: a piece that starts
        // at y 1 with a dropDistance of 2.2 falls to -1.2.
        Engine::TransformTweens::Move(*transform, piece.startPos + glm::vec3(0.0f, -piece.dropDistance, 0.0f),
                                      piece.dropDuration)
            .SetEase(piece.dropEase);
    }
    if (AnimationTrigger* shape = piece.shapeFx.Get()) {
        shape->TriggerAnimation();
    }
    // Runs as the fall begins, not when it ends; the state is already Removed, which is what the
    // rules look at.
    ValidateAfterMove();
}

void Level144::ValidateAfterMove() {
    if (_locked || IsOver()) {
        return;
    }
    const Board board = CurrentBoard();
    // A lost required piece is checked first, since it fails the level whatever else the board
    // still allows.
    for (const Piece& piece : pieces) {
        if (piece.requiredForWin && piece.state == PieceState::Removed) {
            FailNow();
            return;
        }
    }
    if (!CanStillProgress(board)) {
        FailNow();
        return;
    }
    // If an optional piece still stands and can be dropped, no branch applies and play goes on.
    if (IsWinState(board)) {
        WinNow();
    }
}

void Level144::SetTouchers(bool active) {
    for (Piece& piece : pieces) {
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            toucher->isActive = active;
        }
    }
}

void Level144::FailNow() {
    if (_locked || IsOver()) {
        return;
    }
    // Locked before the wait, so no tap counts between the fail and the reset. With the default
    // values the reset comes after 0.18, while the 0.35 fall is still running, so ResetToStart has
    // to stop that move.
    _locked = true;
    ClearSelection();
    SetTouchers(false);
    _resetTween.Kill();
    _resetTween =
        Engine::Tweens::DelayedCall(failResetDelay, [this] { ResetToStart(); }).SetTarget(GetSceneObject());
}

void Level144::WinNow() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    ClearSelection();
    SetTouchers(false);
    PlaySound(SUCCESS_SFX);
    // Straight to the device: the success buzz plays even with the game's haptics off.
    Engine::Haptics::PlayPreset(HapticPresetType::Success);
    for (Piece& piece : pieces) {
        if (piece.state != PieceState::Alive) {
            continue;
        }
        if (AnimationTrigger* ring = piece.ringFx.Get()) {
            // The ring's object is switched on before its animation is triggered, in case it was
            // inactive.
            ring->GetSceneObject().SetActive(true);
            ring->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

void Level144::ResetToStart() {
    _resetTween.Kill();
    // The tweens of all pieces are stopped before any is put back, so no leftover fall can carry
    // one away again.
    for (Piece& piece : pieces) {
        KillAllTweens(piece);
    }
    _locked = true;
    _selectedA.reset();
    _selectedB.reset();
    for (Piece& piece : pieces) {
        Engine::Transform* transform = piece.tr.Get();
        if (transform == nullptr) {
            continue;
        }
        piece.state = PieceState::Alive;
        Engine::Tweens::Kill(*transform, true);
        transform->SetPosition(piece.startPos);
        if (Tools::AutoColorTween* color = piece.colorTween.Get()) {
            color->PlayColorTweenBackward(false, RESET_COLOR_SECONDS);
        }
        if (Engine::Collider2D* collider = piece.col2d.Get()) {
            collider->SetEnabled(true);
        }
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            // Touchers work again at once, but OnPieceClicked ignores taps until the delayed call
            // below clears _locked.
            toucher->isActive = true;
        }
    }
    _unlockTween.Kill();
    _unlockTween = Engine::Tweens::DelayedCall(resetMoveDuration, [this] {
                       // The level may have ended during the delay; in that case it stays locked.
                       if (!IsOver()) {
                           _locked = false;
                       }
                   }).SetTarget(GetSceneObject());
}

void Level144::KillAllTweens(Piece& piece) {
    piece.selectTween.Kill();
    piece.selectTween = Engine::Tween();
    piece.ringLoopTween.Kill();
    piece.ringLoopTween = Engine::Tween();
    if (Engine::Transform* transform = piece.tr.Get()) {
        // The fall begun in DropAndRemove is not stored in the piece, so only this kill by
        // transform reaches it.
        Engine::Tweens::Kill(*transform);
    }
}

void Level144::PlaySound(const std::string& group) {
    Kit::PlaySoundOnce(group);
}

}  // namespace Plumwick::Levels
