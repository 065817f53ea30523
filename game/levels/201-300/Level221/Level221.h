#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Dragger;
class Switcher;
class SwitcherItem;
class SwitcherPlace;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Items traded between places by the switcher until each place holds its correct item; an item that
// arrives in a new place flashes its outline, and the correct order wins. Nothing is a wrong move.
class Level221 final : public MainLevelBase {
public:
    // Seconds after the start before the places' items are recorded (the switcher has set them by then).
    static constexpr float RECORD_DELAY = 0.1f;
    // Seconds between the win and the outlines.
    static constexpr float OUTLINE_DELAY = 0.1f;

    std::string grabSFX = "18_Switch_Off";
    std::string dropSFX = "18_Switch_On";
    std::vector<Engine::Ref<Tools::SwitcherPlace>> _switcherPlaces;
    // Entry k belongs to the item whose outline is entry k of _outlineTriggers.
    std::vector<Engine::Ref<Tools::Dragger>> _draggers;
    Engine::Ref<Tools::Switcher> switcher;
    std::vector<Engine::Ref<AnimationTrigger>> _outlineTriggers;

    // The item each place held when last looked at, by the place's index; none before the record.
    const std::vector<std::optional<Engine::Ref<Tools::SwitcherItem>>>& PreviousStates() const {
        return _previousStates;
    }

protected:
    void Start() override;

private:
    void RecordStates();
    void OnItemsSwitched();
    void OnItemPlacesAreCorrected();

    std::vector<std::optional<Engine::Ref<Tools::SwitcherItem>>> _previousStates;
};

}  // namespace Plumwick::Levels
