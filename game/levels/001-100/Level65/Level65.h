#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/device/DeviceState.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class ArOrigin;
class ArSessionComponent;
}  // namespace Engine

namespace Plumwick::Levels {

// A ball at the foot of a wall rises as the player lifts the phone; a metre up, it hops on top.
// The phone's height comes from the AR origin's camera; without a session and an origin in the scene
// the level stays still.
class Level65 final : public MainLevelBase {
public:
    // Polls of the AR state before giving up.
    static constexpr float TRACKING_TIMEOUT_SECONDS = 10.0f;
    static constexpr float POLL_SECONDS = 0.2f;
    static constexpr float COMPLETE_PROGRESS = 0.98f;

    // The lift measured so far: the lowest camera height since calibration and the progress.
    struct Lift {
        float baselineY = 0.0f;
        float currentProgress = 0.0f;
        float maxReachedProgress = 0.0f;
    };
    // One frame of the lift at camera height `y`; returns the ball's progress, 0 to 1.
    static float StepLift(Lift& lift, float y, float deltaTime, float targetDistance, float smoothSpeed,
                          bool preventDownwardMovement);

    // Found in the scene when not set.
    Engine::Ref<Engine::ArSessionComponent> arSession;
    Engine::Ref<Engine::ArOrigin> xrOrigin;
    Engine::Ref<Engine::Transform> ball;
    Engine::Ref<Engine::Transform> wallTopPoint;
    float targetDistance = 1.0f;
    float smoothSpeed = 5.0f;
    bool preventDownwardMovement = true;
    float calibrationTime = 1.0f;
    bool showDebugInfo = true;
    std::string subBassSFX;
    std::string bounceSFX;

    bool IsTracking() const { return isTracking; }
    bool CanTakeInput() const { return canTakeInput; }
    bool LevelCompleted() const { return levelCompleted; }
    float CurrentProgress() const { return _lift.currentProgress; }
    float BaselineY() const { return _lift.baselineY; }
    Engine::ArSessionState CurrentARState() const { return currentARState; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine InitializeAR();
    void LevelComplete();
    // The AR camera's world position; none while the origin has no camera or nothing is tracked.
    std::optional<glm::vec3> CameraPosition() const;

    glm::vec3 ballStartPos{0.0f};
    glm::vec3 startCameraPosition{0.0f};
    Lift _lift;
    bool levelCompleted = false;
    bool isTracking = false;
    bool canTakeInput = false;
    Engine::ArSessionState currentARState = Engine::ArSessionState::None;
};

}  // namespace Plumwick::Levels
