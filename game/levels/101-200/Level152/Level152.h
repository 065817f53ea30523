#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Coloured squares, triangles and circles dragged into the cells of a grid; a tap sends a placed
// shape home. Solved once every cell is full and each row and column rule adds up: the shapes of
// the rule's colour in that line must count the rule's number of edges.
class Level152 final : public MainLevelBase {
public:
    static constexpr int NONE = -1;

    enum class ShapeType { Square = 0, Triangle = 1, Circle = 2 };
    enum class ShapeColor { Pink = 0, Blue = 1, White = 2 };

    struct GridCell {
        Engine::Ref<Engine::Transform> cellRoot;
        Engine::Ref<Engine::SpriteRenderer> outlineRenderer;
        int rowIndex = 0;
        int columnIndex = 0;
        bool isOccupied = false;
        // Index into `shapes`, NONE when empty.
        int currentShape = NONE;
    };

    struct Shape {
        Engine::Ref<Engine::Transform> shapeRoot;
        Engine::Ref<Engine::SpriteRenderer> shapeRenderer;
        Engine::Ref<Engine::SpriteRenderer> ringShapeRenderer;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<AnimationTrigger> ringAnimation;
        ShapeType shapeType = ShapeType::Square;
        ShapeColor shapeColor = ShapeColor::Pink;
        int edgeCount = 0;
        // Index into `gridCells`, NONE when off the grid.
        int currentCell = NONE;
        glm::vec3 initialPosition{0.0f};
        glm::vec3 initialScale{1.0f};
        bool isPlacedOnGrid = false;
        Engine::Color originalColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    struct RowConstraint {
        int rowIndex = 0;
        ShapeColor requiredColor = ShapeColor::Pink;
        int requiredTotal = 0;
    };

    struct ColumnConstraint {
        int columnIndex = 0;
        ShapeColor requiredColor = ShapeColor::Pink;
        int requiredTotal = 0;
    };

    // Edges a shape type adds to a rule: square 4, triangle 3, circle (and anything else) 0.
    static int EdgeCountOf(ShapeType type);
    // Among the free cells (nullopt: taken), the index of the one closest to `point`, counting only
    // distances below `snapDistance`; the earlier cell wins a tie. NONE when none is in range.
    static int NearestFreeCell(const std::vector<std::optional<glm::vec3>>& freeCentres,
                               const glm::vec3& point, float snapDistance);
    // The edges of the shapes of `color` standing in the cells of one row (or one column).
    static int RowTotal(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes, int rowIndex,
                        ShapeColor color);
    static int ColumnTotal(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes,
                           int columnIndex, ShapeColor color);
    // Every cell holds a shape and every rule adds up (no rules: a full grid is enough).
    static bool IsSolved(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes,
                         const std::vector<RowConstraint>& rows,
                         const std::vector<ColumnConstraint>& columns);

    std::vector<GridCell> gridCells;
    int rowCount = 4;
    int columnCount = 3;
    std::vector<Shape> shapes;
    std::vector<RowConstraint> rowConstraints;
    std::vector<ColumnConstraint> columnConstraints;
    float snapDistance = 1.0f;
    float snapDuration = 0.3f;
    Engine::Ease snapEase = Engine::Ease::OutQuad;
    float returnClickScale = 0.8f;
    float returnScaleDuration = 0.1f;
    float returnMoveDuration = 0.4f;
    Engine::Ease returnEase = Engine::Ease::OutQuad;
    float winColorDuration = 0.5f;
    float ringAnimationDelay = 0.05f;
    std::string placeSfx;
    std::string returnSfx;

    bool HasWon() const { return _hasWon; }
    bool IsShapeMoving() const { return _isShapeMoving; }

protected:
    void Start() override;

private:
    void InitializeShapes();
    void InitializeCells();
    void SetupShapeEvents();
    void OnShapeDragStarted(size_t shape);
    void OnShapeDragEnded(size_t shape);
    void OnShapeClicked(size_t shape);
    void FreeCell(Shape& shape);
    void SnapShapeToCell(size_t shape, size_t cell);
    void ReturnShapeToInitialPosition(Shape& shape);
    void ReturnShapeFromGrid(Shape& shape);
    void CheckWinCondition();
    void HandleWin();
    Engine::Task<> WinAfterRingsAsync();

    bool _hasWon = false;
    bool _isShapeMoving = false;
    int _currentDraggingShape = NONE;
};

}  // namespace Plumwick::Levels
