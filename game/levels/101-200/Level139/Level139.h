#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A round gauge filled from the top, clockwise: the end of its arc is grabbed and dragged around,
// the fill following the finger smoothly; let go with the fill in the target range to win.
class Level139 final : public MainLevelBase {
public:
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    float minWinAmount = 0.85f;
    float maxWinAmount = 0.95f;
    float startAmount = 0.15f;
    // Degrees from the arc's end within which a press grabs it.
    float grabThreshold = 25.0f;
    // Share of the remaining way the fill moves a second.
    float smoothSpeed = 10.0f;

    // The shortest turn from `from` to `to` in degrees, in (-180, 180].
    static float DeltaAngle(float from, float to);
    // Clockwise degrees from straight up of `point` around `centre` (screen points), in [0, 360).
    static float AngleAround(const glm::vec2& centre, const glm::vec2& point);
    // A press at `pointerAngle` takes the end of an arc filled to `fill`.
    static bool Grabs(float pointerAngle, float fill, float threshold);
    // One frame of the fill (0..1) easing toward the target angle; it never wraps past the top.
    static float SmoothedFill(float fill, float targetAngle, float deltaTime, float speed);

    void SetFillAmount(float amount);
    void CalculateDragInput();
    bool IsDragging() const { return _isDragging; }
    float TargetAngle() const { return _targetAngle; }

protected:
    void Start() override;
    void Update() override;

private:
    float GetAngleFromMouse() const;
    float Fill() const;
    void OnTouchDown();
    void OnTouchUp();
    void UpdateSmoothFill();
    void CheckWin();
    void WinLevel();

    bool _isDragging = false;
    bool _isLevelCompleted = false;
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<Engine::Camera> _cam;
    float _targetAngle = 0.0f;
};

}  // namespace Plumwick::Levels
