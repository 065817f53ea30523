#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A pile of sticks, each sliding out its own way when touched; a stick that runs into another
// crashes both and the pile is rebuilt. Every stick out wins.
class Level269 final : public MainLevelBase {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct MoveableObject {
        Level269::Direction Direction = Level269::Direction::Up;
        // Its transform is the stick's, with the stick's collider.
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<::AnimationTrigger> AnimationTrigger;
        Engine::Ref<Engine::ParticleSystem> DeathParticle;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        glm::vec3 InitialPosition{0.0f};
        bool IsMoving = false;
        bool HasExited = false;
    };

    static constexpr float START_DELAY_SECONDS = 0.3f;
    static constexpr float BURST_DELAY_SECONDS = 0.3f;
    static constexpr float BURST_FADE_SECONDS = 0.2f;
    static constexpr float RESET_DELAY_SECONDS = 1.5f;
    static constexpr float RESET_FADE_SECONDS = 0.3f;
    static constexpr float WIN_DELAY_SECONDS = 1.5f;

    // Up is +y, right +x.
    static glm::vec3 UnitVector(Direction direction);

    // Audio & Haptics
    std::string _clickSFX = "164_Car_Accelerate_Brief";
    std::string _crashSFX = "60_Break_Scifi_Hit";
    // Level Settings
    std::vector<MoveableObject> _moveableObjects;
    // World units.
    float _moveRange = 15.0f;
    // World units per second.
    float _moveSpeed = 8.0f;

    int ExitedStickCount() const { return _exitedStickCount; }
    bool IsLevelFailed() const { return _isLevelFailed; }

protected:
    void Start() override;

private:
    void InitializeLevel();
    void OnStickClicked(size_t stick);
    void OnStickExited(size_t stick);
    void CheckWinCondition();
    void HandleCollision(size_t stick, Engine::Collider2D& other);
    void Burst(size_t stick);
    void LevelReset();

    int _exitedStickCount = 0;
    bool _isLevelFailed = false;
};

}  // namespace Plumwick::Levels
