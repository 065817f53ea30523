/*
 * Turns a press and release into one swipe, asks each circle to slide, and takes no further input
 * until all of them have reported back. _isMoving is the lock: Swipe raises it, the last
 * OnCircleCompleted lowers it, and WinSequence raises it again. Each Move ends in that callback,
 * where AllPlaced decides whether the level is won. CirclePlaced is a second way to the same win,
 * and both ways check IsOver first.
 */
#include "game/levels/001-100/Level57/Level57.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/001-100/Level57/Level57_CirclePosition.h"
#include "game/levels/001-100/Level57/Level57_MovingCircles.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/ScalePulse.h"

namespace Plumwick::Levels {
namespace {

constexpr float FADE_IN_SECONDS = 1.0f;
constexpr float ROW_WAIT_SECONDS = 0.3f;
constexpr float EXTRA_WALL_SECONDS = 1.0f;
constexpr float WIN_PULSE_DELAY = 0.3f;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 0.3f;

}  // namespace

// Length is tested before direction. A delta of (15, 15) is about 21.2 long and passes; 15 is not
// greater than 15, so it falls to the vertical test and gives Up. Positive y means Up here because
// screen y grows upward, while the same move is a step of -1 in grid y.
std::optional<Level57::MoveDirection> Level57::SwipeOf(glm::vec2 delta) {
    if (glm::length(delta) < MIN_SWIPE_PIXELS) {
        return std::nullopt;
    }
    if (std::fabs(delta.x) > std::fabs(delta.y)) {
        return delta.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return delta.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// The scene lists the circles column by column, so an index is column * 3 + row of the start
// block. The side facing the swipe goes first, so that a circle ahead can leave its cell before
// the one behind looks for room: the bottom row 2, 5, 8 for Down, the rightmost column 6, 7, 8 for
// Right.
const std::vector<int>& Level57::MoveOrder(MoveDirection direction) {
    static const std::vector<int> up = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    static const std::vector<int> down = {2, 5, 8, 1, 4, 7, 0, 3, 6};
    static const std::vector<int> left = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    static const std::vector<int> right = {6, 7, 8, 3, 4, 5, 0, 1, 2};
    switch (direction) {
        case MoveDirection::Up:
            return up;
        case MoveDirection::Down:
            return down;
        case MoveDirection::Left:
            return left;
        case MoveDirection::Right:
            return right;
    }
    return left;
}

bool Level57::BringsExtraWall(MoveDirection direction, int circlesInLowerPart) {
    return direction == MoveDirection::Down && circlesInLowerPart == EXTRA_WALL_LOWER_CIRCLES;
}

// Only cells listed in CirclePositions are seen, so a wall has to be a listed position; a gap in
// the grid would be passed over. From (2, 2) going Down on the starting board, (2, 3) to (2, 7)
// are all available and the result is (2, 7).
Level57_CirclePosition* Level57::AvailablePosition(MoveDirection direction, int x, int y) const {
    const glm::ivec2 step = direction == MoveDirection::Up     ? glm::ivec2(0, -1)
                            : direction == MoveDirection::Down ? glm::ivec2(0, 1)
                            : direction == MoveDirection::Left ? glm::ivec2(-1, 0)
                                                               : glm::ivec2(1, 0);
    // The positions on the line beyond the cell, nearest first.
    std::vector<Level57_CirclePosition*> line;
    for (const Engine::Ref<Level57_CirclePosition>& ref : CirclePositions) {
        Level57_CirclePosition* position = ref.Get();
        if (position == nullptr) {
            continue;
        }
        const glm::ivec2 offset = position->Position - glm::ivec2(x, y);
        // Dot product with the unit step: positive ahead, zero for the cell itself, negative
        // behind. From (2, 2) going Down, cell (2, 5) has offset (0, 3) and distance 3.
        const int distance = offset.x * step.x + offset.y * step.y;
        const bool onLine = step.x != 0 ? offset.y == 0 : offset.x == 0;
        if (onLine && distance > 0) {
            line.push_back(position);
        }
    }
    // On the line one component is zero, so the absolute sum is the distance. Sorting makes the
    // result independent of the order of CirclePositions.
    std::sort(line.begin(), line.end(),
              [&](const Level57_CirclePosition* a, const Level57_CirclePosition* b) {
                  const glm::ivec2 da = a->Position - glm::ivec2(x, y);
                  const glm::ivec2 db = b->Position - glm::ivec2(x, y);
                  return std::abs(da.x + da.y) < std::abs(db.x + db.y);
              });
    Level57_CirclePosition* destination = nullptr;
    for (Level57_CirclePosition* position : line) {
        // Stopping at the first blocked cell keeps a circle from jumping to free cells behind it.
        if (!position->IsAvailable()) {
            break;
        }
        destination = position;
    }
    return destination;
}

Level57_CirclePosition* Level57::GetUpperAvailablePosition(int currentPositionX, int currentPositionY) const {
    return AvailablePosition(MoveDirection::Up, currentPositionX, currentPositionY);
}

Level57_CirclePosition* Level57::GetLowerAvailablePosition(int currentPositionX, int currentPositionY) const {
    return AvailablePosition(MoveDirection::Down, currentPositionX, currentPositionY);
}

Level57_CirclePosition* Level57::GetLeftMostAvailablePosition(int currentPositionX,
                                                              int currentPositionY) const {
    return AvailablePosition(MoveDirection::Left, currentPositionX, currentPositionY);
}

Level57_CirclePosition* Level57::GetRightMostAvailablePosition(int currentPositionX,
                                                               int currentPositionY) const {
    return AvailablePosition(MoveDirection::Right, currentPositionX, currentPositionY);
}

void Level57::Start() {
    for (const Engine::Ref<Level57_MovingCircles>& ref : MovingCircles) {
        if (Level57_MovingCircles* circle = ref.Get()) {
            circle->Initialize(*this);
        }
    }
    StartCoroutine(IntroRoutine());
}

Engine::Routine Level57::IntroRoutine() {
    Engine::Audio::PlaySound(startSequenceSFX);
    for (size_t i = 0; i < MovingCircles.size(); ++i) {
        Level57_MovingCircles* circle = MovingCircles[i].Get();
        if (Engine::SpriteRenderer* sprite = circle != nullptr ? circle->SpriteRenderer.Get() : nullptr) {
            // The fade ends a second later, so the callback keeps a Ref and checks it then instead
            // of holding the raw pointer.
            const Engine::Ref<Level57_MovingCircles> shown = MovingCircles[i];
            Engine::RendererTweens::Fade(*sprite, 1.0f, FADE_IN_SECONDS).OnComplete([shown] {
                if (Level57_MovingCircles* c = shown.Get()) {
                    c->EnableAnimationCircle();
                }
            });
        }
        // Pauses after indexes 2, 5 and 8, so the start block appears one column at a time.
        if (i % 3 == 2) {
            co_yield Engine::Wait::Seconds(ROW_WAIT_SECONDS);
        }
    }
}

void Level57::Update() {
    if (_isMoving || IsOver()) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        _startTouchPos = Engine::Input::MousePosition();
    }
    if (!Engine::Input::GetMouseButtonUp(0)) {
        return;
    }
    if (const std::optional<MoveDirection> direction =
            SwipeOf(Engine::Input::MousePosition() - _startTouchPos)) {
        Swipe(*direction);
    }
}

void Level57::Swipe(MoveDirection direction) {
    const std::vector<int>& order = MoveOrder(direction);
    completedCount = 0;
    _isMoving = true;
    // The expected count must be complete before any circle moves: an empty slot reports at once,
    // and against a count of zero that report would already end the move.
    _movingInOrder = 0;
    for (const int index : order) {
        if (index < static_cast<int>(MovingCircles.size())) {
            ++_movingInOrder;
        }
    }
    for (const int index : order) {
        if (index >= static_cast<int>(MovingCircles.size())) {
            continue;
        }
        if (Level57_MovingCircles* circle = MovingCircles[static_cast<size_t>(index)].Get()) {
            circle->Move(direction, [this] { OnCircleCompleted(); });
        } else {
            // An empty slot still has to report, or the count would fall short and _isMoving would
            // stay true.
            OnCircleCompleted();
        }
    }
    Engine::Audio::PlaySound(moveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Counted right after the Move calls, when slides may still be running, so it relies on
    // CurrentPosition already holding the destination. The comparison is strict: row 4 counts, row
    // 3 does not.
    int lower = 0;
    for (const Engine::Ref<Level57_MovingCircles>& ref : MovingCircles) {
        if (ref.Get() != nullptr && ref->CurrentPosition.y > LOWER_PART_BELOW_ROW) {
            ++lower;
        }
    }
    if (!_wallAppeared && BringsExtraWall(direction, lower)) {
        ShowExtraWall();
    }
}

// With nine circles the first eight calls return and the ninth frees the board. The lock is
// lowered before the win check because WinSequence sets it again.
void Level57::OnCircleCompleted() {
    ++completedCount;
    if (completedCount < _movingInOrder) {
        return;
    }
    _isMoving = false;
    if (!IsOver() && AllPlaced()) {
        WinSequence();
    }
}

bool Level57::AllPlaced() const {
    for (const Engine::Ref<Level57_MovingCircles>& ref : MovingCircles) {
        if (ref.Get() == nullptr || !ref->IsPlaced) {
            return false;
        }
    }
    // An empty list passes the loop untouched, so it is refused here.
    return !MovingCircles.empty();
}

void Level57::CirclePlaced() {
    ++_placedCircleCount;
    if (!IsOver() && _placedCircleCount >= static_cast<int>(MovingCircles.size())) {
        WinSequence();
    }
}

void Level57::ShowExtraWall() {
    // Nothing clears this flag, so Swipe brings the wall at most once.
    _wallAppeared = true;
    if (Engine::SpriteRenderer* wall = extraWallSpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*wall, 1.0f, EXTRA_WALL_SECONDS);
    }
    // The cells turn into walls without waiting for the sprite's fade.
    for (const Engine::Ref<Level57_CirclePosition>& ref : extraWallPosition) {
        if (Level57_CirclePosition* position = ref.Get()) {
            position->SetAsWall();
        }
    }
    Engine::Audio::PlaySound(morphSFX);
}

void Level57::WinSequence() {
    // Keeps Update from taking another swipe during the win.
    _isMoving = true;
    Win(0.5f, 1.5f);
    std::vector<Engine::Ref<Level57_MovingCircles>> circles = MovingCircles;
    ExtensionMethods::WaitAndDo(*this, WIN_PULSE_DELAY, [circles] {
        for (const Engine::Ref<Level57_MovingCircles>& ref : circles) {
            Level57_MovingCircles* circle = ref.Get();
            if (circle == nullptr) {
                continue;
            }
            if (Level57_CirclePosition* position = circle->CurrentCirclePosition.Get()) {
                if (Engine::SceneObject* view = position->circlePositionView.Get()) {
                    view->SetActive(false);
                }
            }
            const Engine::Ref<Level57_MovingCircles> pulsed = ref;
            Kit::ScalePulse(circle->GetTransform(), PULSE_SCALE, PULSE_SECONDS, Engine::Ease::InOutSine)
                .OnComplete([pulsed] {
                    if (Level57_MovingCircles* c = pulsed.Get()) {
                        c->EnableOuterAnimation();
                    }
                });
        }
    });
}

}  // namespace Plumwick::Levels
