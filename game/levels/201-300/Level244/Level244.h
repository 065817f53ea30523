#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Shapes dragged onto a four by four board: no row may hold two pieces of one shape, no column two
// of one colour. A placement that breaks either blows every piece on the board up and sends them all
// home; a full board without a clash wins.
class Level244 final : public MainLevelBase {
public:
    struct CellContent {
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        std::string shape;
    };
    struct BoardState {
        bool conflict = false;
        bool complete = false;
    };

    static constexpr float HoveredCellOpacity = 0.2f;
    static constexpr float NormalCellOpacity = 0.1f;
    static constexpr int GridSize = 4;
    static constexpr const char* OuterlineAnimTag = "CustomTag8";
    static constexpr const char* ExplosionAnimTag = "CustomTag9";
    static constexpr const char* CircleTag = "CustomTag1";
    static constexpr const char* TriangleTag = "CustomTag2";
    static constexpr const char* SquareTag = "CustomTag3";
    static constexpr const char* StarTag = "CustomTag4";
    static constexpr float HOVER_FADE_SECONDS = 0.2f;
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // Every pair of occupied cells is looked at: one colour twice in a column or one shape twice in a
    // row is a conflict; all `cellCount` cells filled without one is complete.
    static BoardState CheckBoardState(const std::map<int, CellContent>& grid, int cellCount);

    std::vector<Engine::Ref<Tools::Dragger>> draggers;
    Engine::Ref<Engine::SceneObject> gridParent;
    glm::vec3 triangleOffset{0.0f};
    glm::vec3 squareOffset{0.0f};
    glm::vec3 circleOffset{0.0f};
    glm::vec3 starOffset{0.0f};
    float explosionWaitDuration = 1.5f;
    float fadeInDuration = 0.5f;
    // Audio
    std::string moveWhooshShortSfx;
    std::string spaceExplosionPoofSfx;

    const std::vector<Engine::Ref<Tools::TriggerEmitter>>& GridCellTriggers() const {
        return gridCellTriggers;
    }
    const std::map<int, CellContent>& Grid() const { return grid; }
    // The cell the piece lies on, or -1.
    int CellOf(const Tools::Dragger& piece) const;
    bool IsResetting() const { return isResetting; }

    void ResetLevel();

protected:
    void Start() override;

private:
    void OnGridCellTriggerEnter(size_t cell, Engine::Collider2D& other);
    void OnGridCellTriggerExit(size_t cell);
    void OnDragStarted(size_t piece);
    void OnDragEnded(size_t piece);
    void SendBack(size_t piece);
    void Hover(size_t cell, bool hovered);
    glm::vec3 OffsetOf(const std::string& shape) const;
    void PlayOutline(size_t piece) const;
    void ReturnPieces();

    std::vector<Engine::Ref<Tools::TriggerEmitter>> gridCellTriggers;
    // An index into gridCellTriggers, or -1.
    int hoveredCell = -1;
    std::map<int, CellContent> grid;
    // Piece index to cell index.
    std::map<size_t, int> draggerToCell;
    std::vector<glm::vec3> draggerInitialPositions;
    bool isResetting = false;
};

}  // namespace Plumwick::Levels
