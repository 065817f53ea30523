/*
 * Compares the straight line from the press point to the current pointer with each option's
 * direction range and length while the press lasts, so a swipe fires before the finger lifts. The
 * sent flags block repeats, and EndPress clears them for the next press.
 */
#include "game/levels/kit/gesture/Swiper.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/kit/gesture/GestureMath.h"

namespace Plumwick::Tools {

// Leaves the target's own listeners and sent flag untouched.
Swiper::SwipeOption& Swiper::SwipeOption::operator=(const SwipeOption& other) {
    angleMin = other.angleMin;
    angleMax = other.angleMax;
    dragSize = other.dragSize;
    return *this;
}

// Lets a range cross zero: -45 degrees stays -45 for an option from -90 to 0, but reads as 315 for
// one from 270 to 359.
float Swiper::SwipeOption::OptionAngle(float angle) const {
    return angleMin >= 0.0f ? Gesture::WrapTo360(angle) : Gesture::WrapTo180(angle);
}

bool Swiper::SwipeOption::Matches(float angle, float length) const {
    const float optionAngle = OptionAngle(angle);
    return angleMin < optionAngle && optionAngle < angleMax && length >= dragSize;
}

Swiper::Swiper(const Swiper& other)
    : ToolBase(other), dragSize(other.dragSize), swipeOptions(other.swipeOptions) {}

void Swiper::SetUpCollider() {
    EnsureTriggerCollider();
    AddKinematicBodyWhenMissing();
}

void Swiper::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive) {
        return;
    }
    _isPressing = true;
    _startPos = GetMousePosition();
}

void Swiper::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
    EndPress();
}

// A press does not outlast the component being disabled, even if no pointer-up arrives.
void Swiper::OnDisable() {
    EndPress();
}

void Swiper::EndPress() {
    _isPressing = false;
    IsEventSent = false;
    for (SwipeOption& option : swipeOptions) {
        option.IsEventSent = false;
    }
}

void Swiper::Update() {
    if (!isActive || !_isPressing || IsMouseOverUI()) {
        return;
    }
    const glm::vec2 drag = GetMousePosition() - _startPos;
    const float length = std::sqrt(drag.x * drag.x + drag.y * drag.y);
    const float angle = Gesture::SignedAngle({1.0f, 0.0f}, drag);
    Engine::Log::Info("Angle:" + Gesture::FloatText(angle) + ", Magnitude:" + Gesture::FloatText(length));

    for (size_t i = 0; i < swipeOptions.size(); ++i) {
        SwipeOption& option = swipeOptions[i];
        if (!option.IsEventSent && option.Matches(angle, length)) {
            // Set before the event, so a listener that ends the press leaves the flag cleared.
            // Other options may still fire in this press if the finger changes direction.
            option.IsEventSent = true;
            option.onSwiped.Invoke();
        }
    }
    if (!IsEventSent && length >= dragSize) {
        IsEventSent = true;
        onSwiped.Invoke();
    }
}

}  // namespace Plumwick::Tools
