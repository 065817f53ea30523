#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/switcher/SwitcherChangeType.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {

class SwitcherItem;
class TriggerEmitter;

// One slot of a switcher's row: holds one item and trades it with a foreign item dragged onto it.
// The place's object carries the trigger emitter that notices the items.
class SwitcherPlace final : public Engine::Component {
public:
    // Raised after every switch of any place.
    static inline Engine::Event<> OnItemsChanged;

    // The place's own emitter, taken when the component wakes.
    Engine::Ref<TriggerEmitter> triggerEmitter;
    SwitcherChangeType changeType = SwitcherChangeType::OnRelease;

    SwitcherPlace() = default;
    // A copy holds no item and listens to nothing yet.
    SwitcherPlace(const SwitcherPlace& other) : Engine::Component(other), changeType(other.changeType) {}

    // The place takes the item (both links) and both start listening.
    void Initialize(Tools::SwitcherItem& initialItem,
                    SwitcherChangeType switcherChangeType = SwitcherChangeType::OnRelease);
    // Trades this place's item with `otherItem`: each glides onto the other's place (in enter mode
    // the dragged one only gets this place as its return point) and the links follow at once.
    void SwitchItems(Tools::SwitcherItem& otherItem);

    Tools::SwitcherItem* SwitcherItem() const;
    // A foreign item last seen entering this place (release mode); kept after a switch.
    Tools::SwitcherItem* OtherInsideItem() const;

    // Seconds of the glide of a switched item.
    static constexpr float SWITCH_DURATION = 0.2f;

protected:
    void Awake() override;

private:
    void OnItemEntered(Engine::Collider2D& other);
    void OnItemExited(Engine::Collider2D& other);
    // The item on the collider's object when it belongs to another place and can be dragged.
    Tools::SwitcherItem* ForeignActiveItem(Engine::Collider2D& other) const;
    void TakeItem(Tools::SwitcherItem& item);
    static void GlideTo(Tools::SwitcherItem& item, const SwitcherPlace& place);

    Engine::Ref<Tools::SwitcherItem> _switcherItem;
    Engine::Ref<Tools::SwitcherItem> _otherInsideItem;
    bool _listening = false;
};

}  // namespace Plumwick::Tools
