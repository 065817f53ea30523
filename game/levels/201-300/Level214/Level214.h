#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/trigger/AreaIndex.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Nine circles and four squares: a square dropped on a free circle stays there. Every marked circle
// covered wins, lighting the uncovered ones and drawing two diagonals across the grid; all squares
// down on a wrong set fly back to their starts.
class Level214 final : public MainLevelBase {
public:
    enum class PieceState { Idle = 0, Dragging = 1, Placed = 2, Animating = 3 };

    struct Circle {
        // A square snaps to its world position.
        Engine::Ref<Engine::SceneObject> tr;
        // Made a trigger at creation.
        Engine::Ref<Engine::Collider2D> col2d;
        Engine::Ref<AnimationTrigger> ringFx;
        bool isCoverTarget = false;
    };

    struct Square {
        Engine::Ref<Engine::SceneObject> tr;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<AnimationTrigger> ringFxOnPlace;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
        PieceState state = PieceState::Idle;
        int hoveredCircleIndex = -1;
        int placedCircleIndex = -1;
        Engine::Tween moveTween;
    };

    struct CrossLine {
        // Drawn by growing its height from its pivot, which sits at the start anchor.
        Engine::Ref<Engine::SpriteRenderer> sr;
        Engine::Ref<Engine::SceneObject> startAnchor;
        Engine::Ref<Engine::SceneObject> endAnchor;
        Engine::Ref<AnimationTrigger> ringFx;
        float drawDuration = 0.22f;
        Engine::Ease drawEase = Engine::Ease::OutCubic;
        // The full height, worked out at creation.
        float targetHeight = 0.0f;
    };

    std::vector<Circle> circles;
    std::vector<Square> squares;
    CrossLine diagonalA;
    CrossLine diagonalB;
    float diagonalBetweenDelay = 0.06f;
    float winDelayBeforeDraw = 0.1f;
    float winDelayBeforeFinish = 0.12f;
    std::string move_Whoosh_1_SFX;
    std::string x_Sequence_SFX;
    bool allowSwapIfOccupied = false;
    float snapMoveDuration = 0.12f;
    Engine::Ease snapMoveEase = Engine::Ease::OutCubic;
    float resetDelay = 0.25f;
    float returnMoveDuration = 0.15f;
    Engine::Ease returnMoveEase = Engine::Ease::OutCubic;

    bool Locked() const { return _locked; }
    const std::set<int>& OccupiedCircles() const { return _occupiedCircles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void PrepareLine(CrossLine& line);
    void RefreshDraggers();
    void SetAllDraggers(bool active);
    void OnSquareHover(size_t square, Engine::Collider2D& other);
    void OnSquareTriggerExit(size_t square, Engine::Collider2D& other);
    void OnDragStarted(size_t square);
    void OnDragEnded(size_t square);
    void ReturnToLastOrStart(size_t square);
    void PlaceOnCircle(size_t square, int circle);
    void OnPlaced(size_t square);
    bool AllTargetsCovered() const;
    void FailAndReset();
    void WinSequence();
    void DrawCrossLines();
    void DrawLine(CrossLine& line, float delay);
    void OnLineDrawn();

    Kit::AreaIndex _circleColToIndex;
    std::set<int> _occupiedCircles;
    bool _locked = false;
    int _linesDrawn = 0;
    // Pending waits of the failed attempt and of the win, killed with the level.
    Engine::Tween _resetCall;
    Engine::Tween _unlockCall;
    Engine::Tween _drawCall;
    Engine::Tween _finishCall;
};

}  // namespace Plumwick::Levels
