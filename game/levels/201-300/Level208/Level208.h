#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Children dragged one at a time until every hand their arm type asks for holds another child's
// hand; the chain is judged when a drag ends. Then they laugh, line up and wave pair by pair.
class Level208 final : public MainLevelBase {
public:
    // Which hands must be joined.
    enum class ArmType { Both = 0, Left = 1, Right = 2 };

    struct Human {
        Engine::Ref<Engine::Rigidbody2D> PhysicsBody;
        Level208::ArmType ArmType = Level208::ArmType::Both;
        // Its object is the child's.
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        // Rotation pivots
        Engine::Ref<Engine::SceneObject> LeftHandCenter;
        Engine::Ref<Engine::SceneObject> RightHandCenter;
        // Triggers, each on its hand's collider object
        Engine::Ref<Tools::TriggerEmitter> LeftHandTriggerEmitter;
        Engine::Ref<Tools::TriggerEmitter> RightHandTriggerEmitter;
        bool LeftHandConnected = false;
        bool RightHandConnected = false;
        Engine::Ref<Engine::Collider2D> currentLeftTarget;
        Engine::Ref<Engine::Collider2D> currentRightTarget;
    };

    // Audio & Haptics
    std::string winLaughSFX = "208_Children_Laugh";
    std::vector<Human> Humans;
    // Formation settings
    float gapDistance = 1.5f;
    float alignmentDuration = 0.5f;
    float targetWinYPosition = -0.9f;
    // Wave dance settings
    float waveUpAngle = 45.0f;
    // Each half of a wave takes 1 / waveSpeed seconds.
    float waveSpeed = 6.0f;
    float delayBetweenPairs = 0.2f;
    bool isLevelFinished = false;

    // Every child has the hands its arm type asks for joined (an empty list passes).
    bool CheckWinCondition() const;

protected:
    void Start() override;

private:
    void OnDragStarted(Human& human);
    void OnDragEnded(Human& human);
    void OnLeftHandEnter(Human& human, Engine::Collider2D& other);
    void OnLeftHandExit(Human& human, Engine::Collider2D& other);
    void OnRightHandEnter(Human& human, Engine::Collider2D& other);
    void OnRightHandExit(Human& human, Engine::Collider2D& other);
    bool IsRightHandOfAnother(const Human& human, const Engine::Collider2D& other) const;
    bool IsLeftHandOfAnother(const Human& human, const Engine::Collider2D& other) const;
    using HandEmitter = Engine::Ref<Tools::TriggerEmitter> Human::*;
    // The collider is on the given hand of a child other than `human`.
    bool IsHandOfAnother(const Human& human, const Engine::Collider2D& other, HandEmitter hand) const;
    Engine::Routine AlignAndPlayWaveSequence();
    Engine::Routine AnimateJointPair(Engine::Ref<Engine::SceneObject> rightArm,
                                     Engine::Ref<Engine::SceneObject> leftArm);
};

}  // namespace Plumwick::Levels
