#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Small black holes dragged onto a central one: each let go over it is sucked in and the central
// hole grows; once all are in, it comes alive and swallows the listed objects of the scene.
class Level153 final : public MainLevelBase {
public:
    struct DraggableHole {
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

        // The hole's object: its dragger's, none without one.
        Engine::SceneObject* Object() const;
    };

    // A contact counts when it is the central hole itself or one of its direct children.
    static bool IsCentralHolePart(const Engine::Transform& other, const Engine::Transform& centralHole);

    std::string growSFX = "24_Wrong_Shake";
    std::string blackHoleSequenceSFX = "153_Blackhole_Sequence";
    Engine::Ref<Engine::SceneObject> _centralBlackHole;
    Engine::Ref<AnimationTrigger> _outlineHoleAnimTrigger;
    Engine::Ref<AnimationTrigger> _blackHoleEndAnimation;
    std::vector<DraggableHole> _draggableHoles;
    std::vector<Engine::Ref<Engine::SceneObject>> _pullableObjects;
    float _pullDuration = 2.0f;
    float _rotationAmount = 360.0f;
    float _perMergeScale = 0.15f;
    float _waitForWin = 2.0f;

    int MergedCount() const { return _mergedCount; }
    bool IsSequenceActive() const { return _isSequenceActive; }
    const glm::vec3& BlackHoleStartScale() const { return _blackHoleStartScale; }
    // The repeating warning haptic of the end, tied to this level.
    const Engine::Sequence& HapticLoop() const { return _hapticLoopTween; }

protected:
    void Start() override;

private:
    void OnHoleTriggerStay(size_t hole, Engine::Collider2D& other);
    void MergeHole(size_t hole);
    void CheckCompletion();
    void ActivateBlackHole();
    void PullObject(Engine::SceneObject& object);
    void CompleteLevel();
    bool IsMerged(size_t hole) const;

    std::vector<size_t> _mergedHoles;
    int _mergedCount = 0;
    glm::vec3 _blackHoleStartScale{1.0f};
    bool _isSequenceActive = false;
    Engine::Sequence _hapticLoopTween;
};

}  // namespace Plumwick::Levels
