#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level167_SnapSpot;

// A box the player drags onto free snap spots; on the network it blocks the segments it covers.
class Level167_DraggableBox final : public Engine::Component {
public:
    static constexpr const char* SNAP_SPOT_TAG = "CustomTag1";
    static constexpr float SNAP_SECONDS = 0.2f;
    // How far from the box's start a spot counts as the one it stands on.
    static constexpr float START_SPOT_RADIUS = 0.1f;

    Engine::Ref<AnimationTrigger> _outlineTrigger;
    Engine::Ref<Tools::Dragger> _dragger;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    Engine::Ref<Engine::Collider2D> _boxCollider;
    uint32_t _snapSpotLayer = 0;

    AnimationTrigger* OutlineTrigger() const;
    Level167_SnapSpot* CurrentSpot() const;
    // Back to the start at once, on the spot it started on.
    void ResetBox();

protected:
    void Start() override;

private:
    void CheckSnap();
    void GlideTo(const glm::vec3& position, bool withOutline);

    Engine::Ref<Level167_SnapSpot> _candidateSpot;
    Engine::Ref<Level167_SnapSpot> _currentSpot;
    glm::vec3 _startPos{0.0f};
    Engine::Ref<Level167_SnapSpot> _initialSpot;
};

}  // namespace Plumwick::Levels
