#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// One draggable ball of level 80: a floating kinematic trigger outside the boxes, a falling solid
// body inside one. It floats while the finger holds it.
class Level80_Ball final : public Engine::Component {
public:
    // The level tells balls apart by this collider.
    Engine::Ref<Engine::CircleCollider2D> CircleCollider;
    Engine::Ref<Engine::Rigidbody2D> circleRigidbody;
    // Start colour: outside a box; target colour: inside one.
    Engine::Ref<Tools::AutoColorTween> circleColorChanger;
    Engine::Ref<Tools::Dragger> circleDragger;
    // Optional.
    Engine::Ref<AnimationTrigger> circleOuterAnimation;
    bool insideBox = false;

    void EnablePhysics() const;
    void DisablePhysics() const;
    void OnEnterBox();
    void OnExitBox();
    // The next forward colour play goes from the current target colour to `winColor`.
    void SetAutoColorTweenColor(const Engine::Color& winColor) const;
    void SetBallForWinCondition(const Engine::Color& winColor) const;

protected:
    void Start() override;

private:
    void OnDragStarted() const;
    void OnDragEnded() const;
};

}  // namespace Plumwick::Levels
