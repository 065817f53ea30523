#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The player's ball circles a centre the player drags; it swallows the small circling balls and
// doubles each time. The box breaks it while a small ball is left, and is broken by it after.
class Level114 final : public MainLevelBase {
public:
    struct BallData {
        Engine::Ref<Engine::Transform> OrbitCenter;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        float RotationSpeed = 100.0f;
        bool IsMerging = false;
        glm::vec3 InitialLocalPos{0.0f};
        glm::vec3 InitialScale{1.0f};
        glm::quat InitialOrbitRotation{1.0f, 0.0f, 0.0f, 0.0f};

        void DisableBall();
        void ResetInstant();
    };

    // Seconds from the break to the level back at its start.
    static constexpr float RESET_SECONDS = 1.0f;

    // The glide's ease: smooth step of the glide's share u, held to [0, 1].
    static float AbsorbStep(float u);

    Engine::Ref<Tools::Dragger> _dragger;
    Engine::Ref<Engine::ParticleSystem> _boxDeadParticle;
    Engine::Ref<Engine::SceneObject> _playerOrbitCenter;
    Engine::Ref<Engine::SceneObject> _playerBallTransform;
    Engine::Ref<Engine::SpriteRenderer> _playerBallRenderer;
    Engine::Ref<Tools::TriggerEmitter> _playerBallEmitter;
    float _playerRotationSpeed = 50.0f;
    Engine::Ref<Engine::ParticleSystem> _playerDeadParticle;
    Engine::Ref<AnimationTrigger> _playerOutlineAnimation;
    float _growthFactor = 2.0f;
    float _growthDuration = 0.5f;
    float _absorbDuration = 0.3f;
    std::vector<BallData> _ballDatas;
    std::string breakSFX;
    std::string mergeSFX;
    std::string boxExplosionSFX;

    int MergedCount() const { return _mergedCount; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnBallTouched(size_t index, Engine::Collider2D& other);
    Engine::Routine AbsorbAnimationRoutine(size_t index);
    void HandleBallMergeComplete(BallData& ball);
    void GrowPlayerBall();
    void OnPlayerTouched(Engine::Collider2D& other);
    void CheckWinCondition(Engine::SceneObject& box);
    void ResetLevelInstant();

    int _mergedCount = 0;
    int _totalTargets = 0;
    bool _isResetting = false;
    glm::vec3 _initialPlayerScale{1.0f};
    glm::quat _initialPlayerOrbitRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _initialPlayerOrbitPosition{0.0f};
};

}  // namespace Plumwick::Levels
