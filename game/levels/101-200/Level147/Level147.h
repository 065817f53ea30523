#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Levels {

class Level147_Item;
class Level147_Slot;

// Nine picture tiles shuffled over a 3 x 3 set of slots; swapping them until each slot holds its
// own part of the picture wins.
class Level147 final : public MainLevelBase {
public:
    // Paired by index at the start: slot i receives item i.
    std::vector<Engine::Ref<Level147_Slot>> slots;
    std::vector<Engine::Ref<Level147_Item>> items;
    Engine::Ref<AnimationTrigger> _outlineAnimation;

    void CheckWin();
    bool IsFinished() const { return _isFinished; }

protected:
    void Start() override;

private:
    bool _isFinished = false;
};

}  // namespace Plumwick::Levels
