#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/201-300/Level203/Level203.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// One shape of a column: it knows the slot area it is over and tells the level when it is let go.
class Level203Item final : public Engine::Component {
public:
    Engine::Ref<AnimationTrigger> OutlineTrigger;
    Level203::ItemType type = Level203::ItemType::Triangle;
    Level203::ColumnSide side = Level203::ColumnSide::Left;
    Engine::Ref<Tools::Dragger> dragger;
    Engine::Ref<Tools::TraceMaker> traceMaker;
    Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
    Engine::Event<Level203Item&> onReleased;

    Tools::Dragger* Dragger() const { return dragger.Get(); }
    Level203Slot* CurrentSlot() const { return _currentSlot.Get(); }

    void Initialize(Level203::ColumnSide columnSide);
    // Out-back to the target; there the target becomes the drag's home and the callback runs.
    void MoveToPosition(const glm::vec3& target, float duration, std::function<void()> callback);
    // Back home through the dragger.
    void ResetToLastPos();

private:
    void OnSlotEnter(Engine::Collider2D& other);
    void OnSlotExit(Engine::Collider2D& other);

    Engine::Ref<Level203Slot> _currentSlot;
};

}  // namespace Plumwick::Levels
