/*
 * Listens to the emitter of each entry and, when a contact passes that entry's checks, moves its
 * own object onto the target. Awake finds the dragger and subscribes the designer's entries, and
 * SetSnapConfig sends later ones through the same routine. Subscriptions hold an entry's index, so
 * entries may only be appended: removing or reordering them would make listeners read another
 * entry.
 */
#include "game/levels/kit/trigger/Snapper.h"

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/kit/drag/DraggerBase.h"

namespace Plumwick::Tools {

// The listened count is left at 0, so the copy's Awake subscribes from the first entry; taking
// over the count would leave the copied entries unheard.
Snapper::Snapper(const Snapper& other)
    : ToolBase(other), snapConfigs(other.snapConfigs), gizmosRadius(other.gizmosRadius) {}

void Snapper::Awake() {
    _dragger = GetComponent<DraggerBase>();
    SubscribeNewEntries();
}

void Snapper::SetSnapConfig(TriggerEmitter& newTriggerEmitter, int /*changingConfigIndex*/) {
    snapConfigs.emplace_back(&newTriggerEmitter);
    SubscribeNewEntries();
}

void Snapper::SubscribeNewEntries() {
    while (_listenedEntries < snapConfigs.size()) {
        // Counted before the emitter is looked at, so an entry without one is passed over for
        // good. With three entries counted and a fourth appended, only index 3 is subscribed.
        const size_t index = _listenedEntries++;
        if (TriggerEmitter* emitter = snapConfigs[index].triggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, index](Engine::Collider2D& other) { OnEntered(index, other); }));
        }
    }
}

void Snapper::OnEntered(size_t index, Engine::Collider2D& other) {
    if (!isActive || index >= snapConfigs.size()) {
        return;
    }
    // A copy: listeners of the events below may append entries.
    const SnapConfigs config = snapConfigs[index];
    DraggerBase* dragger = _dragger.Get();
    if (config.checkIsDragging && (dragger == nullptr || !dragger->IsDragging())) {
        return;
    }
    // With an override, even a collider of another object can cause the snap; without one, the
    // collider must sit on this very scene object.
    if (Engine::Collider2D* only = config.overriddenTriggerCollider.Get()) {
        if (&other != only) {
            return;
        }
    } else if (&other.GetSceneObject() != &GetSceneObject()) {
        return;
    }
    // Read from the entry now, not at subscription, which is how an emitter swapped in by
    // UpdateTriggerEmitter becomes the target.
    TriggerEmitter* emitter = config.triggerEmitter.Get();
    if (emitter == nullptr) {
        return;
    }

    if (dragger != nullptr) {
        if (config.deactivateDraggerOnSnap) {
            dragger->isActive = false;
        } else if (dragger->isActive && dragger->IsDragging()) {
            dragger->CancelDrag(false);
        }
    }
    // Silences the emitter for all its listeners, other snappers included. It happens before
    // onSnapped, so a listener there can switch the emitter on again.
    if (config.deactivateTriggerEmitterOnSnap) {
        emitter->isActive = false;
    }
    Place(config, *emitter);

    // The emitter may be gone when the delay ends; the Ref then yields null and onSnappedWithLerp
    // is not raised.
    const Engine::Ref<TriggerEmitter> target(emitter);
    onSnapped.Invoke(*emitter);
    if (config.snapWithLerp) {
        ExtensionMethods::WaitAndDo(*this, config.snapLerpDuration, [this, target] {
            if (TriggerEmitter* snappedTo = target.Get()) {
                onSnappedWithLerp.Invoke(*snappedTo);
            }
        });
    }
}

void Snapper::Place(const SnapConfigs& config, TriggerEmitter& emitter) {
    Engine::Transform& transform = GetTransform();
    const Engine::Transform* point = config.targetPoint.Get();

    const glm::vec3 position =
        point != nullptr ? point->Position() : emitter.GetTransform().Position() + config.positionOffset;
    std::optional<glm::quat> pointRotation;
    std::optional<glm::vec3> eulerRotation;
    // The point's rotation wins even over keepRotationSame. With an entry's defaults the object
    // turns to zero Euler degrees, while its scale stays.
    if (point != nullptr && config.useTargetPointRotation) {
        pointRotation = point->Rotation();
    } else if (!config.keepRotationSame) {
        eulerRotation = config.rotation;
    }
    std::optional<glm::vec3> scale;
    if (point != nullptr && config.useTargetPointScale) {
        // A local scale is copied, so under parents of different scale the two objects still
        // differ in world size.
        scale = point->LocalScale();
    } else if (!config.keepScaleSame) {
        scale = config.scale;
    }

    if (!config.snapWithLerp) {
        transform.SetPosition(position);
        if (pointRotation) {
            transform.SetRotation(*pointRotation);
        } else if (eulerRotation) {
            transform.SetEulerAngles(*eulerRotation);
        }
        if (scale) {
            transform.SetLocalScale(*scale);
        }
        return;
    }

    // The target values were read once above, so a point that moves during the tween is not
    // followed.
    const float duration = config.snapLerpDuration;
    const Engine::Ease ease = config.snapLerpEase;
    Engine::TransformTweens::Move(transform, position, duration).SetEase(ease);
    if (pointRotation) {
        Engine::TransformTweens::RotateQuaternion(transform, *pointRotation, duration).SetEase(ease);
    } else if (eulerRotation) {
        Engine::TransformTweens::Rotate(transform, *eulerRotation, duration, Engine::RotateMode::Fast)
            .SetEase(ease);
    }
    if (scale) {
        Engine::TransformTweens::Scale(transform, *scale, duration).SetEase(ease);
    }
}

}  // namespace Plumwick::Tools
