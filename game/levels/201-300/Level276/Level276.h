/*
 * Declares the state, tunable values and event handlers of a ball-and-blocks puzzle. A scene
 * builder fills the public references and numbers, and the handlers then respond to the ball
 * click, ball collisions, block drags and the finish trigger. They share one BallState and a stop
 * counter, so what an event does depends on the run's progress. A failed run does not end the
 * level: state returns to Idle, the counter to zero, and the ball and blocks to their starting
 * places.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
// An enum declared without its values has int as its underlying type, which is enough for StopBall
// to take one by value. The full definition must keep that type, or the two declarations conflict.
enum class RigidbodyType2D;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball rolls at a fixed speed toward the finish and stops at every block in its way; dragging the
// stopping block frees it. Only a finish after exactly two stops wins. Blocks reach the track only
// by being dropped in the ramp zone, which pushes them along the ramp.
class Level276 final : public MainLevelBase {
public:
    // A winning run goes Idle, Rolling, Stopped, Rolling, Stopped, Rolling and then on to the
    // finish. A third stop ends in Finished instead of Stopped, although the ball has not reached
    // the finish zone. After a click the state stays Idle until the start delay has passed.
    enum class BallState { Idle = 0, Rolling = 1, Stopped = 2, Finishing = 3, Finished = 4 };

    // The scene puts this tag on the trigger areas around the blocks and around the ball, so it
    // must be the same in both places.
    static constexpr const char* BLOCK_PLACEMENT_COLLIDER_TAG = "CustomTag1";
    static constexpr size_t OVERLAP_BUFFER_SIZE = 32;

    std::vector<Engine::Ref<Tools::DraggerWithPhysics>> blockDraggers;
    Engine::Ref<Tools::Toucher> ballToucher;
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
    Engine::Ref<Engine::Collider2D> ballCollider;
    Engine::Ref<Engine::SpriteRenderer> ballRenderer;
    Engine::Ref<Tools::TriggerEmitter> finishEmitter;
    Engine::Ref<Engine::Collider2D> rampZoneTrigger;
    glm::vec2 rampPushDirection{1.0f, 0.0f};
    // Zero until the scene sets it. The value acts as a starting speed that the block's drag then
    // uses up.
    float rampPushForce = 0.0f;
    Engine::Ref<Engine::Transform> rollDirection;
    float rollSpeed = 0.0f;
    float rollStartDelay = 0.1f;
    float resetFadeDuration = 0.0f;
    float resetDelay = 0.0f;
    std::string woodenWheelsTurningLoopSfx;
    std::string spaceExplosionPoofSfx;
    std::string chessPiecePlaceSfx;
    std::string thudPlaceSetSfx;

    static const char* StateName(BallState state);

    BallState State() const { return _state; }
    int StopCount() const { return _stopCount; }
    const Engine::SoundHandle& RollingLoopSound() const { return _rollingLoopSound; }
    // Frees the ball from its current stopper, as dragging that block does.
    void ResumeRollingFromStopper(Tools::DraggerWithPhysics& block);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CacheBlockColliders();
    void SetBlocksActive(bool active);
    void OnBallClicked();
    void StartRolling();
    void OnBallCollisionEnter2D(const Engine::Collision2D& collision);
    Tools::DraggerWithPhysics* FindBlockDragger(const Engine::Collider2D& collider) const;
    void StopBallByBlock(Tools::DraggerWithPhysics& block);
    void OnBlockDragStarted(Tools::DraggerWithPhysics& block);
    void OnBlockDragEnded(Tools::DraggerWithPhysics& block);
    void LockOtherBlocksWhileDragging(const Tools::DraggerWithPhysics& dragged);
    void RestoreBlockLocksAfterDragging();
    bool IsOverlappingOtherBlocks(const Tools::DraggerWithPhysics& block);
    void IgnoreBallCollisions(const Tools::DraggerWithPhysics& block, bool ignore) const;
    void ReturnBlockToStart(Tools::DraggerWithPhysics& block, float seconds);
    void OnFinishTriggerEnter2D(Engine::Collider2D& other);
    void ApplyFinishResult();
    void PlayFailurePuff();
    void ResetLevel();
    void StartRollingLoopSfx();
    void StopRollingLoopSfx();
    void StopBall(Engine::RigidbodyType2D type) const;

    // These maps are keyed by the dragger's address, so iterating over them follows addresses and
    // not the order of blockDraggers.
    std::map<const Tools::DraggerWithPhysics*, Engine::Ref<Engine::Collider2D>> _blockColliders;
    std::map<const Tools::DraggerWithPhysics*, Engine::Ref<Engine::Rigidbody2D>> _blockRigidbodies;
    std::map<const Tools::DraggerWithPhysics*, glm::vec3> _blockStartPositions;
    std::map<const Tools::DraggerWithPhysics*, Engine::Ref<Engine::Collider2D>> _blockPlacementColliders;
    // Fixed storage for up to 32 raw pointers, null at first. The entries own nothing.
    std::array<Engine::Collider2D*, OVERLAP_BUFFER_SIZE> _overlapBuffer{};
    Engine::Ref<Engine::Collider2D> _ballPlacementCollider;
    BallState _state = BallState::Idle;
    Engine::Ref<Tools::DraggerWithPhysics> _currentStopper;
    int _stopCount = 0;
    int _finishStopCount = 0;
    glm::vec3 _ballStartPosition{0.0f};
    int _ballDefaultLayer = 0;
    bool _isBallAnimating = false;
    Engine::SoundHandle _rollingLoopSound;
};

}  // namespace Plumwick::Levels
