/*
 * Moves a ball over a grid and lets it push four boxes, which must end up on the four sides of a
 * centre piece. A click goes through PlanMove, which decides on cell numbers alone; the stored
 * cells change at once and tweens bring the objects after them. When the tweens end, the boxes are
 * recoloured and the win is checked. A box pushed onto the outer ring breaks instead, and the
 * whole field returns to its start. The busy, resetting and complete flags keep clicks out
 * meanwhile.
 */
#include "game/levels/201-300/Level299/Level299.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_DELAY = 2.0f;
// Compared with a squared distance, so colours count as the same up to about 0.00001 apart.
constexpr float SAME_COLOR_SQUARED = 1e-10f;
// Entry i belongs to box i of Boxes(): it is both the direction that box's toucher stands for and
// the side of the centre where the box has to end.
constexpr Level299::MoveDirection DIRECTIONS[] = {Level299::MoveDirection::Up, Level299::MoveDirection::Down,
                                                  Level299::MoveDirection::Left,
                                                  Level299::MoveDirection::Right};

// Text that cannot be read as a colour gives opaque white.
Engine::Color ParseColor(const std::string& hex) {
    return Engine::Mathf::ParseHtmlColor(hex).value_or(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

bool SameColor(const Engine::Color& a, const Engine::Color& b) {
    const glm::vec3 d{a.r - b.r, a.g - b.g, a.b - b.b};
    return glm::dot(d, d) + (a.a - b.a) * (a.a - b.a) <= SAME_COLOR_SQUARED;
}

bool IsShown(const Engine::SpriteRenderer& sprite) {
    return sprite.Enabled() && sprite.GetSceneObject().ActiveInHierarchy();
}

// Runs `then` once, on the `count`-th call.
std::function<void()> AfterAll(int count, std::function<void()> then) {
    auto left = std::make_shared<int>(count);
    return [left, then = std::move(then)] {
        if (--*left == 0 && then) {
            then();
        }
    };
}

}  // namespace

// Cells are numbered row by row from the top. On a 5 by 5 grid cell 9 is row 1, column 4: Down
// gives 14, while Right gives -1 and does not wrap round to cell 10. A cell outside the grid has
// no neighbours.
int Level299::Neighbor(int width, int height, int cell, MoveDirection direction) {
    if (cell < 0 || cell >= width * height) {
        return -1;
    }
    const int row = cell / width;
    const int column = cell % width;
    switch (direction) {
        case MoveDirection::Up:
            return row > 0 ? cell - width : -1;
        case MoveDirection::Down:
            return row < height - 1 ? cell + width : -1;
        case MoveDirection::Left:
            return column > 0 ? cell - 1 : -1;
        case MoveDirection::Right:
            return column < width - 1 ? cell + 1 : -1;
    }
    return -1;
}

bool Level299::IsOuterRing(int width, int height, int cell) {
    const int row = cell / width;
    const int column = cell % width;
    return row == 0 || row == height - 1 || column == 0 || column == width - 1;
}

// Works out a move without touching the scene. On a 5 by 5 grid with the centre at 12, a ball at 5
// going Right meets a box at 6 and pushes it to 7. A plan returned early keeps its default kind,
// which the caller treats as no move.
Level299::MovePlan Level299::PlanMove(int width, int height, int ballCell, int centerCell,
                                      const std::array<int, 4>& boxCells, MoveDirection direction) {
    MovePlan plan;
    const int target = Neighbor(width, height, ballCell, direction);
    // The centre piece is a wall for the ball, like the edge of the grid.
    if (target < 0 || target == centerCell) {
        return plan;
    }
    const auto box = std::find(boxCells.begin(), boxCells.end(), target);
    if (box == boxCells.end()) {
        plan.kind = MovePlan::Kind::BallOnly;
        plan.ballTarget = target;
        return plan;
    }
    const int boxTarget = Neighbor(width, height, target, direction);
    // Only one box can be pushed at a time: the cell behind it must be on the grid, not the
    // centre, and free of other boxes. The outer ring is allowed here; what happens there is
    // decided after the push.
    if (boxTarget < 0 || boxTarget == centerCell ||
        std::find(boxCells.begin(), boxCells.end(), boxTarget) != boxCells.end()) {
        return plan;
    }
    plan.kind = MovePlan::Kind::Push;
    plan.ballTarget = target;
    // The position in the array is the box's index in Boxes(), which is how the caller finds it
    // again.
    plan.pushedBox = static_cast<int>(box - boxCells.begin());
    plan.boxTarget = boxTarget;
    return plan;
}

void Level299::Start() {
    // The colours are read first, since the colouring further down needs them.
    _wrongPlaceColor = ParseColor(_wrongPlaceColorHex);
    _correctPlaceColor = ParseColor(_correctPlaceColorHex);
    _winColor = ParseColor(_winColorHex);
    if (const Engine::Transform* ball = _ball.Get()) {
        // The cell comes from the object's parent in the scene, so it must be read while that
        // parent is still the one the scene gave it.
        _ballStartCellIndex = _ballCurrentCellIndex = CellOf(ball);
        _ballStartLocalScale = ball->LocalScale();
    }
    if (const Engine::Transform* centre = _centerBox.Get()) {
        _centerCellIndex = CellOf(centre);
        _centerStartLocalScale = centre->LocalScale();
    }
    for (BoxItem* box : Boxes()) {
        const Engine::Transform* root = box->root.Get();
        if (root == nullptr) {
            continue;
        }
        box->startCellIndex = box->currentCellIndex = CellOf(root);
        box->startLocalScale = root->LocalScale();
        if (const Engine::SpriteRenderer* main = box->mainSpriteRenderer.Get()) {
            // Start colours are taken before ColorBoxes runs for the first time; afterwards the
            // sprite shows a place colour, not its own.
            box->mainStartColor = main->GetColor();
        }
        if (const Engine::SpriteRenderer* child = box->childSpriteRenderer.Get()) {
            box->childStartColor = child->GetColor();
        }
        if (const Engine::SceneObject* effect = box->breakingEffect.Get()) {
            box->breakEffectStartActive = effect->ActiveSelf();
        }
    }
    const std::array<BoxItem*, 4> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (Tools::Toucher* toucher = boxes[i]->toucher.Get()) {
            const MoveDirection direction = DIRECTIONS[i];
            // The toucher of box i always asks for direction i, wherever the box is now. The
            // subscription is handed to Keep so that it is held on to.
            Keep(toucher->onClick.Listen([this, direction] { OnDirectionClicked(direction); }));
        }
    }
    if (Engine::Transform* ball = _ball.Get()) {
        SnapIntoCell(*ball, _ballCurrentCellIndex, _ballStartLocalScale);
    }
    if (Engine::Transform* centre = _centerBox.Get()) {
        SnapIntoCell(*centre, _centerCellIndex, _centerStartLocalScale);
    }
    for (BoxItem* box : boxes) {
        if (Engine::Transform* root = box->root.Get()) {
            SnapIntoCell(*root, box->currentCellIndex, box->startLocalScale);
            // Puts the box into its starting look, the effect included, before the place colours
            // go on top.
            RestoreVisuals(*box);
        }
    }
    // Without a tween, so the boxes show the right colours from the first moment. The check after
    // it means that a layout already solved wins at once.
    ColorBoxes(false);
    CheckWin();
}

// Looks for the cell that is the object's direct parent. An object without a parent, or under
// something that is no cell, gets -1.
int Level299::CellOf(const Engine::Transform* object) const {
    const Engine::Transform* parent = object != nullptr ? object->Parent() : nullptr;
    for (size_t i = 0; parent != nullptr && i < _gridCells.size(); ++i) {
        if (_gridCells[i].Get() == parent) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Level299::PlaceOf(MoveDirection direction) const {
    return Neighbor(_gridWidth, _gridHeight, _centerCellIndex, direction);
}

void Level299::SnapIntoCell(Engine::Transform& object, int cell, const glm::vec3& localScale) const {
    if (cell < 0 || static_cast<size_t>(cell) >= _gridCells.size()) {
        return;
    }
    Engine::Transform* anchor = _gridCells[static_cast<size_t>(cell)].Get();
    if (anchor == nullptr) {
        return;
    }
    // The parent is set first, because the local values that follow are measured from it. The
    // scale is set again as well, since keeping the world pose while changing parents can alter
    // it.
    object.SetParent(anchor, true);
    object.SetLocalPosition(glm::vec3(0.0f));
    object.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.SetLocalScale(localScale);
}

// Glides the object to the cell in world space and makes it the cell's child only at the end. The
// completion runs even when the object or the cell is missing; callers that count several moves
// would otherwise wait for ever.
void Level299::MoveToCell(Engine::Transform* object, int cell, const glm::vec3& localScale, float duration,
                          std::function<void()> onComplete) {
    Engine::Transform* anchor = cell >= 0 && static_cast<size_t>(cell) < _gridCells.size()
                                    ? _gridCells[static_cast<size_t>(cell)].Get()
                                    : nullptr;
    if (object == nullptr || anchor == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The level and the object may be gone by the time the tween ends, so both are held as
    // references that can be found empty.
    const Engine::Ref<Level299> self(this);
    const Engine::Ref<Engine::Transform> moved(object);
    Engine::TransformTweens::Move(*object, anchor->Position(), duration)
        .SetEase(_ease)
        .OnComplete([self, moved, cell, localScale, onComplete] {
            Level299* level = self.Get();
            if (Engine::Transform* transform = moved.Get(); level != nullptr && transform != nullptr) {
                level->SnapIntoCell(*transform, cell, localScale);
            }
            // Runs even if the level is gone; the handlers passed in check for that themselves.
            if (onComplete) {
                onComplete();
            }
        });
}

void Level299::OnDirectionClicked(MoveDirection direction) {
    if (_isBusy || _isComplete || _isResetting) {
        return;
    }
    // Sound and tap answer the click before the move is planned, so a blocked move gives them too.
    Kit::PlaySoundOnce(switchOn);
    PlayHaptic(HapticPresetType::LightImpact);
    std::array<int, 4> cells{};
    const std::array<BoxItem*, 4> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        cells[i] = boxes[i]->currentCellIndex;
    }
    const MovePlan plan =
        PlanMove(_gridWidth, _gridHeight, _ballCurrentCellIndex, _centerCellIndex, cells, direction);
    const Engine::Ref<Level299> self(this);
    if (plan.kind == MovePlan::Kind::BallOnly) {
        // Set before the move starts, because MoveToCell may call back at once, and OnMoveEnded
        // clears the flag. Setting it afterwards would leave the level locked.
        _isBusy = true;
        _ballCurrentCellIndex = plan.ballTarget;
        MoveToCell(_ball.Get(), plan.ballTarget, _ballStartLocalScale, _moveDuration, [self] {
            if (Level299* level = self.Get()) {
                level->OnMoveEnded();
            }
        });
        return;
    }
    // Blocked: the busy flag has not been set yet, so the next click is accepted straight away.
    if (plan.kind != MovePlan::Kind::Push) {
        return;
    }
    _isBusy = true;
    BoxItem& box = *boxes[static_cast<size_t>(plan.pushedBox)];
    // Both cells change together before any tween runs, so the stored state never has the ball and
    // the box on one cell.
    _ballCurrentCellIndex = plan.ballTarget;
    box.currentCellIndex = plan.boxTarget;
    if (AnimationTrigger* trigger = box.animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    const int pushed = plan.pushedBox;
    // Ball and box move in separate tweens; the push counts as over once both have reported, in
    // whichever order.
    const std::function<void()> bothEnded = AfterAll(2, [self, pushed] {
        if (Level299* level = self.Get()) {
            level->OnPushEnded(pushed);
        }
    });
    MoveToCell(_ball.Get(), plan.ballTarget, _ballStartLocalScale, _moveDuration, bothEnded);
    MoveToCell(box.root.Get(), plan.boxTarget, box.startLocalScale, _moveDuration, bothEnded);
    Kit::PlaySoundOnce(plasticDrag);
}

// The colours are refreshed on a plain ball move too, although no box has changed its cell.
void Level299::OnMoveEnded() {
    _isBusy = false;
    ColorBoxes(true);
    CheckWin();
}

void Level299::OnPushEnded(int pushedBox) {
    _isBusy = false;
    ColorBoxes(true);
    // The box is looked up again by index, since the callback carries only the number.
    BoxItem& box = *Boxes()[static_cast<size_t>(pushedBox)];
    // The break comes before the win check and replaces it, so a push that ends on the ring goes
    // to the reset.
    if (IsOuterRing(_gridWidth, _gridHeight, box.currentCellIndex)) {
        BreakAndReset(box);
        return;
    }
    CheckWin();
}

void Level299::BreakAndReset(BoxItem& box) {
    // OnPushEnded has just cleared the busy flag. Both flags now stay set until the ball and the
    // boxes are back.
    _isBusy = true;
    _isResetting = true;
    // Only the sprites are switched off, not the object, so the box can still be moved back to its
    // start while it is out of sight.
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : {box.mainSpriteRenderer, box.childSpriteRenderer}) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->SetEnabled(false);
        }
    }
    if (Engine::SceneObject* effect = box.breakingEffect.Get()) {
        effect->SetActive(true);
    }
    Kit::PlaySoundOnce(breakCrack);
    PlayHaptic(HapticPresetType::Failure);
    const Engine::Ref<Level299> self(this);
    Engine::Tweens::DelayedCall(
        _breakDelay,
        [self] {
            Level299* level = self.Get();
            if (level == nullptr) {
                return;
            }
            // Five moves are waited for: the ball and four boxes. A missing object still reports,
            // so the count is always reached.
            const std::function<void()> allBack = AfterAll(5, [self] {
                Level299* level = self.Get();
                if (level == nullptr) {
                    return;
                }
                // The looks come back first: ColorBox skips a sprite that is switched off, so the
                // broken box would otherwise miss its colour. The flags are cleared last, when the
                // field is ready for clicks.
                for (BoxItem* item : level->Boxes()) {
                    level->RestoreVisuals(*item);
                }
                level->ColorBoxes(true);
                level->_isBusy = false;
                level->_isResetting = false;
            });
            // The stored cells go back to the start before the moves begin, so the colouring at
            // the end sees the starting layout.
            level->_ballCurrentCellIndex = level->_ballStartCellIndex;
            for (BoxItem* item : level->Boxes()) {
                item->currentCellIndex = item->startCellIndex;
            }
            level->MoveToCell(level->_ball.Get(), level->_ballStartCellIndex, level->_ballStartLocalScale,
                              level->_resetDuration, allBack);
            for (BoxItem* item : level->Boxes()) {
                level->MoveToCell(item->root.Get(), item->startCellIndex, item->startLocalScale,
                                  level->_resetDuration, allBack);
            }
            Kit::PlaySoundOnce(level->morph);
            PlayHaptic(HapticPresetType::SoftImpact);
        },
        true)
        .SetTarget(*this);
}

// Undoes a break and any colouring: sprites on, start colours back, and the effect in the state
// the scene gave it. It is harmless for a box that never broke, so the reset runs it on all of
// them.
void Level299::RestoreVisuals(BoxItem& box) const {
    if (Engine::SpriteRenderer* main = box.mainSpriteRenderer.Get()) {
        main->SetEnabled(true);
        main->SetColor(box.mainStartColor);
    }
    if (Engine::SpriteRenderer* child = box.childSpriteRenderer.Get()) {
        child->SetEnabled(true);
        child->SetColor(box.childStartColor);
    }
    if (Engine::SceneObject* effect = box.breakingEffect.Get()) {
        effect->SetActive(box.breakEffectStartActive);
    }
}

void Level299::ColorBoxes(bool tween) {
    const std::array<BoxItem*, 4> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A box counts only on its own side of the centre; on another box's side it keeps the
        // wrong-place colour.
        const bool inPlace = boxes[i]->currentCellIndex == PlaceOf(DIRECTIONS[i]);
        const Engine::Color& target = inPlace ? _correctPlaceColor : _wrongPlaceColor;
        ColorBox(i, target, tween, nullptr);
        // Runs for each box in place on every pass, not only when it arrives, so a box that stays
        // in place sounds again after the next move.
        if (SameColor(target, _correctPlaceColor)) {
            Kit::PlaySoundOnce(flute);
            PlayHaptic(HapticPresetType::Success);
        }
    }
}

// Colours one box's main sprite, at once or over time, and reports when done. A hidden or missing
// sprite reports immediately, which keeps the win from waiting for it.
void Level299::ColorBox(size_t index, const Engine::Color& target, bool tween,
                        std::function<void()> onComplete) {
    Engine::SpriteRenderer* sprite = Boxes()[index]->mainSpriteRenderer.Get();
    if (sprite == nullptr || !IsShown(*sprite)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Two tweens on one sprite would fight over its colour. The stopped one loses its completion
    // call; that costs nothing, as only the win passes one, and no recolouring follows a win.
    if (_colorTweens[index].IsActive()) {
        _colorTweens[index].Kill();
    }
    // Only red, green and blue change: a box keeps its own alpha.
    const Engine::Color from = sprite->GetColor();
    const Engine::Color to{target.r, target.g, target.b, from.a};
    if (!tween) {
        sprite->SetColor(to);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const Engine::Ref<Engine::SpriteRenderer> ref(sprite);
    _colorTweens[index] =
        Engine::Tweens::Float(
            0.0f, 1.0f, _colorDuration,
            [ref, from, to](float progress) {
                Engine::SpriteRenderer* renderer = ref.Get();
                if (renderer == nullptr) {
                    return;
                }
                const float t = std::clamp(progress, 0.0f, 1.0f);
                // Halfway, with t at 0.5, a red of 0.2 on its way to 0.8 stands at 0.5.
                renderer->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                    from.b + (to.b - from.b) * t, from.a});
            })
            .SetEase(Engine::Ease::OutQuad)
            .SetTarget(*sprite)
            .OnComplete([ref, to, onComplete] {
                if (Engine::SpriteRenderer* renderer = ref.Get()) {
                    // Sets the exact target, so the final colour does not depend on the last step
                    // of the tween.
                    renderer->SetColor(to);
                }
                if (onComplete) {
                    onComplete();
                }
            });
}

// Wins when all four boxes are on their own sides; one box elsewhere ends the check. It runs after
// each move and at the start.
void Level299::CheckWin() {
    if (_isComplete) {
        return;
    }
    const std::array<BoxItem*, 4> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->currentCellIndex != PlaceOf(DIRECTIONS[i])) {
            return;
        }
    }
    // Set before the effects start, so clicks and further checks are refused while the colours are
    // still changing.
    _isComplete = true;
    for (BoxItem* box : boxes) {
        if (AnimationTrigger* trigger = box->animationTrigger.Get()) {
            if (Engine::SpriteRenderer* sprite =
                    trigger->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
                // The animated sprite takes the correct-place colour but keeps its alpha, so one
                // that is still transparent does not appear before its animation runs.
                const Engine::Color current = sprite->GetColor();
                sprite->SetColor(
                    {_correctPlaceColor.r, _correctPlaceColor.g, _correctPlaceColor.b, current.a});
            }
            trigger->TriggerAnimation();
        }
    }
    const Engine::Ref<Level299> self(this);
    // The win waits for all four colour changes; its own delay counts from the last of them.
    const std::function<void()> allGreen = AfterAll(static_cast<int>(boxes.size()), [self] {
        if (Level299* level = self.Get()) {
            level->Win(0.0f, WIN_DELAY);
        }
    });
    for (size_t i = 0; i < boxes.size(); ++i) {
        // This replaces the place-colour tweens that ColorBoxes may have started just before the
        // check.
        ColorBox(i, _winColor, true, allGreen);
    }
}

}  // namespace Plumwick::Levels
