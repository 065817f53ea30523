#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/ToolBase.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {

class DraggerBase;

// Puts a dragged object onto a target: when the object enters one of its entries' trigger
// emitters during a drag, the drag stops and the object moves onto the target, at once or with a
// short tween. The object must carry a dragger.
class Snapper final : public ToolBase {
public:
    // One snap target. Inside this record the getter `TriggerEmitter()` hides the type's name, hence
    // the qualified type names.
    class SnapConfigs final {
    public:
        explicit SnapConfigs(Tools::TriggerEmitter* triggerEmitter) : triggerEmitter(triggerEmitter) {}

        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        // When set, only this collider's entry counts instead of any collider of the snapper's object.
        Engine::Ref<Engine::Collider2D> overriddenTriggerCollider;
        // When set, the object snaps to this point instead of the emitter's position.
        Engine::Ref<Engine::Transform> targetPoint;
        // Added to the emitter's world position when there is no target point.
        glm::vec3 positionOffset{0.0f};
        // World Euler degrees given on snap unless kept.
        glm::vec3 rotation{0.0f};
        // Local scale given on snap unless kept; left at zero it shrinks the object to nothing.
        glm::vec3 scale{0.0f};
        bool keepRotationSame = false;
        bool keepScaleSame = true;
        bool useTargetPointRotation = false;
        bool useTargetPointScale = false;
        bool checkIsDragging = true;
        bool deactivateTriggerEmitterOnSnap = true;
        bool deactivateDraggerOnSnap = true;
        bool snapWithLerp = true;
        // Seconds of the snap tweens and the delay of onSnappedWithLerp.
        float snapLerpDuration = 0.2f;
        Engine::Ease snapLerpEase = Engine::Ease::Linear;

        Tools::TriggerEmitter* TriggerEmitter() const { return triggerEmitter.Get(); }
        Engine::Collider2D* OverriddenTriggerCollider() const { return overriddenTriggerCollider.Get(); }
        Engine::Transform* TargetPoint() const { return targetPoint.Get(); }
        const glm::vec3& PositionOffset() const { return positionOffset; }
        const glm::vec3& Rotation() const { return rotation; }
        const glm::vec3& Scale() const { return scale; }
        bool KeepRotationSame() const { return keepRotationSame; }
        bool KeepScaleSame() const { return keepScaleSame; }
        bool UseTargetPointRotation() const { return useTargetPointRotation; }
        bool UseTargetPointScale() const { return useTargetPointScale; }
        bool CheckIsDragging() const { return checkIsDragging; }
        bool DeactivateTriggerEmitterOnSnap() const { return deactivateTriggerEmitterOnSnap; }
        bool DeactivateDraggerOnSnap() const { return deactivateDraggerOnSnap; }
        bool SnapWithLerp() const { return snapWithLerp; }
        float SnapLerpDuration() const { return snapLerpDuration; }
        Engine::Ease SnapLerpEase() const { return snapLerpEase; }

        // Swaps the target without touching any subscription: the entry still listens to the
        // emitter it was subscribed to, and snaps onto (and reports) the new one.
        void UpdateTriggerEmitter(Tools::TriggerEmitter* newTriggerEmitter) {
            triggerEmitter = newTriggerEmitter;
        }
    };

    std::vector<SnapConfigs> snapConfigs;
    // Raised at the moment of a snap with the target's emitter, tweens still running or not.
    Engine::Event<TriggerEmitter&> onSnapped;
    // Raised snapLerpDuration after a tweened snap.
    Engine::Event<TriggerEmitter&> onSnappedWithLerp;
    // Editor drawing only.
    float gizmosRadius = 0.2f;

    Snapper() = default;
    // A copy takes the designer's entries only; it subscribes them itself when it wakes.
    Snapper(const Snapper& other);

    // Appends an entry with the record's defaults for the emitter and listens to it. Entries already
    // there keep their single subscription. `changingConfigIndex` is unused; callers pass 0.
    void SetSnapConfig(TriggerEmitter& newTriggerEmitter, int changingConfigIndex = 0);

protected:
    void Awake() override;

private:
    void SubscribeNewEntries();
    void OnEntered(size_t index, Engine::Collider2D& other);
    void Place(const SnapConfigs& config, TriggerEmitter& emitter);

    Engine::Ref<DraggerBase> _dragger;
    // The leading entries of snapConfigs that are listened to.
    size_t _listenedEntries = 0;
};

}  // namespace Plumwick::Tools
