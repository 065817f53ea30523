#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// Recognises a swipe that starts on the object's 2D collider by its length and, per option, by its
// direction. Each option and the swiper itself fire at most once per press. Angles are degrees
// counter-clockwise from the +x axis.
class Swiper final : public ToolBase, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    // One recognised direction: both ends of the range are exclusive.
    struct SwipeOption {
        float angleMin = 0.0f;
        float angleMax = 180.0f;
        // Minimum swipe length, world units.
        float dragSize = 0.1f;
        Engine::Event<> onSwiped;
        // Fired during the current press.
        bool IsEventSent = false;

        SwipeOption() = default;
        SwipeOption(float min, float max, float size = 0.1f) : angleMin(min), angleMax(max), dragSize(size) {}
        // A copy takes the designer's values only: no listeners, not fired.
        SwipeOption(const SwipeOption& other)
            : angleMin(other.angleMin), angleMax(other.angleMax), dragSize(other.dragSize) {}
        SwipeOption& operator=(const SwipeOption& other);

        // The swipe angle read the way this option reads it: 0..360 when angleMin >= 0, else
        // -180..180.
        float OptionAngle(float angle) const;
        bool Matches(float angle, float length) const;
    };

    // Minimum length for the direction-free onSwiped, world units.
    float dragSize = 0.1f;
    std::vector<SwipeOption> swipeOptions;
    Engine::Event<> onSwiped;
    // onSwiped has fired during the current press.
    bool IsEventSent = false;

    Swiper() = default;
    // A copy takes the designer's settings only: not pressed, nothing fired.
    Swiper(const Swiper& other);

    bool IsPressing() const { return _isPressing; }

    // Editor set-up for scene builders, run once after adding the component: a 2D collider (a box
    // when there is none) marked as a trigger, and a kinematic 2D rigid body when there is none.
    void SetUpCollider();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EndPress();

    glm::vec2 _startPos{0.0f};
    bool _isPressing = false;
};

}  // namespace Plumwick::Tools
