/*
 * Runs the rules of level 237: a press on a direction button wears that button and slides the
 * piece one box. Start sizes the per-button arrays, places the piece and subscribes to the
 * touchers; from then on OnButtonClicked counts the press, may damage or burst the button, and
 * hands over to Move. Move changes the grid position at once and lets a tween catch up, and the
 * tween's end unlocks the buttons and calls CheckWin. The flags _isMoving and _won gate input
 * throughout, and RefreshButtonsState has to follow a change to them or to the position.
 */
#include "game/levels/201-300/Level237/Level237.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr int CLICKS_TO_DAMAGE = 10;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Yields null for a null object or when there are too few children, so calls can be nested without
// checks in between. Index 2, for instance, needs at least three children.
Engine::SceneObject* ChildOf(const Engine::SceneObject* object, int index) {
    if (object == nullptr || object->GetTransform().ChildCount() <= index) {
        return nullptr;
    }
    return &object->GetTransform().GetChild(index).GetSceneObject();
}

}  // namespace

glm::ivec2 Level237::Offset(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up:
            return {0, -1};
        case MoveDirection::Down:
            return {0, 1};
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
    }
    return {0, 0};
}

// Compares by identity, not by position. The null check keeps a null argument from matching an
// empty reference in the grid; null and objects that are not boxes give -1.
int Level237::GetGridIndex(const Engine::SceneObject* box) const {
    for (size_t i = 0; i < _gridBoxes.size(); ++i) {
        if (box != nullptr && _gridBoxes[i].Get() == box) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Inverse of x + y * _gridWidth: with a width of 5, index 13 gives column 13 % 5 = 3 and row 13 /
// 5 = 2. The index must not be negative.
glm::ivec2 Level237::GetXYFromIndex(int index) const {
    return {index % _gridWidth, index / _gridWidth};
}

bool Level237::IsInsideGrid(int x, int y) const {
    return x >= 0 && y >= 0 && x < _gridWidth && y < _gridHeight;
}

// Looks at the grid's edges alone, not at whether a move is running or the button has burst;
// callers test those themselves. From (2, 0), Up leads to (2, -1) and is refused.
bool Level237::CanMove(MoveDirection direction) const {
    const glm::ivec2 step = Offset(direction);
    return IsInsideGrid(_ballX + step.x, _ballY + step.y);
}

// An index outside the list, including a negative one that turns huge in the cast, gives the
// origin. The column is not checked by itself: (5, 0) would give index 5, the box at (0, 1), so
// coordinates should have passed IsInsideGrid.
glm::vec3 Level237::GetGridPosition(int x, int y) const {
    const size_t index = static_cast<size_t>(x + y * _gridWidth);
    const Engine::SceneObject* box = index < _gridBoxes.size() ? _gridBoxes[index].Get() : nullptr;
    return box != nullptr ? box->GetTransform().Position() : glm::vec3(0.0f);
}

void Level237::Start() {
    // These arrays run parallel to _buttons and are indexed without further checks, so they are
    // sized before anything else and _buttons must keep its length and order afterwards.
    _clickCounts.assign(_buttons.size(), 0);
    _buttonDisabled.assign(_buttons.size(), false);
    _originalColors.assign(_buttons.size(), Engine::Color{});
    _originalSprites.assign(_buttons.size(), nullptr);

    // A start box that is unset or not in the grid gives -1, which is raised to 0 and puts the
    // piece in the top left box.
    const glm::ivec2 start = GetXYFromIndex(std::max(GetGridIndex(_startGridBox.Get()), 0));
    _ballX = start.x;
    _ballY = start.y;
    if (Engine::SceneObject* piece = _piecesRoot.Get()) {
        // Without a parent the piece's local and world positions are the same, so the boxes' world
        // positions can serve directly as places and move targets.
        piece->GetTransform().SetParent(nullptr, true);
        piece->GetTransform().SetPosition(GetGridPosition(_ballX, _ballY));
    }
    for (size_t i = 0; i < _buttons.size(); ++i) {
        MoveButton& button = _buttons[i];
        // The colour has to be taken before the first RefreshButtonsState, which may already paint
        // the picture in the outside colour.
        if (const Engine::SpriteRenderer* picture = button.picture.Get()) {
            _originalColors[i] = picture->GetColor();
            _originalSprites[i] = picture->GetSprite();
        }
        if (Engine::SceneObject* disabled = button.disabledChild.Get()) {
            disabled->SetActive(false);
        }
        if (Engine::SceneObject* damage = ChildOf(button.root.Get(), 2)) {
            damage->SetActive(false);
        }
        if (Tools::Toucher* toucher = button.toucher.Get()) {
            // The index is captured by value, since the listener outlives the loop.
            Keep(toucher->onClick.Listen([this, i] { OnButtonClicked(i); }));
        }
    }
    RefreshButtonsState();
}

void Level237::RefreshButtonsState() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // A burst button is left as DisableButton set it; going on would show its picture again
        // and hide the broken one.
        if (_buttonDisabled[i]) {
            continue;
        }
        const MoveButton& button = _buttons[i];
        const bool canMove = CanMove(button.direction);
        if (Tools::Toucher* toucher = button.toucher.Get()) {
            // Touch is off while the piece moves, but the colour below depends only on the edges,
            // so the buttons do not flash grey with each move.
            toucher->isActive = !_won && !_isMoving && canMove;
        }
        if (Engine::SpriteRenderer* picture = button.picture.Get()) {
            picture->GetSceneObject().SetActive(true);
            picture->SetColor(canMove ? _originalColors[i] : _outsideGridColor);
        }
        if (Engine::SceneObject* disabled = button.disabledChild.Get()) {
            disabled->SetActive(false);
        }
    }
}

void Level237::OnButtonClicked(size_t index) {
    // Repeats the conditions behind isActive, so a click that still arrives during a move or after
    // the win is not counted. The range check comes before the arrays are indexed.
    if (_won || _isMoving || index >= _buttons.size() || _buttonDisabled[index] ||
        !CanMove(_buttons[index].direction)) {
        return;
    }
    const MoveButton& button = _buttons[index];
    if (Engine::SceneObject* press = ChildOf(button.root.Get(), 1)) {
        if (AnimationTrigger* trigger = press->GetComponent<AnimationTrigger>()) {
            trigger->TriggerAnimation();
        }
    }
    ++_clickCounts[index];
    // Equality makes the damage happen once, on the 10th press; later presses skip it.
    if (_clickCounts[index] == CLICKS_TO_DAMAGE) {
        if (Engine::SpriteRenderer* picture = button.picture.Get(); picture != nullptr && damagedTriangle) {
            picture->SetSprite(damagedTriangle);
            Kit::PlaySoundOnce(electricity);
            PlayHaptic(HapticPresetType::Warning);
        }
        if (Engine::SceneObject* damage = ChildOf(button.root.Get(), 2)) {
            damage->SetActive(true);
        }
    }
    // Bursting comes before Move so that the flag is set by the time CheckWin runs, and the code
    // goes on to move the piece with this same press.
    if (_clickCounts[index] >= _clicksToDisable) {
        Kit::PlaySoundOnce(poof);
        PlayHaptic(HapticPresetType::Failure);
        DisableButton(index);
    }
    const glm::ivec2 step = Offset(button.direction);
    Move(_ballX + step.x, _ballY + step.y);
}

// Does the whole switch itself, because RefreshButtonsState ignores the button from here on. It
// does not declare the win; that waits for the move that follows.
void Level237::DisableButton(size_t index) {
    _buttonDisabled[index] = true;
    const MoveButton& button = _buttons[index];
    if (Tools::Toucher* toucher = button.toucher.Get()) {
        toucher->isActive = false;
    }
    if (Engine::SpriteRenderer* picture = button.picture.Get()) {
        picture->GetSceneObject().SetActive(false);
    }
    if (Engine::SceneObject* disabled = button.disabledChild.Get()) {
        disabled->SetActive(true);
    }
}

void Level237::Move(int x, int y) {
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::SoftImpact);
    _ballX = x;
    _ballY = y;
    // Set before the refresh, so the refresh turns the touchers off for the length of the move.
    // The new position is already stored, so the colours match the box being moved to.
    _isMoving = true;
    RefreshButtonsState();
    if (_moveTween.IsActive()) {
        _moveTween.Kill();
    }
    Engine::SceneObject* piece = _piecesRoot.Get();
    // With no piece to animate there is no tween to end the move, so its closing steps run right
    // here; otherwise _isMoving would stay true and block the buttons.
    if (piece == nullptr) {
        _isMoving = false;
        RefreshButtonsState();
        CheckWin();
        return;
    }
    _moveTween = Engine::TransformTweens::Move(piece->GetTransform(), GetGridPosition(x, y), _moveDuration)
                     .SetEase(_moveEase)
                     .OnComplete([this] {
                         _isMoving = false;
                         RefreshButtonsState();
                         CheckWin();
                     });
}

// Runs at the end of a move and wins as soon as one button has burst. The _won flag keeps Win from
// being called twice, and the refresh after setting it turns off the remaining touchers.
void Level237::CheckWin() {
    if (_won) {
        return;
    }
    bool anyBurst = false;
    for (const bool burst : _buttonDisabled) {
        anyBurst = anyBurst || burst;
    }
    if (!anyBurst) {
        return;
    }
    _won = true;
    RefreshButtonsState();
    // Reaches the glow as the first child of the piece's first child; a missing level in between
    // just skips the animation.
    if (Engine::SceneObject* glow = ChildOf(ChildOf(_piecesRoot.Get(), 0), 0)) {
        if (AnimationTrigger* trigger = glow->GetComponent<AnimationTrigger>()) {
            trigger->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
