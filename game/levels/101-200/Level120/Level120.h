#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/device/DeviceState.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ArOrigin;
class ArSessionComponent;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// Move the whole phone up or down, arrow after arrow, as the arrows point; the AR session's camera
// tells the phone's height. A move the wrong way starts the column again. Without a session and an
// origin in the scene the level takes no input.
class Level120 final : public MainLevelBase {
public:
    enum class ArrowDirection { Down = 0, Up = 1 };

    struct ArrowData {
        // The arrow's fill, shown only where the shared mask has swept.
        Engine::Ref<Engine::SpriteRenderer> ArrowSprite;
        ArrowDirection TargetDirection = ArrowDirection::Up;
        Engine::Ref<AnimationTrigger> FailAnimationTrigger;
        bool IsCompleted = false;
        glm::vec3 initialLocalPosition{0.0f};
        glm::quat initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static constexpr float TRACKING_TIMEOUT_SECONDS = 10.0f;
    static constexpr float POLL_SECONDS = 0.2f;

    // What one frame of the phone's height means for an arrow, `dy` metres from where it started.
    enum class Move { Waiting, Completed, Wrong };
    static Move JudgeMove(ArrowDirection direction, float dy, float moveThreshold, float wrongMoveThreshold);

    // Found in the scene when not set.
    Engine::Ref<Engine::ArSessionComponent> arSession;
    Engine::Ref<Engine::ArOrigin> xrOrigin;
    float moveThreshold = 0.25f;
    float wrongMoveThreshold = 0.15f;
    float calibrationTime = 0.5f;
    std::vector<ArrowData> _arrows;
    // The mask's base: the object that is placed at an arrow's tail and stretched toward its head;
    // its sprite mask sits on a child whose bottom edge is this object's origin.
    Engine::Ref<Engine::Transform> _sharedFillMask;
    Engine::Color _defaultColor{0.97f, 0.8f, 0.69f, 1.0f};
    Engine::Color _fillColor{1.0f, 0.59f, 0.28f, 1.0f};
    Engine::Color _failColor{0.5f, 0.11f, 0.13f, 1.0f};
    Engine::Color _successColor{0.31f, 0.79f, 0.51f, 1.0f};
    float _failColorDuration = 0.2f;
    std::string fillSFX;
    std::string failSFX;

    int CurrentIndex() const { return _currentIndex; }
    bool IsLevelActive() const { return _isLevelActive; }
    bool CanTakeInput() const { return canTakeInput; }
    bool IsTracking() const { return isTracking; }
    const glm::vec3& StartCameraPosition() const { return startCameraPosition; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeArrows();
    Engine::Routine InitializeAR();
    void HandleARMovement(const glm::vec3& camera);
    void OnArrowCompleted(ArrowData& arrow);
    void PrepareMaskPosition(const ArrowData& arrow);
    void OnSweepDone(ArrowData& arrow);
    void OnWrongDirection();
    void ResetLevel();
    Engine::Routine OnLevelSuccess();
    void HideMask();
    glm::vec3 CameraPosition() const;

    glm::vec3 startCameraPosition{0.0f};
    int _currentIndex = 0;
    bool _isLevelActive = false;
    bool _isProcessingInput = false;
    bool isTracking = false;
    bool canTakeInput = false;
    Engine::ArSessionState currentARState = Engine::ArSessionState::None;
};

}  // namespace Plumwick::Levels
