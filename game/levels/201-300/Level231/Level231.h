#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
enum class RigidbodyInterpolation2D;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Floating balls in a box: a ball let go anywhere but on the bottom area flies back to the nearest
// free slot, and one that leaves the box undragged is sent back too. A ball let go on the bottom is
// pinned there (for good when it had left the box). Every ball pinned wins, and so does every ball
// resting outside the box 2 s after the last release that sent one back.
class Level231 final : public MainLevelBase {
public:
    // References
    std::vector<Engine::Ref<Tools::DraggerWithPhysics>> draggers;
    Engine::Ref<Tools::TriggerEmitter> box;
    Engine::Ref<Tools::TriggerEmitter> bottomTrigger;
    Engine::Ref<Tools::TriggerEmitter> leftSideBumper;
    Engine::Ref<Tools::TriggerEmitter> rightSideBumper;
    std::vector<Engine::Ref<Engine::SceneObject>> slots;
    // Return to slot
    float returnSpeed = 8.0f;
    float slotClaimRadius = 0.4f;
    float arriveRadius = 0.15f;
    // Bumpers
    float sideBumpForce = 4.0f;
    // Win
    float delayedWinCheckSeconds = 2.0f;
    float settleLinearSpeedThreshold = 0.25f;
    float settleAngularSpeedThreshold = 15.0f;
    // Audio
    std::string chessPiecePlaceSfx;
    float chessPlaceSfxCooldownSeconds = 0.25f;

    bool HasWon() const { return _hasWon; }
    bool IsPinned(Engine::Rigidbody2D* ball) const { return _bottomStuckBalls.count(ball) > 0; }
    bool IsReturning(Engine::Rigidbody2D* ball) const { return _returning.count(ball) > 0; }
    bool IsLocked(const Tools::DraggerWithPhysics* dragger) const {
        return _lockedDraggers.count(dragger) > 0;
    }
    bool DelayedWinCheckPending() const { return _delayedWinCheckAt >= 0.0f; }
    // The slot a released ball would fly to; false when there are no slots.
    bool GetNearestFreeSlot(const Engine::Rigidbody2D& ball, glm::vec2& target) const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void OnDragStarted(Tools::DraggerWithPhysics& dragger);
    void OnBallDragEnd(Tools::DraggerWithPhysics& dragger);
    void OnBoxExit(Engine::Collider2D& collider);
    void OnBoxEnter(Engine::Collider2D& collider);
    void OnBottomTriggerEnter(Engine::Collider2D& collider);
    void TrySideBump(Engine::Collider2D& collider, float sideX);
    void OnCircleTriggerEnter(Tools::DraggerWithPhysics& dragger, Engine::Collider2D& other);
    void TryStickBallToBottom(Engine::Rigidbody2D* ball);
    void PinBottomStuckBalls();
    void AdvanceReturningBalls();
    bool TryWinFromBottomStuck();
    void TryDelayedWin();
    void WinNow();
    void FreezeAllBallsForWin();
    void SendBack(Engine::Rigidbody2D& ball, const glm::vec2& target);
    bool IsKnownBall(const Engine::Rigidbody2D* ball) const;
    bool IsBallBeingDragged(const Engine::Rigidbody2D* ball) const;
    bool IsBallInsideBox(const Engine::Rigidbody2D& ball) const;
    bool IsBallInSlot(const Engine::Rigidbody2D& ball) const;
    bool AreAllBallsOutsideAndSettled() const;
    Tools::DraggerWithPhysics* GetDraggerFor(const Engine::Rigidbody2D* ball) const;
    Engine::Rigidbody2D* BallOf(const Tools::DraggerWithPhysics& dragger) const;
    void TriggerBallAnimation(const Engine::Rigidbody2D* ball) const;

    float _lastChessPlaceSfxAt = -999.0f;
    std::map<const Engine::Collider2D*, Tools::DraggerWithPhysics*> _circleTriggerToDragger;
    // Weak: a ball torn down with the scene before the box must not be read by its exit.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> _ballBodies;
    std::map<Engine::Rigidbody2D*, glm::vec2> _returning;
    std::set<Engine::Rigidbody2D*> _returningFromOutside;
    std::set<Engine::Rigidbody2D*> _exitedBalls;
    std::set<Engine::Rigidbody2D*> _bottomStuckBalls;
    std::map<Engine::Rigidbody2D*, glm::vec2> _bottomStuckPositions;
    std::map<Engine::Rigidbody2D*, Engine::RigidbodyInterpolation2D> _originalInterpolation;
    std::set<const Tools::DraggerWithPhysics*> _lockedDraggers;
    float _delayedWinCheckAt = -1.0f;
    bool _hasWon = false;
    Engine::Ref<Engine::Collider2D> _boxCollider;
    Engine::Ref<Engine::Collider2D> _bottomTriggerCollider;
};

}  // namespace Plumwick::Levels
