#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}

namespace Plumwick::Levels {

// Casters look at the player piece along straight lines every frame; boxes dragged in the way hide
// it. A piece seen is caught and everything starts over; the piece brought to the target unseen
// wins.
class Level224 final : public MainLevelBase {
public:
    struct RayCaster {
        Engine::Ref<Engine::SceneObject> SceneNode;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        glm::vec3 InitialScale{1.0f};
        Engine::Color InitialColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    struct DraggableObject {
        Engine::Ref<Engine::SceneObject> SceneNode;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::Rigidbody2D> Rb;
        glm::vec3 InitialPosition{0.0f};
        glm::vec3 InitialScale{1.0f};
        Engine::Color InitialColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // How close to the target, in the plane, the player piece counts as on it.
    static constexpr float TARGET_REACH = 0.5f;

    std::string explodeSFX = "45_Poof_Explosion_Pop";
    std::string reachTargetSFX = "177_Holy_Explosion";
    std::vector<RayCaster> _rayCasters;
    std::vector<DraggableObject> _boxObjects;
    DraggableObject _playerObject;
    Engine::Ref<Engine::ParticleSystem> _playerExplodeParticle;
    DraggableObject _targetBox;
    Engine::Color _failColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _sideColor{0.0f, 1.0f, 0.0f, 1.0f};
    uint32_t _raycastMask = 0;

    bool IsGameOver() const { return _isGameOver; }
    bool IsPlayerInsideTarget() const { return _isPlayerInsideTarget; }
    // The first caster, in order, whose line reaches the player piece; -1 when none sees it.
    int SeeingCaster() const;

protected:
    void Start() override;
    void Update() override;

private:
    void InitDraggablePhysics(DraggableObject& object);
    void CheckRaycasts();
    void CheckWinCondition();
    void TriggerFailSequence();
    void TriggerWinSequence();
    void DisableAllDraggers();
    void ResetLevel();
    void ResetDraggableObject(DraggableObject& object);

    bool _isGameOver = false;
    bool _isPlayerInsideTarget = false;
};

}  // namespace Plumwick::Levels
