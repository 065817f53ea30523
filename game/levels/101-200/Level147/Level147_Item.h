#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/101-200/Level147/Level147_PatternType.h"

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

class Level147_Slot;

// One picture tile: dragged onto another slot it swaps with that slot's tile, else it slides back.
class Level147_Item final : public Engine::Component {
public:
    // Settings
    Level147_PatternType _patternType = Level147_PatternType::TopLeft;
    // Components
    Engine::Ref<Tools::Dragger> _dragger;

    Level147_PatternType PatternType() const { return _patternType; }
    Tools::Dragger* Dragger() const { return _dragger.Get(); }
    Level147_Slot* CurrentSlot() const { return _currentSlot.Get(); }
    void SetCurrentSlot(Level147_Slot* slot) { _currentSlot = slot; }
    Level147_Slot* TargetSlot() const { return _targetSlot.Get(); }
    void SetTargetSlot(Level147_Slot* slot) { _targetSlot = slot; }

    // The drag's end: a swap with the slot the tile is over, or the slide back to its own.
    void OnDrop();
    // The picture is done: the tile can no longer be dragged, even once a running move ends.
    void Lock();
    bool IsLocked() const { return _locked; }

protected:
    void Awake() override;

private:
    Engine::Ref<Level147_Slot> _currentSlot;
    Engine::Ref<Level147_Slot> _targetSlot;
    bool _locked = false;
};

}  // namespace Plumwick::Levels
