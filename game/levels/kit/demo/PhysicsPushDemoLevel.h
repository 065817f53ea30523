#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Scene;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels::Kit {

// A demonstration of physics dragging: the crate cannot be dragged, but the ball can, and the ball
// pushes; the crate in the goal wins.
class PhysicsPushDemoLevel final : public MainLevelBase {
public:
    Engine::Ref<Tools::DraggerWithPhysics> ballDragger;
    Engine::Ref<Engine::Collider2D> crateCollider;
    Engine::Ref<Tools::TriggerEmitter> goalEmitter;

    // The scene: a camera, the ball on the left, the crate in the middle, the goal on the right.
    static void BuildScene(Engine::Scene& scene);

protected:
    void Start() override;

private:
    void OnGoalEntered(Engine::Collider2D& other);
};

}  // namespace Plumwick::Levels::Kit
