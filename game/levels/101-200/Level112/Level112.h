#pragma once

#include <limits>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball runs round and round its orbit; a tap while it sits on a crossing moves it onto the other
// orbit there. The ball in the target box wins.
class Level112 final : public MainLevelBase {
public:
    // One closed path: a circle from its rightmost point counter-clockwise, or a rectangle from its
    // top-left corner clockwise.
    struct OrbitShape {
        enum class ShapeType { Circle = 0, Rectangle = 1 };

        std::string shapeName = "Orbit";
        ShapeType shapeType = ShapeType::Circle;
        Engine::Ref<Engine::Transform> center;
        float radius = 2.0f;
        // Width and height of the rectangle.
        glm::vec2 size{3.0f, 2.0f};
        Engine::Ref<Engine::SpriteRenderer> shapeRenderer;
        float pathLength = 0.0f;

        void CalculatePathLength();
        // The world point at `t` in [0, 1) along the path (around the origin without a centre).
        glm::vec3 GetPointOnPath(float t) const;
        glm::vec3 GetPointOnRectangle(float t) const;
    };

    // Where two orbits cross, given by its place on each.
    struct IntersectionPoint {
        int orbitIndexA = 0;
        int orbitIndexB = 0;
        float normalizedPositionOnOrbitA = 0.0f;
        float normalizedPositionOnOrbitB = 0.0f;
        float detectionRadius = 0.3f;
        Engine::Ref<Engine::SceneObject> visualMarker;
        glm::vec3 worldPosition{0.0f};
    };

    // Samples of an orbit searched for the point nearest the ball after a switch.
    static constexpr int CLOSEST_POINT_SAMPLES = 100;
    static constexpr float CLICK_EFFECT_SECONDS = 0.4f;

    std::vector<OrbitShape> orbits;
    int startingOrbitIndex = 0;
    float startingNormalizedPosition = 0.0f;
    Engine::Ref<Engine::SceneObject> ballRoot;
    Engine::Ref<Engine::SpriteRenderer> ballSprite;
    Engine::Ref<Tools::TriggerEmitter> ballTriggerEmitter;
    float moveSpeed = 1.0f;
    float ballZOffset = -1.0f;
    std::vector<IntersectionPoint> intersections;
    Engine::Ref<Engine::SceneObject> targetBox;
    Engine::Ref<Engine::Collider2D> targetBoxCollider;
    Engine::Ref<Tools::Toucher> screenToucher;
    float orbitSwitchCooldown = 0.3f;
    Engine::Ref<Engine::SceneObject> clickEffectPrefab;
    Engine::Ref<Engine::SceneObject> clickEffectsParent;
    std::string switchOrbitSfx;

    int CurrentOrbitIndex() const { return _currentOrbitIndex; }
    float CurrentNormalizedPosition() const { return _currentNormalizedPosition; }
    bool HasWon() const { return _hasWon; }

    // The t of the sample i / CLOSEST_POINT_SAMPLES on the orbit nearest `point` (the first of equal
    // distances).
    static float FindClosestPointOnOrbit(const OrbitShape& orbit, const glm::vec3& point);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ResetLevel();
    void UpdateIntersectionWorldPositions();
    void MoveBallOnOrbit();
    void PlaceBall(const glm::vec3& point);
    void OnScreenClicked();
    void SpawnClickEffect();
    void CheckForOrbitSwitch();
    void SwitchToOrbit(int orbit);
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void HandleTargetReached();
    bool ValidOrbit(int index) const { return index >= 0 && index < static_cast<int>(orbits.size()); }

    int _currentOrbitIndex = 0;
    float _currentNormalizedPosition = 0.0f;
    bool _isMoving = false;
    bool _hasWon = false;
    double _lastSwitchTime = std::numeric_limits<float>::lowest();
};

}  // namespace Plumwick::Levels
