/*
 * Runs level 187: a ball that is let go is sent to the nearest cell, back to its own cell, or into
 * a swap with the ball already there. The scene's hierarchy is the record of the arrangement,
 * since ReadGrid takes each cell's first child, while CurrentCell only remembers where a ball
 * belongs for the next drag. Balls are reparented before their tween starts, and the win check
 * follows when they arrive. The rules themselves are static functions of a Grid, so they can be
 * judged without a scene.
 */
#include "game/levels/101-200/Level187/Level187.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// How far the drop area reaches past the outermost cell centres, and in front of and behind them.
constexpr float BOUNDS_MARGIN = 1.2f;
// Used as a half size, so the box reaches 5 units to each side in depth.
constexpr float BOUNDS_DEPTH = 5.0f;

using BallType = Level187::BallType;
using Grid = Level187::Grid;

// True when some ball of `type` has a neighbour that `breaks` the rule.
template <class Breaks>
bool AnyBallOf(const Grid& grid, BallType type, Breaks breaks) {
    for (int cell = 0; cell < Level187::CELL_COUNT; ++cell) {
        if (grid[static_cast<size_t>(cell)] == type && breaks(Level187::GetNeighbours(cell))) {
            return true;
        }
    }
    return false;
}

// Without a `type` any ball counts; with one, only a ball of that type. Empty cells never count.
bool AnyHolds(const Grid& grid, const std::vector<int>& cells, std::optional<BallType> type) {
    return std::any_of(cells.begin(), cells.end(), [&](int cell) {
        const std::optional<BallType>& held = grid[static_cast<size_t>(cell)];
        return held.has_value() && (!type.has_value() || held == type);
    });
}

}  // namespace

bool Level187::Box::Contains(const glm::vec3& point) const {
    const glm::vec3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

// The column test keeps a row's end from wrapping into the next row: cell 4 yields 3, 8 and 9, not
// 5.
std::vector<int> Level187::GetNeighbours(int index) {
    const int row = index / SIZE;
    const int column = index % SIZE;
    std::vector<int> neighbours;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = column + dc;
            if ((dr == 0 && dc == 0) || r < 0 || r >= SIZE || c < 0 || c >= SIZE) {
                continue;
            }
            neighbours.push_back(r * SIZE + c);
        }
    }
    return neighbours;
}

// A second red counts as a neighbour as well. A grid without red passes.
bool Level187::Rule_NoNearRed(const Grid& grid) {
    return !AnyBallOf(grid, BallType::Red,
                      [&](const std::vector<int>& around) { return AnyHolds(grid, around, std::nullopt); });
}

// Each yellow needs just one yellow beside it, so pairs may lie apart. A single yellow on the grid
// always fails.
bool Level187::Rule_YellowNeedsYellow(const Grid& grid) {
    return !AnyBallOf(grid, BallType::Yellow, [&](const std::vector<int>& around) {
        return !AnyHolds(grid, around, BallType::Yellow);
    });
}

// Checking from the blue side is enough, because being neighbours is mutual.
bool Level187::Rule_BlueNoPurple(const Grid& grid) {
    return !AnyBallOf(grid, BallType::Blue, [&](const std::vector<int>& around) {
        return AnyHolds(grid, around, BallType::Purple);
    });
}

bool Level187::RulesHold(const Grid& grid) {
    return Rule_NoNearRed(grid) && Rule_YellowNeedsYellow(grid) && Rule_BlueNoPurple(grid);
}

Level187::Grid Level187::ReadGrid() const {
    Grid grid{};
    for (size_t cell = 0; cell < _cells.size() && cell < grid.size(); ++cell) {
        const Engine::SceneObject* object = _cells[cell].Get();
        if (object == nullptr || object->GetTransform().ChildCount() == 0) {
            continue;
        }
        const Engine::SceneObject* first = &object->GetTransform().GetChild(0).GetSceneObject();
        const auto ball = std::find_if(_balls.begin(), _balls.end(),
                                       [first](const BallItem& item) { return item.Ball.Get() == first; });
        // A first child that isn't listed in _balls leaves the cell empty in the result.
        if (ball != _balls.end()) {
            grid[cell] = ball->Type;
        }
    }
    return grid;
}

// Takes each ball's home from its parent in the scene, so balls must already sit under their cells
// when this runs.
void Level187::Start() {
    BuildGridBounds();
    for (int i = 0; i < static_cast<int>(_balls.size()); ++i) {
        BallItem& ball = _balls[static_cast<size_t>(i)];
        Engine::SceneObject* object = ball.Ball.Get();
        if (object == nullptr) {
            continue;
        }
        Engine::Transform* parent = object->GetTransform().Parent();
        ball.CurrentCell = parent != nullptr ? &parent->GetSceneObject() : nullptr;
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            // Clears earlier listeners, so one release leads to one call of OnDragEnded.
            dragger->onDragEnded.RemoveAllListeners();
            // Captures the index, not a reference to the item, which would dangle if _balls were
            // reallocated.
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        }
    }
    // An arrangement that already meets the rules wins without a move.
    CheckWin();
}

void Level187::BuildGridBounds() {
    glm::vec3 lowest(std::numeric_limits<float>::infinity());
    glm::vec3 highest(-std::numeric_limits<float>::infinity());
    bool any = false;
    for (const Engine::Ref<Engine::SceneObject>& cell : _cells) {
        if (const Engine::SceneObject* object = cell.Get()) {
            const glm::vec3 at = object->GetTransform().Position();
            lowest = glm::min(lowest, at);
            highest = glm::max(highest, at);
            any = true;
        }
    }
    // With no cells the infinite start values would give a centre that is not a number, so the box
    // is reset to zero size.
    if (!any) {
        _gridBounds = Box{};
        return;
    }
    _gridBounds.center = (lowest + highest) * 0.5f;
    // The margin is shared by both sides: centres from -2.1 to 2.1 give (4.2 + 1.2) / 2 = 2.7,
    // which is 0.6 past the outermost centre. The positions are read once, so cells moved later
    // don't move the box.
    _gridBounds.extents = {(highest.x - lowest.x + BOUNDS_MARGIN) * 0.5f,
                           (highest.y - lowest.y + BOUNDS_MARGIN) * 0.5f, BOUNDS_DEPTH};
}

void Level187::OnDragEnded(int index) {
    BallItem& ball = _balls[static_cast<size_t>(index)];
    Engine::SceneObject* object = ball.Ball.Get();
    Engine::SceneObject* home = ball.CurrentCell.Get();
    if (object == nullptr) {
        return;
    }
    const glm::vec3 dropped = object->GetTransform().Position();
    // Outside the box no cell is looked for, even if one lies within the snap radius.
    const int nearest = _gridBounds.Contains(dropped) ? GetNearestCell(dropped) : -1;
    Engine::SceneObject* target = nearest >= 0 ? _cells[static_cast<size_t>(nearest)].Get() : nullptr;
    // No cell in reach, or the ball's own cell: it glides home. The own cell must be ruled out
    // here, or its child count below would make the ball swap with itself.
    if (target == nullptr || target == home) {
        if (home != nullptr) {
            SnapToCell(index, *home);
        }
        return;
    }
    if (target->GetTransform().ChildCount() > 0) {
        SwapBalls(index, target->GetTransform().GetChild(0).GetSceneObject());
        return;
    }
    MoveToCell(index, *target);
}

int Level187::GetNearestCell(const glm::vec3& point) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t cell = 0; cell < _cells.size(); ++cell) {
        const Engine::SceneObject* object = _cells[cell].Get();
        if (object == nullptr) {
            continue;
        }
        const float distance = glm::distance(point, object->GetTransform().Position());
        // A strict comparison, so of two equally near cells the lower index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(cell);
        }
    }
    // With no cells the distance is still infinite, which also ends in -1.
    return bestDistance <= _snapRadius ? best : -1;
}

void Level187::SnapToCell(int index, Engine::SceneObject& cell) {
    Engine::SceneObject* object = _balls[static_cast<size_t>(index)].Ball.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    // Reparenting first means ReadGrid sees the new place even while the ball is still gliding.
    transform.SetParent(&cell.GetTransform(), true);
    Engine::TransformTweens::Move(transform, cell.GetTransform().Position(), _snapDuration)
        .SetEase(_ease)
        .OnComplete([this, index] {
            TriggerPlacedAnim(index);
            CheckWin();
        });
}

void Level187::MoveToCell(int index, Engine::SceneObject& cell) {
    // Recorded before the glide, so a new drag begun during it already has the new cell as home.
    _balls[static_cast<size_t>(index)].CurrentCell = &cell;
    SnapToCell(index, cell);
}

void Level187::SwapBalls(int index, Engine::SceneObject& otherBall) {
    const auto other = std::find_if(_balls.begin(), _balls.end(), [&otherBall](const BallItem& item) {
        return item.Ball.Get() == &otherBall;
    });
    if (other == _balls.end()) {
        return;
    }
    const int otherIndex = static_cast<int>(other - _balls.begin());
    BallItem& a = _balls[static_cast<size_t>(index)];
    BallItem& b = *other;
    // With the homes exchanged, the loop below just sends each ball to its own CurrentCell. A ball
    // from cell 6 dropped on cell 7 gets 7, and the other gets 6.
    std::swap(a.CurrentCell, b.CurrentCell);
    // Both arrive before the win check, once for the swap.
    auto arrived = std::make_shared<int>(0);
    for (const int moved : {index, otherIndex}) {
        const BallItem& ball = _balls[static_cast<size_t>(moved)];
        Engine::SceneObject* object = ball.Ball.Get();
        Engine::SceneObject* cell = ball.CurrentCell.Get();
        if (object == nullptr || cell == nullptr) {
            continue;
        }
        Engine::Transform& transform = object->GetTransform();
        // After the first pass one cell holds both balls; the second pass empties it again, so
        // nothing should read the grid in between.
        transform.SetParent(&cell->GetTransform(), true);
        Engine::TransformTweens::Move(transform, cell->GetTransform().Position(), _snapDuration)
            .SetEase(_ease)
            .OnComplete([this, arrived, index, otherIndex] {
                // The counter is shared by both callbacks and outlives this function. The first
                // arrival makes it 1 and does nothing; the second makes it 2 and goes on.
                if (++*arrived > 1) {
                    TriggerPlacedAnim(index);
                    TriggerPlacedAnim(otherIndex);
                    CheckWin();
                }
            });
    }
    Kit::PlaySoundOnce(whooshShort);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level187::TriggerPlacedAnim(int index) {
    Engine::SceneObject* object = _balls[static_cast<size_t>(index)].Ball.Get();
    if (object == nullptr) {
        return;
    }
    if (AnimationTrigger* animation = object->GetComponentInChildren<AnimationTrigger>(true)) {
        animation->TriggerAnimation();
    }
}

void Level187::TriggerAllBallAnims() {
    for (int i = 0; i < static_cast<int>(_balls.size()); ++i) {
        TriggerPlacedAnim(i);
    }
}

// Reads the whole grid anew, so it doesn't matter which ball moved last.
void Level187::CheckWin() {
    if (!RulesHold(ReadGrid())) {
        return;
    }
    TriggerAllBallAnims();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
