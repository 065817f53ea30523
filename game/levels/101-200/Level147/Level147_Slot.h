#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/101-200/Level147/Level147_PatternType.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

class Level147_Item;

// One place of the picture: it holds one tile, wants one part of the picture, and trades its tile
// with a tile dropped onto it.
class Level147_Slot final : public Engine::Component {
public:
    // Seconds of a swapped tile's move into its new slot.
    static constexpr float SWAP_SECONDS = 0.2f;

    // Settings
    Level147_PatternType _requiredType = Level147_PatternType::TopLeft;
    // Components
    Engine::Ref<Tools::TriggerEmitter> _trigger;
    // Audio & Haptics
    std::string Move_Whoosh_Short = "147_Move_Whoosh_Short";

    // Raised after every swap into this slot.
    Engine::Event<>& OnRequestCheckWin() { return _onRequestCheckWin; }
    Level147_Item* CurrentItem() const { return _currentItem.Get(); }
    void SetCurrentItem(Level147_Item* item) { _currentItem = item; }

    // Takes the tile at once and starts noticing the tiles over its trigger.
    void Initialize(Level147_Item& item);
    // Trades tiles with the slot the incoming tile comes from.
    void SwapItems(Level147_Item& incoming);
    // Holds the tile of the part it wants.
    bool IsCorrect() const;

private:
    void OnTileStays(Engine::Collider2D& other);
    void OnTileLeaves(Engine::Collider2D& other);

    Engine::Event<> _onRequestCheckWin;
    Engine::Ref<Level147_Item> _currentItem;
};

}  // namespace Plumwick::Levels
