#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level57/Level57MoveDirection.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels {

class Level57_CirclePosition;
class Level57_MovingCircles;

// A sliding board: each swipe slides every free circle as far as it goes; a circle that stops on
// a target stays there. Nine placed circles win.
class Level57 final : public MainLevelBase {
public:
    using MoveDirection = Level57MoveDirection;

    // Screen pixels a swipe must cover.
    static constexpr float MIN_SWIPE_PIXELS = 20.0f;
    // Rows below this one are the board's lower part.
    static constexpr int LOWER_PART_BELOW_ROW = 3;
    static constexpr int EXTRA_WALL_LOWER_CIRCLES = 6;

    // The swipe of a press-to-release difference in screen pixels (y up), or none when too short:
    // the larger axis wins and an exact diagonal is vertical.
    static std::optional<MoveDirection> SwipeOf(glm::vec2 delta);
    // The circles' indexes in the order they move for a swipe.
    static const std::vector<int>& MoveOrder(MoveDirection direction);
    // A swipe that leaves this many circles in the lower part brings the extra wall.
    static bool BringsExtraWall(MoveDirection direction, int circlesInLowerPart);

    std::vector<Engine::Ref<Level57_CirclePosition>> CirclePositions;
    std::vector<Engine::Ref<Level57_MovingCircles>> MovingCircles;
    std::vector<Engine::Ref<Level57_CirclePosition>> extraWallPosition;
    Engine::Ref<Engine::SpriteRenderer> extraWallSpriteRenderer;
    std::string startSequenceSFX;
    std::string morphSFX;
    std::string moveSFX;
    int completedCount = 0;

    // Where a circle at (x, y) slides: the last available position before the first unavailable
    // one on its line, none when the nearest is unavailable or there is none.
    Level57_CirclePosition* GetUpperAvailablePosition(int currentPositionX, int currentPositionY) const;
    Level57_CirclePosition* GetLowerAvailablePosition(int currentPositionX, int currentPositionY) const;
    Level57_CirclePosition* GetLeftMostAvailablePosition(int currentPositionX, int currentPositionY) const;
    Level57_CirclePosition* GetRightMostAvailablePosition(int currentPositionX, int currentPositionY) const;
    Level57_CirclePosition* AvailablePosition(MoveDirection direction, int x, int y) const;

    // Counts one placed circle; the last one wins unless the level is over.
    void CirclePlaced();

    bool IsMoving() const { return _isMoving; }
    bool WallAppeared() const { return _wallAppeared; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine IntroRoutine();
    void Swipe(MoveDirection direction);
    void OnCircleCompleted();
    bool AllPlaced() const;
    void ShowExtraWall();
    void WinSequence();

    glm::vec2 _startTouchPos{0.0f};
    bool _isMoving = false;
    int _placedCircleCount = 0;
    bool _wallAppeared = false;
    int _movingInOrder = 0;
};

}  // namespace Plumwick::Levels
