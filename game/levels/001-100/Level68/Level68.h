#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/001-100/Level68/Level68_GridCell.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball on a hidden grid walked one cell at a time with four buttons; it hides at the first move,
// a wall cell fails and puts it back at the start.
class Level68 final : public MainLevelBase {
public:
    enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
    // What a press of a direction does from a cell.
    enum class StepOutcome { OffGrid, Wall, Walk, Target };

    // The cells by position (the first of a position keeps it), and the last start and target
    // cells in list order; the cells stay owned by the scene.
    struct GridMap {
        std::map<std::pair<int, int>, const Level68_GridCell*> cells;
        const Level68_GridCell* start = nullptr;
        const Level68_GridCell* target = nullptr;
    };
    static GridMap BuildGridMap(const std::vector<const Level68_GridCell*>& cells);
    static glm::ivec2 StepOf(MoveDirection direction);
    // The cell a press leads to from `from` (null off the grid), and what it means.
    static std::pair<const Level68_GridCell*, StepOutcome> Step(const GridMap& grid, glm::ivec2 from,
                                                                MoveDirection direction);

    std::vector<Engine::Ref<Level68_GridCell>> gridCells;
    float moveDuration = 0.15f;
    Engine::Ref<Engine::Transform> ballRoot;
    Engine::Ref<Engine::SpriteRenderer> ballSprite;
    Engine::Ref<AnimationTrigger> ballHitAnimationTrigger;
    std::vector<Engine::Ref<AnimationTrigger>> ballAnimationTriggers;
    Engine::Ref<Tools::AutoColorTween> ballColorTween;
    std::string moveSFX;
    std::string hitSFX;
    Engine::Color ballIdleColor{0.7529412f, 0.43529412f, 0.8352941f, 1.0f};
    Engine::Color ballCompleteColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    Engine::Ref<Tools::Toucher> upToucher;
    Engine::Ref<Tools::Toucher> downToucher;
    Engine::Ref<Tools::Toucher> leftToucher;
    Engine::Ref<Tools::Toucher> rightToucher;
    Engine::Ref<Tools::Toucher> resetToucher;
    std::vector<Engine::Ref<Tools::AutoColorTween>> buttonColorTweens;
    float failResetDelay = 0.8f;
    float winAnimDelay = 0.4f;

    const Level68_GridCell* CurrentCell() const { return _currentCell; }
    bool IsMoving() const { return _isMoving; }
    bool IsFailing() const { return _isFailing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceAtStart();
    void Move(MoveDirection direction);
    void Fail();
    void HandleWin();
    void SetDirectionButtonsActive(bool active);
    void PlayBallAnimations();
    void PlaySound(const std::string& group);
    void RemoveListeners();

    GridMap _gridMap;
    const Level68_GridCell* _currentCell = nullptr;
    const Level68_GridCell* _startCell = nullptr;
    const Level68_GridCell* _targetCell = nullptr;
    bool _hasMovedOnce = false;
    bool _isMoving = false;
    bool _isCompleted = false;
    bool _isFailing = false;
    Engine::Tween _failResetTween;
    Engine::SoundHandle cachedPlaySound;
};

}  // namespace Plumwick::Levels
