#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls dropped on three orbits lock onto the innermost one they touch and circle it; every orbit
// wants its own number of balls, and one ball too many makes all of them fall and come back.
class Level124 final : public MainLevelBase {
public:
    static constexpr float INSIDE_MIN_ANGLE = 75.0f;
    static constexpr float MIDDLE_MIN_ANGLE = 40.0f;
    static constexpr float OUTSIDE_MIN_ANGLE = 25.0f;
    // A ball dropped without touching an orbit still takes one within this many radii of its centre.
    static constexpr float DROP_REACH = 1.2f;

    struct Ball;

    struct Orbit {
        Engine::Ref<Engine::Transform> root;
        int targetCount = 0;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<Engine::Transform> center;
        float radius = 0.0f;
        std::vector<Ball*> balls;
        float minAngleBetweenBalls = 0.0f;
    };

    struct Ball {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Collider2D> collider;
        Engine::Ref<AnimationTrigger> ringAnimation;
        bool isInOrbit = false;
        Orbit* currentOrbit = nullptr;
        float currentAngle = 0.0f;
        glm::vec3 initialPosition{0.0f};
        float orbitSpeed = 30.0f;
    };

    // The angle (degrees) a new ball takes on an orbit whose other balls stand at `others`
    // (degrees): the preferred one when it keeps `minAngle` from all of them, else the nearest whole
    // degree from it that does, counter-clockwise first on a tie; the preferred one when none does.
    static float FindBestAngle(float preferred, const std::vector<float>& others, float minAngle);

    std::vector<Ball> balls;
    Orbit orbitInside;
    Orbit orbitMiddle;
    Orbit orbitOutside;
    float orbitRadiusMultiplier = 1.0f;
    float fallDistance = 0.0f;
    float fallDuration = 0.0f;
    float resetDelay = 0.0f;
    float fadeInDuration = 0.0f;
    float ringAppearDuration = 0.0f;
    float ringScaleMultiplier = 1.0f;
    float ringFadeOutDuration = 0.0f;

    bool IsLevelActive() const { return isLevelActive; }
    bool IsResetting() const { return isResetting; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitializeOrbit(Orbit& orbit, float minAngle);
    Ball& FindBallByCollider(const Engine::Collider2D& collider);
    void OnOrbitEntered(Orbit& orbit, Engine::Collider2D& other);
    void OnOrbitExited(Orbit& orbit, Engine::Collider2D& other);
    void OnDragEnd(size_t ball);
    Orbit* FindBestOrbitForBall(size_t ball);
    void PlaceBallInOrbit(Ball& ball, Orbit& orbit);
    glm::vec3 OrbitPoint(const Orbit& orbit, float angle) const;
    void CheckWinCondition();
    void TriggerFail();
    void ResetLevel();

    // Per ball, the orbits whose triggers it touches now.
    std::vector<std::vector<const Orbit*>> ballCurrentTriggers;
    bool isLevelActive = false;
    bool isResetting = false;
};

}  // namespace Plumwick::Levels
