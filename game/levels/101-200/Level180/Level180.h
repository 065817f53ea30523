#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class Swiper;
}

namespace Plumwick::Levels {

// A ball and pentagons on a 5 by 5 grid with walls: a swipe steps the ball one cell, a tilt slides
// every pentagon as far as it goes. Out through the gap above the fourth column wins.
class Level180 final : public MainLevelBase {
public:
    enum class TiltInputMode : int32_t { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    // A pentagon or the ball: what moves, where it stands, what plays when it arrives.
    struct Piece {
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::Transform> Object;
        glm::ivec2 GridPosition{0, 0};
    };
    using Pentagon = Piece;
    using Ball = Piece;

    static constexpr int EXIT_COLUMN = 3;
    static constexpr float EXIT_FLIGHT_Y = 10.0f;
    static constexpr float EXIT_FLIGHT_SECONDS = 1.0f;

    Engine::Ref<Tools::Swiper> _swiper;
    TiltInputMode inputMode = TiltInputMode::Auto;
    float accelerometerDeltaThresholdX = 0.18f;
    float accelerometerDeltaThresholdY = 0.18f;
    float accelerometerSmoothing = 4.0f;
    float accelerometerDominanceRatio = 1.4f;
    bool invertAccelerometerX = false;
    bool invertAccelerometerY = false;
    int gridWidth = 5;
    int gridHeight = 5;
    float cellSize = 1.5f;
    glm::vec3 gridOrigin{0.0f};
    std::vector<Pentagon> pentagons;
    Ball playerBall;
    uint32_t obstacleLayer = 0;
    float tiltThresholdX = 0.5f;
    float tiltThresholdY = 0.5f;
    float moveDuration = 0.3f;
    Engine::Ease moveEase = Engine::Ease::OutQuad;
    float tiltCooldownDuration = 2.0f;
    std::string gravitySFX = "112_Sub_Bass_Transition_Short";
    std::string moveSFX = "147_Move_Whoosh_Short";
    std::string winSFX = "131_Warp_Teleport_Flare";

    // The slide a rotation rate asks for (rad/s; x tips up and down, y sideways), if any.
    static std::optional<glm::ivec2> GyroscopeTilt(const glm::vec3& rate, float thresholdX, float thresholdY);
    // The slide a frame's change of the smoothed acceleration asks for, if any: one axis must pass
    // its threshold and outweigh the other by the dominance ratio.
    struct AccelerometerRule {
        float thresholdX = 0.18f;
        float thresholdY = 0.18f;
        float dominanceRatio = 1.4f;
        bool invertX = false;
        bool invertY = false;
    };
    static std::optional<glm::ivec2> AccelerometerTilt(float dx, float dy, const AccelerometerRule& rule);

    glm::vec3 GridToWorld(glm::ivec2 cell) const;
    // Halves go to the even neighbour.
    glm::ivec2 WorldToGrid(const glm::vec3& world) const;
    TiltInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    TiltInputMode ResolveInputMode() const;
    bool IsInputLocked() const { return _isInputLocked; }
    float TiltCooldown() const { return _currentTiltCooldown; }

    void MoveBall(glm::ivec2 direction);
    void MovePentagons(glm::ivec2 direction);

protected:
    void Start() override;
    void Update() override;

private:
    void InitInput();
    void InitPositions();
    void HandleTiltInput();
    std::optional<glm::ivec2> ReadAccelerometerTilt();
    bool IsValidMove(glm::ivec2 target, const Pentagon* mover) const;
    bool IsWallBetween(glm::ivec2 from, glm::ivec2 to) const;
    void Exit();

    bool _isInputLocked = false;
    float _currentTiltCooldown = 0.0f;
    TiltInputMode _resolvedInputMode = TiltInputMode::Accelerometer;
    glm::vec3 _smoothedAcceleration{0.0f};
    glm::vec3 _previousAcceleration{0.0f};
    bool _hasAccelerationSample = false;
    int _slidesRunning = 0;
};

}  // namespace Plumwick::Levels
