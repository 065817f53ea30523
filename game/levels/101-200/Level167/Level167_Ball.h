#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/101-200/Level167/Level167_TargetType.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// A coloured ball on the network: taken in by the triangle when it is the next colour, left in
// place (with a pulse) otherwise.
class Level167_Ball final : public Engine::Component {
public:
    static constexpr float COLLECT_SECONDS = 0.15f;
    static constexpr float RESET_SCALE_SECONDS = 0.3f;

    // Settings
    Level167_TargetType colorType = Level167_TargetType::Red;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    Engine::Ref<Engine::Collider2D> _collider2D;

    Level167_TargetType ColorType() const { return colorType; }
    void NonCollect();
    // Flies into `collector`, shrinking away; `onCollectComplete` runs once it is gone.
    void Collect(Engine::Transform& collector, std::function<void()> onCollectComplete);
    void ResetBall();

protected:
    void Start() override;

private:
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _initialScale{1.0f};
    Engine::Ref<Engine::Transform> _initialParent;
};

}  // namespace Plumwick::Levels
