#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// One ball on a physics drag: let go while it touches the target, it wins; let go anywhere else, it
// flashes the fail colour and slides back.
class Level283 final : public MainLevelBase {
public:
    static constexpr const char* TARGET_TAG = "CustomTag1";

    std::string _wrongDropSFX = "14_Wrong";
    std::vector<Engine::Ref<AnimationTrigger>> _boxesAnimation;
    Engine::Ref<Engine::SpriteRenderer> _ballSpriteRenderer;
    // Dynamic while dragged, kinematic otherwise.
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    Engine::Ref<Tools::DraggerWithPhysics> _dragger;
    Engine::Ref<AnimationTrigger> _ballOutline;
    std::vector<Engine::Ref<AnimationTrigger>> _failOutlines;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    Engine::Color _failBallColor{0.906f, 0.298f, 0.235f, 1.0f};

    bool IsInteracted() const { return _isInteracted; }
    const glm::vec3& BallStartPos() const { return _ballStartPos; }

protected:
    void Start() override;

private:
    void OnTriggerEnter(Engine::Collider2D& other);
    void OnTriggerExit(Engine::Collider2D& other);
    void OnDragStartedHandler();
    void OnDragEndedHandler();
    void ResetRigidbody();
    void LevelCompleted();
    void ExecuteFailSequence();
    void ResetBallPositionAndColor();

    glm::vec3 _ballStartPos{0.0f};
    Engine::Color _ballStartColor{};
    bool _isInteracted = false;
};

}  // namespace Plumwick::Levels
