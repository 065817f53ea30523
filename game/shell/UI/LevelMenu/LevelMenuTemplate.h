#pragma once

namespace Engine {
class SceneObject;
}

namespace Plumwick {

// The level menu's screen template: a card that can be dragged down, a header with the close
// button, a horizontal pager of pages of level buttons with a dot per page, and the inactive
// level button template.
class LevelMenuTemplate final {
public:
    static constexpr int PAGE_COUNT = 13;
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 6;
    static constexpr float CARD_WIDTH = 984.0f;
    static constexpr float CARD_HEIGHT = 1680.0f;
    static constexpr float CELL = 196.0f;
    static constexpr float CELL_SPACING = 28.0f;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Plumwick
