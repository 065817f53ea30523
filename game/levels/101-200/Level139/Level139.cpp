/*
 * Runs the gauge of level 139, with angles clockwise from the top and a fill of 1 meaning 360
 * degrees. A press near the arc's end starts a drag in OnTouchDown; while it lasts, Update takes
 * the target angle from the pointer, and the shown fill eases toward it every frame. Letting go
 * ends the drag and tests the shown fill against the winning range. After a win _isLevelCompleted
 * stops both the easing and the touch handling.
 */
#include "game/levels/101-200/Level139/Level139.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

float Level139::DeltaAngle(float from, float to) {
    const float turn = to - from;
    // From 350 to 10 the turn is -340 and r is 20, so the way across the top is found. From 10 to
    // 350, r is 340 and the result -20. The clamp catches rounding at the ends of the range.
    const float r = std::clamp(turn - std::floor(turn / 360.0f) * 360.0f, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

float Level139::AngleAround(const glm::vec2& centre, const glm::vec2& point) {
    // With x passed first, atan2 measures from straight up and clockwise: a point to the right
    // gives 90, one to the left -90, which becomes 270.
    const float angle = glm::degrees(std::atan2(point.x - centre.x, point.y - centre.y));
    return angle < 0.0f ? angle + 360.0f : angle;
}

bool Level139::Grabs(float pointerAngle, float fill, float threshold) {
    // A fill of 0.15 ends at 54 degrees, so with a threshold of 25 presses from 29 to 79 take it.
    return std::abs(DeltaAngle(pointerAngle, fill * 360.0f)) <= threshold;
}

float Level139::SmoothedFill(float fill, float targetAngle, float deltaTime, float speed) {
    const float current = fill * 360.0f;
    const float turn = DeltaAngle(current, targetAngle);
    // Capped at 1 so that a long frame lands on the target and not beyond it. At 0.02 s and speed
    // 10 the share is 0.2: a fill of 0.5 with target 270 goes from 180 to 198 degrees, or 0.55.
    const float share = std::clamp(deltaTime * speed, 0.0f, 1.0f);
    // The clamp makes the top a stop. At 342 degrees with target 20 the short way leads over the
    // top, and the fill halts at 1.
    return std::clamp((current + turn * share) / 360.0f, 0.0f, 1.0f);
}

void Level139::Start() {
    _cam = Engine::Camera::Main();
    if (Engine::Image* background = bgImage.Get()) {
        Engine::SceneObject& object = background->GetSceneObject();
        Tools::Toucher* toucher = object.GetComponent<Tools::Toucher>();
        // Uses the Toucher already on the background if there is one, else adds one, so there is
        // something to listen to below.
        _toucher = toucher != nullptr ? toucher : &object.AddComponent<Tools::Toucher>();
    }
    if (Tools::Toucher* toucher = _toucher.Get()) {
        Listen(toucher->onPress, &Level139::OnTouchDown);
        Listen(toucher->onRelease, &Level139::OnTouchUp);
    }
    SetFillAmount(startAmount);
    // Matches the starting fill, so nothing moves before the first drag.
    _targetAngle = startAmount * 360.0f;
}

void Level139::Update() {
    if (_isLevelCompleted) {
        return;
    }
    // After the release the target stays as it was, and the fill goes on easing to where the
    // finger left it.
    if (_isDragging) {
        _targetAngle = GetAngleFromMouse();
    }
    UpdateSmoothFill();
}

void Level139::SetFillAmount(float amount) {
    if (Engine::Image* fill = fillImage.Get()) {
        fill->SetFillAmount(amount);
    }
}

void Level139::CalculateDragInput() {
    _targetAngle = GetAngleFromMouse();
}

float Level139::Fill() const {
    const Engine::Image* fill = fillImage.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

float Level139::GetAngleFromMouse() const {
    const Engine::Camera* camera = _cam.Get();
    const Engine::Image* background = bgImage.Get();
    if (camera == nullptr || background == nullptr) {
        // Without a camera or background the aim stays unchanged.
        return _targetAngle;
    }
    // The pointer is in screen points, so the centre must be too before the two are compared.
    const glm::vec3 centre = camera->WorldToScreenPoint(background->GetTransform().Position());
    return AngleAround(glm::vec2(centre), Engine::Input::MousePosition());
}

void Level139::OnTouchDown() {
    if (_isLevelCompleted) {
        return;
    }
    const float angle = GetAngleFromMouse();
    if (Grabs(angle, Fill(), grabThreshold)) {
        _targetAngle = angle;
        _isDragging = true;
    }
}

void Level139::OnTouchUp() {
    if (_isLevelCompleted) {
        return;
    }
    _isDragging = false;
    CheckWin();
}

void Level139::UpdateSmoothFill() {
    if (fillImage.Get() != nullptr) {
        SetFillAmount(SmoothedFill(Fill(), _targetAngle, Engine::Time::DeltaTime(), smoothSpeed));
    }
}

// The fill as shown decides, not where the finger was heading.
void Level139::CheckWin() {
    const float fill = Fill();
    if (minWinAmount <= fill && fill <= maxWinAmount) {
        WinLevel();
    }
}

void Level139::WinLevel() {
    _isDragging = false;
    _isLevelCompleted = true;
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    if (Tools::Toucher* toucher = _toucher.Get()) {
        toucher->isActive = false;
    }
    PlayHaptic(HapticPresetType::Success);
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
