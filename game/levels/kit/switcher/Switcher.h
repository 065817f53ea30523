#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/switcher/SwitcherChangeType.h"

namespace Plumwick::Tools {

class SwitcherItem;
class SwitcherPlace;

// A row of places whose items the player trades by dragging one onto another, until every place
// holds its correct item; then it reports and locks the items. One per level scene.
class Switcher final : public Engine::Component {
public:
    // Every place holds its correct item; raised on the release that completes the order.
    Engine::Event<> onItemPlacesAreCorrected;
    // Raised after every switch.
    Engine::Event<> onItemsSwitched;

    // The three lists go by the same index: a place, its starting item, its correct item.
    std::vector<Engine::Ref<SwitcherPlace>> switcherPlaces;
    std::vector<Engine::Ref<SwitcherItem>> switcherItems;
    std::vector<Engine::Ref<SwitcherItem>> correctSwitcherItemsOrder;
    SwitcherChangeType switcherChangeType = SwitcherChangeType::OnRelease;
    // The haptic preset Selection on every switch.
    bool useHapticEffect = false;

    Switcher() = default;
    // A copy takes the designer's values; its events start empty.
    Switcher(const Switcher& other) = default;

    // Every place holds its item of correctSwitcherItemsOrder.
    bool AreItemPlacesCorrect() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnItemReleased();
    void OnItemsChanged();
};

}  // namespace Plumwick::Tools
