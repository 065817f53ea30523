/*
 * Declares the level's references and sound name, which the scene builder fills in and which Start
 * and the two event handlers read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GyroBasedMovement;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// Tilt the phone to roll the circle to the finish line.
class Level16 final : public MainLevelBase {
public:
    static constexpr const char* CIRCLE_TAG = "CustomTag1";

    Engine::Ref<GyroBasedMovement> circleMovement;
    Engine::Ref<Tools::TriggerEmitter> finishLineTE;
    // Despite the name, these fire when the circle reaches the finish line; a wall bump only plays
    // hitSFX and a haptic.
    std::vector<Engine::Ref<AnimationTrigger>> circleCollisionEffects;
    std::string hitSFX;

protected:
    void Start() override;

private:
    void OnFinishLineEntered(Engine::Collider2D& other);
    void OnCircleCollided(Engine::Collider2D& other);
};

}  // namespace Plumwick::Levels
