/*
 * Declares the maze level's component. Its public references, tags and sound names are the wiring
 * that the scene builder fills in, while the private part holds the run's state and the layout
 * that a reset restores. The read-only getters let a caller follow the waiting, dead and finished
 * states without changing them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

// These two belong to the global namespace, unlike the engine and tool types below.
class AnimationTrigger;
class GyroBasedMovement;

namespace Engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tilt the ball through the maze, eat three items, then break the purple door. A wall, or the door
// too early, shatters the ball; a second later it is back at the start with the maze as it was.
class Level210 final : public MainLevelBase {
public:
    static constexpr float CALIBRATION_DELAY_SECONDS = 0.25f;
    static constexpr float RESPAWN_SECONDS = 1.0f;
    static constexpr float EAT_SECONDS = 0.2f;
    // Applied to the current scale per item, so three items give 1.1 * 1.1 * 1.1 = 1.331 times the
    // starting size.
    static constexpr float GROW_FACTOR = 1.1f;
    static constexpr int _targetCount = 3;

    // The tilt, in g on all three axes, that releases a waiting ball.
    static bool ReleasesTheBall(const glm::vec3& now, const glm::vec3& calibration, float threshold);

    std::string explodeSFX = "131_Space_Explosion_Poof";
    std::string eatSFX = "87_Boost_On";
    std::string breakDoorSFX = "60_Break_Scifi_Hit";
    std::string launchSFX = "167_Launch_Boost";
    Engine::Ref<GyroBasedMovement> _ballMovement;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
    Engine::Ref<Engine::SpriteRenderer> _ballSprite;
    Engine::Ref<Tools::TraceMaker> _traceMaker;
    std::vector<Engine::Ref<Engine::SceneObject>> _collectibles;
    Engine::Ref<Engine::SceneObject> _purpleDoorObject;
    // Parent of the door's pieces. It is activated when the door breaks, just before their
    // animations are triggered.
    Engine::Ref<Engine::SceneObject> _purpleDoorBreakParent;
    std::vector<Engine::Ref<AnimationTrigger>> _breakAnimationTriggers;
    Engine::Ref<Engine::ParticleSystem> _shatterEffect;
    Engine::Ref<AnimationTrigger> _outlineEffect;
    std::string _wallTag = "CustomTag1";
    // While this or the item tag is empty, its check is skipped: the door neither kills nor
    // breaks, and items are not collected.
    std::string _doorTag;
    std::string _collectibleTag;
    float _startMovementThreshold = 0.15f;

    bool IsWaiting() const { return _isWaitingForUserAction; }
    bool IsDead() const { return _isDead; }
    bool IsFinished() const { return _isLevelFinished; }
    int CollectedCount() const { return _collectedCount; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ResetLevelState();
    void InitiateStableWait();
    void OnTriggerenter(Engine::Collider2D& other);
    void CollectItem(Engine::SceneObject& item);
    void HandleCollision(Engine::Collider2D& other);
    void HandleDeath();
    void RespawnBall();
    void BreakDoorAndWin();
    void SetMovementEnabled(bool enabled);
    void SetBallVelocity(const glm::vec2& velocity);
    void TriggerOutline();
    void StopBallAndItemTweens();

    // Fetched from the ball's movement component in Start. While it is empty, setting a velocity
    // does nothing.
    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    bool _isDead = false;
    bool _isLevelFinished = false;
    // Starts true, so the ball is held until a tilt releases it.
    bool _isWaitingForUserAction = true;
    // Neutral pose that later readings are compared with, sampled again after each respawn.
    glm::vec3 _calibrationTilt{0.0f};
    int _collectedCount = 0;
    glm::vec3 _initialScale{1.0f};
    // Filled once in Start and keyed by object address, so a reset finds each item's own values
    // whatever its place in the list.
    std::map<const Engine::SceneObject*, glm::vec3> _collectibleInitialScales;
    std::map<const Engine::SceneObject*, glm::vec3> _collectibleInitialPositions;
};

}  // namespace Plumwick::Levels
