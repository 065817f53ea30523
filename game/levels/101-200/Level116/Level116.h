#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Dragger;
class Switcher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Items swapped between places by the switcher until they stand in the correct order; the order
// wins and the items' outlines play.
class Level116 final : public MainLevelBase {
public:
    // Seconds between the win and the outlines.
    static constexpr float OUTLINE_DELAY = 0.1f;

    std::vector<Engine::Ref<Tools::Dragger>> _draggers;
    Engine::Ref<Tools::Switcher> switcher;
    std::vector<Engine::Ref<AnimationTrigger>> _outlineTriggers;

protected:
    void Start() override;

private:
    void OnItemPlacesAreCorrected();
};

}  // namespace Plumwick::Levels
