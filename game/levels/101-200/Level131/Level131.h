#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Triangles chase the ball; dragged squares push the ball away from their side and take a
// triangle with them when they meet one. A triangle on the ball blows it up and resets the level;
// the ball in the black hole wins.
class Level131 final : public MainLevelBase {
public:
    static constexpr const char* TRIANGLE_TAG = "CustomTag1";
    static constexpr const char* SQUARE_TAG = "CustomTag2";
    static constexpr const char* BLACK_HOLE_TAG = "CustomTag3";
    // Triangles above this height first drop to DROP_HEIGHT before they chase.
    static constexpr float CHASE_CEILING = 6.0f;
    static constexpr float DROP_HEIGHT = 4.0f;
    static constexpr float SUCK_IN_SECONDS = 0.8f;

    // Where a trail stands: a copy is left every object size of movement.
    struct TraceData {
        glm::vec3 lastPosition{0.0f};
        float accumulatedDistance = 0.0f;
        bool hasStarted = false;
    };

    std::vector<Engine::Ref<Engine::SceneObject>> triangles;
    // One per square, a child of the square's dragged object.
    std::vector<Engine::Ref<Tools::TriggerEmitter>> squareTriggers;
    // Its object is the ball.
    Engine::Ref<Tools::TriggerEmitter> circleTrigger;
    Engine::Ref<Engine::Transform> blackHoleTransform;
    float triangleSpeedMultiplier = 1.0f;
    int explosionPiecesCount = 8;
    float explosionDuration = 0.5f;
    float explosionPieceScaleFactor = 0.16f;
    float explosionPieceScaleVariation = 0.2f;
    float traceFadeDuration = 0.8f;
    float traceInitialAlpha = 0.3f;
    float resetFadeDuration = 0.5f;

    bool TrianglesActive() const { return _trianglesActive; }
    bool IsBallBeingAbsorbed() const { return _isBallBeingAbsorbed; }
    // Where the triangles stood when the level started; a reset puts them back there.
    const std::vector<glm::vec3>& TriangleInitialPositions() const { return _triangleInitialPositions; }

    // The larger side of the object's 2D collider bounds, or of its sprite's without a collider.
    static float GetObjectSize(const Engine::SceneObject& object);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::SceneObject& CreateRoot(const std::string& name);
    void MoveTriangles();
    void UpdateSquareTraces();
    void UpdateBallTrace();
    void StepTrace(TraceData& data, Engine::SceneObject& object);
    void CreateTrace(Engine::SceneObject& object);
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void OnBallTriggerStay(Engine::Collider2D& other);
    void OnSquareTriggerEnter(size_t index, Engine::Collider2D& other);
    void PushBallAwayFromContact(const Engine::Collider2D& squareCollider);
    void HandleBlackHoleCollision();
    void ExplodeObject(Engine::SceneObject& object);
    void ResetLevel();
    Engine::SceneObject* SquareOf(size_t index) const;
    void Subscribe(const Engine::Ref<Tools::TriggerEmitter>& emitter,
                   Engine::Event<Engine::Collider2D&> Tools::TriggerEmitter::*event,
                   std::function<void(Engine::Collider2D&)> handler);

    bool _trianglesActive = true;
    bool _isBallBeingAbsorbed = false;
    Engine::Ref<Engine::Transform> _ballTransform;
    float _ballSize = 0.0f;
    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    Engine::Sequence _blackHoleTween;
    Engine::Ref<Engine::SceneObject> _traceContainer;
    Engine::Ref<Engine::SceneObject> _explosionContainer;
    std::vector<glm::vec3> _triangleInitialPositions;
    std::vector<glm::vec3> _squareInitialPositions;
    glm::vec3 _ballInitialPosition{0.0f};
    glm::vec3 _ballInitialScale{1.0f};
    std::unordered_map<const Engine::SceneObject*, TraceData> _squareTraceData;
    TraceData _ballTraceData;
};

}  // namespace Plumwick::Levels
