/*
 * Lets the player walk a ball from a start cell to a target cell with four direction buttons.
 * Start turns the listed cells into a lookup map, puts the ball on the start cell and hooks up the
 * buttons. A press goes through Move, which asks the static Step what lies one cell away and then
 * ignores the press, fails, or slides the ball. The flags for moving, failing and completed decide
 * which presses count, and PlaceAtStart clears them together. Arriving at the target leads to
 * HandleWin, after which presses change nothing.
 */
#include "game/levels/001-100/Level68/Level68.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float BALL_PULSE_AGAIN_SECONDS = 1.0f;
constexpr float WIN_SECONDS = 1.5f;

// std::map needs an ordering, which glm::ivec2 lacks and a pair has, so positions become pairs for
// the grid's keys.
std::pair<int, int> KeyOf(glm::ivec2 position) {
    return {position.x, position.y};
}

void SetToucherActive(const Engine::Ref<Tools::Toucher>& toucher, bool active) {
    if (Tools::Toucher* button = toucher.Get()) {
        button->isActive = active;
    }
}

}  // namespace

Level68::GridMap Level68::BuildGridMap(const std::vector<const Level68_GridCell*>& cells) {
    GridMap grid;
    for (const Level68_GridCell* cell : cells) {
        if (cell == nullptr) {
            continue;
        }
        // emplace leaves an existing entry alone and reports false, so a later cell at a taken
        // position is logged instead of stored.
        if (!grid.cells.emplace(KeyOf(cell->Position), cell).second) {
            Engine::Log::Warning("Aynı Position’a sahip iki hücre var: (" + std::to_string(cell->Position.x) +
                                 ", " + std::to_string(cell->Position.y) + ")");
        }
        if (cell->IsStart()) {
            grid.start = cell;
        }
        if (cell->IsTarget()) {
            grid.target = cell;
        }
    }
    return grid;
}

glm::ivec2 Level68::StepOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
    }
    return {0, 0};
}

std::pair<const Level68_GridCell*, Level68::StepOutcome> Level68::Step(const GridMap& grid, glm::ivec2 from,
                                                                       MoveDirection direction) {
    // From (1, 0), Up adds (0, 1) and looks up (1, 1). A position with no cell counts as off the
    // grid, so the grid may have holes or any outline.
    const auto found = grid.cells.find(KeyOf(from + StepOf(direction)));
    if (found == grid.cells.end()) {
        return {nullptr, StepOutcome::OffGrid};
    }
    const Level68_GridCell* cell = found->second;
    if (!cell->IsWalkable()) {
        return {cell, StepOutcome::Wall};
    }
    // Walkability was tested first, so a target that is not walkable counts as a wall. The target
    // is matched by pointer, so another cell flagged as target is plain floor.
    return {cell, cell == grid.target ? StepOutcome::Target : StepOutcome::Walk};
}

void Level68::Start() {
    std::vector<const Level68_GridCell*> cells;
    for (const Engine::Ref<Level68_GridCell>& cell : gridCells) {
        cells.push_back(cell.Get());
    }
    _gridMap = BuildGridMap(cells);
    _startCell = _gridMap.start;
    _targetCell = _gridMap.target;
    if (_startCell == nullptr) {
        Engine::Log::Error("Start hücresi bulunamadı!");
    }
    if (_targetCell == nullptr) {
        Engine::Log::Error("Target hücresi bulunamadı!");
    }
    PlaceAtStart();
    const std::pair<Engine::Ref<Tools::Toucher>*, MoveDirection> directions[] = {
        {&upToucher, MoveDirection::Up},
        {&downToucher, MoveDirection::Down},
        {&leftToucher, MoveDirection::Left},
        {&rightToucher, MoveDirection::Right}};
    for (const auto& [toucher, direction] : directions) {
        if (Tools::Toucher* button = toucher->Get()) {
            // Clearing first leaves one handler per button, so a press is one step.
            button->onClick.RemoveAllListeners();
            button->onClick.Subscribe([this, direction = direction] { Move(direction); });
        }
    }
    if (Tools::Toucher* reset = resetToucher.Get()) {
        reset->onClick.RemoveAllListeners();
        reset->onClick.Subscribe([this] {
            // Reset works in the middle of a step or a failure, but not once the level is won.
            if (!_isCompleted) {
                PlaceAtStart();
            }
        });
    }
    if (Tools::AutoColorTween* color = ballColorTween.Get()) {
        color->ChangeInitialColor(ballIdleColor, true);
    }
}

void Level68::OnDestroy() {
    RemoveListeners();
}

// The button handlers capture this, so they must be gone before the level is.
void Level68::RemoveListeners() {
    for (Engine::Ref<Tools::Toucher>* toucher :
         {&upToucher, &downToucher, &leftToucher, &rightToucher, &resetToucher}) {
        if (Tools::Toucher* button = toucher->Get()) {
            button->onClick.RemoveAllListeners();
        }
    }
}

void Level68::SetDirectionButtonsActive(bool active) {
    SetToucherActive(upToucher, active);
    SetToucherActive(downToucher, active);
    SetToucherActive(leftToucher, active);
    SetToucherActive(rightToucher, active);
}

void Level68::PlayBallAnimations() {
    for (const Engine::Ref<AnimationTrigger>& pulse : ballAnimationTriggers) {
        if (AnimationTrigger* trigger = pulse.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

// Called by Start, the reset button and the delayed call after a failure, so it has to cope with a
// ball in mid-step or one waiting to be put back.
void Level68::PlaceAtStart() {
    Engine::Transform* ball = ballRoot.Get();
    if (_startCell == nullptr || ball == nullptr) {
        return;
    }
    _currentCell = _startCell;
    // The move tween must die before the position is set, or it would pull the ball onward and its
    // completion would make the next cell current.
    Engine::Tweens::Kill(*ball);
    ball->SetPosition(_startCell->GetTransform().Position());
    _hasMovedOnce = false;
    // A killed step does not run its completion, which is what normally clears this flag.
    _isMoving = false;
    _isCompleted = false;
    _isFailing = false;
    // Drops the pending put-back when reset is pressed during a failure; otherwise it would send
    // the ball back again after new moves.
    _failResetTween.Kill();
    if (Engine::SpriteRenderer* sprite = ballSprite.Get()) {
        sprite->SetEnabled(true);
    }
    if (Tools::AutoColorTween* color = ballColorTween.Get()) {
        color->ChangeInitialColor(ballIdleColor, true);
    }
    SetDirectionButtonsActive(true);
    SetToucherActive(resetToucher, true);
    PlayBallAnimations();
}

void Level68::Move(MoveDirection direction) {
    // One step at a time: _currentCell changes at the end of a step, so a press in between would
    // be measured from the old cell.
    if (_isMoving || _isCompleted || _isFailing || _currentCell == nullptr) {
        return;
    }
    const auto [cell, outcome] = Step(_gridMap, _currentCell->Position, direction);
    if (outcome == StepOutcome::OffGrid) {
        return;
    }
    if (outcome == StepOutcome::Wall) {
        Fail();
        return;
    }
    Engine::Transform* ball = ballRoot.Get();
    if (ball == nullptr) {
        return;
    }
    PlaySound(moveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Presses off the grid or into a wall have returned by now, so the ball hides at its first
    // real step.
    if (!_hasMovedOnce) {
        _hasMovedOnce = true;
        if (Engine::SpriteRenderer* sprite = ballSprite.Get()) {
            sprite->SetEnabled(false);
        }
    }
    _isMoving = true;
    Engine::Tweens::Kill(*ball);
    // A plain copy for the completion lambda, as C++17 does not let it capture a structured
    // binding.
    const Level68_GridCell* next = cell;
    Engine::TransformTweens::Move(*ball, next->GetTransform().Position(), moveDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, next] {
            _currentCell = next;
            _isMoving = false;
            if (_currentCell == _targetCell && !_isCompleted) {
                HandleWin();
            }
        });
}

void Level68::Fail() {
    _isFailing = true;
    SetDirectionButtonsActive(false);
    if (AnimationTrigger* hit = ballHitAnimationTrigger.Get()) {
        hit->TriggerAnimation();
    }
    _failResetTween.Kill();
    // Kept in a member so that PlaceAtStart can cancel it: reset stays active here, and a press
    // 0.3 s into the 0.8 s delay puts the ball back at once.
    _failResetTween =
        Engine::Tweens::DelayedCall(failResetDelay, [this] { PlaceAtStart(); }).SetTarget(*this);
    PlaySound(hitSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level68::HandleWin() {
    _isCompleted = true;
    _isFailing = false;
    SetDirectionButtonsActive(false);
    SetToucherActive(resetToucher, false);
    if (Engine::SpriteRenderer* sprite = ballSprite.Get()) {
        sprite->SetEnabled(true);
    }
    PlayBallAnimations();
    for (const Engine::Ref<Level68_GridCell>& cell : gridCells) {
        if (cell.Get() == nullptr) {
            continue;
        }
        for (Tools::AutoColorTween* tween : {cell->GridFillColorTween(), cell->GridFrameColorTween()}) {
            if (tween != nullptr) {
                tween->PlayColorTween(0.0f, true);
            }
        }
    }
    for (const Engine::Ref<Tools::AutoColorTween>& button : buttonColorTweens) {
        if (Tools::AutoColorTween* tween = button.Get()) {
            tween->PlayColorTween(0.0f, true);
        }
    }
    Engine::Tweens::DelayedCall(BALL_PULSE_AGAIN_SECONDS, [this] { PlayBallAnimations(); }).SetTarget(*this);
    Win(winAnimDelay, WIN_SECONDS);
}

void Level68::PlaySound(const std::string& group) {
    Kit::PlaySoundInPlaceOf(cachedPlaySound, group);
}

}  // namespace Plumwick::Levels
