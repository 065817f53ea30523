#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// A tap target on the 2D collider of its object: press, release, click, enter and exit, with an
// optional scale bounce on every click. Nothing is raised while `isActive` is false or while the
// pointer is over UI, except that a release over UI still ends the press.
class Toucher final : public ToolBase,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    bool bounceOnClick = false;
    // Scale added at the top of the bounce (z gets 0).
    glm::vec2 bounceAmount{0.2f, 0.2f};
    // Seconds of one half of the bounce.
    float bounceDuration = 0.1f;

    Engine::Event<> onPress;
    Engine::Event<> onRelease;
    Engine::Event<> onClick;
    Engine::Event<> onEnter;
    Engine::Event<> onExit;

    Toucher() = default;
    // A copy takes the designer's settings only: it is not pressed and not bouncing.
    Toucher(const Toucher& other);

    // The press that began on the object has not ended yet.
    bool IsPressing() const { return _isPressing; }

    // Editor set-up for scene builders, run once after adding the component: makes sure the
    // object has a 2D collider (a box when it has none) marked as a trigger, and turns a 2D rigid
    // body on it kinematic.
    void SetUpCollider();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;
    void OnPointerClick(const Engine::PointerEventData& pointer) override;
    void OnPointerEnter(const Engine::PointerEventData& pointer) override;
    void OnPointerExit(const Engine::PointerEventData& pointer) override;

private:
    void Bounce();

    bool _isPressing = false;
    Engine::Tween _bounceTween;
};

}  // namespace Plumwick::Tools
