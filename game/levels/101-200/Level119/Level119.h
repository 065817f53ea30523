#pragma once

#include <array>
#include <climits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A balance scale: weighted pieces of four shapes dragged onto its two plates tilt the beam toward the
// heavier side. Won once both sides weigh the same, every shape lies on the scale and every shape with
// two or more pieces lies on both sides.
class Level119 final : public MainLevelBase {
public:
    enum class Side { None = 0, Left = 1, Right = 2 };
    enum class ShapeType { Circle = 0, Line = 1, Triangle = 2, Square = 3 };
    static constexpr int SHAPE_COUNT = 4;

    struct Piece {
        ShapeType type = ShapeType::Circle;
        int weight = 0;
        Engine::Ref<Engine::Transform> tr;
        Engine::Ref<Tools::Dragger> dragger;
        // Taken from the piece's object when the level wakes, if empty.
        Engine::Ref<Engine::Rigidbody2D> rb;
        // The logic never plays it.
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<AnimationTrigger> ringFx;
        Engine::Ref<Engine::Collider2D> col;
        // Recorded when the level wakes.
        Engine::Ref<Engine::Transform> startParent;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        Side side = Side::None;
    };

    // Scale.
    Engine::Ref<Engine::Transform> beam;
    // A piece placed on a side is parented here; the beam when empty.
    Engine::Ref<Engine::Transform> leftPlateRoot;
    Engine::Ref<Engine::Transform> rightPlateRoot;
    // Drop areas: only their switch and their 2D collider count.
    Engine::Ref<Tools::TriggerEmitter> leftArea;
    Engine::Ref<Tools::TriggerEmitter> rightArea;
    // Scale tilt.
    float maxTiltAngle = 12.0f;
    int maxDiffForMaxAngle = 8;
    float minRotateDuration = 0.12f;
    float maxRotateDuration = 0.55f;
    Engine::Ease rotateEase = Engine::Ease::OutCubic;
    bool addSettleWhenNearBalance = true;
    float settlePunch = 0.35f;
    float settleDuration = 0.18f;
    int settleVibrato = 4;
    float settleElasticity = 0.6f;
    // Rules: on again whenever the level wakes.
    bool requireEachShapeOnBothSides = true;
    int balanceTolerance = 0;
    std::vector<Piece> pieces;
    // Return.
    float returnDuration = 0.22f;
    Engine::Ease returnEase = Engine::Ease::OutCubic;
    std::string move_Whoosh;
    std::string ball_Hit;

    // The beam's angle (degrees) for a weight difference, right minus left.
    float DiffToAngle(int diff) const;
    // The beam's rotation time for a change to that difference.
    float DiffToDuration(int diff) const;
    bool IsBalanced() const;
    bool IsUsageSatisfied() const;
    int WeightOf(Side side) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDragStart(Piece& piece);
    void OnDragEnd(Piece& piece);
    Side GetDropSide(const Piece& piece) const;
    void PlaceOnScale(Piece& piece, Side side);
    void ReturnToStart(Piece& piece);
    void SetPieceSide(Piece& piece, Side side);
    void RemoveFromSideSets(Piece& piece);
    void RecalculateAndAnimate();
    bool HasAllShapes() const;
    void TryWin();
    void StopDragger(const Piece& piece) const;
    void PlaySound(const std::string& group);
    void SetAreasActive(bool active) const;

    Kit::CachedSound cachedPlaySound;
    std::vector<Piece*> _left;
    std::vector<Piece*> _right;
    std::array<int, SHAPE_COUNT> _leftCount{};
    std::array<int, SHAPE_COUNT> _rightCount{};
    std::array<int, SHAPE_COUNT> _anyCount{};
    std::array<int, SHAPE_COUNT> _totalAvailable{};
    Engine::Ref<Engine::Collider2D> _leftAreaCol;
    Engine::Ref<Engine::Collider2D> _rightAreaCol;
    Engine::Tween _beamTween;
    int _lastDiff = INT_MIN;
    Piece* _draggingPiece = nullptr;
    bool _isResolvingWin = false;
};

}  // namespace Plumwick::Levels
