/*
 * Runs a drag-and-drop grid puzzle in which each row or column rule asks for a total of shape
 * edges in one colour. A drag that ends near a free cell snaps the shape into it, and a tap on a
 * placed shape sends it back to its start. Shapes and cells refer to each other by index, so
 * SnapShapeToCell and FreeCell change both sides together. While a shape is tweening,
 * _isShapeMoving makes the input handlers return early, and the win check runs when a snap tween
 * completes.
 */
#include "game/levels/101-200/Level152/Level152.h"

#include <exception>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

// A triangle's weight sits low in its box, so it stands this far under the cell's centre.
constexpr float TRIANGLE_DROP = 0.1f;
// Time between detecting the solved grid and calling Win, in milliseconds.
constexpr int WIN_CALL_MS = 600;

// Changes only the alpha and keeps the sprite's own colour; a null sprite is ignored.
void SetAlpha(Engine::SpriteRenderer* sprite, float alpha) {
    if (sprite != nullptr) {
        Engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void ShowOutline(Level152::GridCell& cell, bool shown) {
    if (Engine::SpriteRenderer* outline = cell.outlineRenderer.Get()) {
        outline->GetSceneObject().SetActive(shown);
    }
}

void PlayRing(const Level152::Shape& shape) {
    if (AnimationTrigger* ring = shape.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

// The member pointer selects rowIndex or columnIndex, so rows and columns share one loop. A square
// and a triangle of the asked colour on the line give 4 + 3 = 7; a shape of another colour adds
// nothing.
int LineTotal(const std::vector<Level152::GridCell>& cells, const std::vector<Level152::Shape>& shapes,
              int Level152::GridCell::*line, int index, Level152::ShapeColor color) {
    int total = 0;
    for (const Level152::GridCell& cell : cells) {
        if (cell.*line != index || cell.currentShape < 0 ||
            static_cast<size_t>(cell.currentShape) >= shapes.size()) {
            continue;
        }
        const Level152::Shape& shape = shapes[static_cast<size_t>(cell.currentShape)];
        if (shape.shapeColor == color) {
            total += shape.edgeCount;
        }
    }
    return total;
}

}  // namespace

int Level152::EdgeCountOf(ShapeType type) {
    switch (type) {
        case ShapeType::Square:
            return 4;
        case ShapeType::Triangle:
            return 3;
        // Any other type fills a cell but adds nothing to a total.
        default:
            return 0;
    }
}

// Returns an index into freeCentres, or NONE if nothing is close enough. The limit shrinks with
// each hit: with snapDistance 1.0 and centres 0.8 and 0.5 away, best goes to 0.8 and then 0.5, and
// the second wins. The comparison is strict, so a centre exactly at snapDistance is refused and a
// tie keeps the lower index.
int Level152::NearestFreeCell(const std::vector<std::optional<glm::vec3>>& freeCentres,
                              const glm::vec3& point, float snapDistance) {
    int nearest = NONE;
    float best = snapDistance;
    for (size_t i = 0; i < freeCentres.size(); ++i) {
        if (!freeCentres[i]) {
            continue;
        }
        const float distance = glm::distance(point, *freeCentres[i]);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int Level152::RowTotal(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes, int rowIndex,
                       ShapeColor color) {
    return LineTotal(cells, shapes, &GridCell::rowIndex, rowIndex, color);
}

int Level152::ColumnTotal(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes,
                          int columnIndex, ShapeColor color) {
    return LineTotal(cells, shapes, &GridCell::columnIndex, columnIndex, color);
}

// Every cell must be filled even if all totals already match, and each total must be met exactly,
// so going over fails as well. Shapes of a colour that no rule asks for on their line are ignored.
bool Level152::IsSolved(const std::vector<GridCell>& cells, const std::vector<Shape>& shapes,
                        const std::vector<RowConstraint>& rows,
                        const std::vector<ColumnConstraint>& columns) {
    for (const GridCell& cell : cells) {
        if (!cell.isOccupied) {
            return false;
        }
    }
    for (const RowConstraint& rule : rows) {
        if (RowTotal(cells, shapes, rule.rowIndex, rule.requiredColor) != rule.requiredTotal) {
            return false;
        }
    }
    for (const ColumnConstraint& rule : columns) {
        if (ColumnTotal(cells, shapes, rule.columnIndex, rule.requiredColor) != rule.requiredTotal) {
            return false;
        }
    }
    return true;
}

// Shapes and cells are set up before the events are subscribed, because the handlers rely on the
// start positions, edge counts and cleared links.
void Level152::Start() {
    InitializeShapes();
    InitializeCells();
    SetupShapeEvents();
}

void Level152::InitializeShapes() {
    for (Shape& shape : shapes) {
        if (const Engine::Transform* root = shape.shapeRoot.Get()) {
            // The place and size recorded here are where a shape goes back to after a missed drop
            // or a tap on the grid.
            shape.initialPosition = root->Position();
            shape.initialScale = root->LocalScale();
        }
        // Derived from the type on every start, so a value set on the shape beforehand is
        // replaced.
        shape.edgeCount = EdgeCountOf(shape.shapeType);
        shape.currentCell = NONE;
        shape.isPlacedOnGrid = false;
        if (const Engine::SpriteRenderer* sprite = shape.shapeRenderer.Get()) {
            shape.originalColor = sprite->GetColor();
        }
        // The ring is opaque while the shape is off the grid and transparent while it sits in a
        // cell.
        SetAlpha(shape.ringShapeRenderer.Get(), 1.0f);
    }
}

void Level152::InitializeCells() {
    for (GridCell& cell : gridCells) {
        cell.currentShape = NONE;
        cell.isOccupied = false;
        ShowOutline(cell, true);
    }
}

void Level152::SetupShapeEvents() {
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (Tools::Dragger* dragger = shapes[i].dragger.Get()) {
            // The handlers keep the shape's index, so the shapes list must not be reordered or
            // shortened after this point.
            dragger->onDragStarted.Subscribe([this, i] { OnShapeDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnShapeDragEnded(i); });
        }
        if (Tools::Toucher* toucher = shapes[i].toucher.Get()) {
            toucher->onClick.Subscribe([this, i] { OnShapeClicked(i); });
            // Off the grid a shape is dragged, not tapped.
            toucher->isActive = false;
        }
    }
}

// Clears the link on both sides and shows the cell's outline again. The caller still has to update
// isPlacedOnGrid, the ring and the input tools. If the shape holds no valid cell index, only its
// own side is reset.
void Level152::FreeCell(Shape& shape) {
    if (shape.currentCell >= 0 && static_cast<size_t>(shape.currentCell) < gridCells.size()) {
        GridCell& cell = gridCells[static_cast<size_t>(shape.currentCell)];
        cell.currentShape = NONE;
        cell.isOccupied = false;
        ShowOutline(cell, true);
    }
    shape.currentCell = NONE;
}

void Level152::OnShapeDragStarted(size_t index) {
    if (_hasWon || _isShapeMoving) {
        return;
    }
    _currentDraggingShape = static_cast<int>(index);
    Shape& shape = shapes[index];
    // Releasing the cell at the start of the drag lets the same cell be chosen again when the
    // shape is dropped.
    if (shape.isPlacedOnGrid) {
        FreeCell(shape);
        shape.isPlacedOnGrid = false;
    }
}

void Level152::OnShapeDragEnded(size_t index) {
    if (_hasWon || _isShapeMoving) {
        return;
    }
    _currentDraggingShape = NONE;
    Shape& shape = shapes[index];
    const Engine::Transform* root = shape.shapeRoot.Get();
    // Holds one entry per cell, so the index that NearestFreeCell returns can be used directly on
    // gridCells. Cells that are taken or have no root stay in the list as empty entries; leaving
    // them out would shift the later indexes.
    std::vector<std::optional<glm::vec3>> freeCentres;
    freeCentres.reserve(gridCells.size());
    for (const GridCell& cell : gridCells) {
        const Engine::Transform* centre = cell.cellRoot.Get();
        if (!cell.isOccupied && centre != nullptr) {
            freeCentres.emplace_back(centre->Position());
        } else {
            freeCentres.emplace_back(std::nullopt);
        }
    }
    // The distance is measured from the shape's root, not from the finger. A shape without a root
    // counts as having missed.
    const int cell = root != nullptr ? NearestFreeCell(freeCentres, root->Position(), snapDistance) : NONE;
    if (cell == NONE) {
        ReturnShapeToInitialPosition(shape);
        return;
    }
    // On the grid a shape answers to taps instead of drags; ReturnShapeFromGrid swaps the two
    // tools back.
    if (Tools::Dragger* dragger = shape.dragger.Get()) {
        dragger->isActive = false;
    }
    if (Tools::Toucher* toucher = shape.toucher.Get()) {
        toucher->isActive = true;
    }
    SnapShapeToCell(index, static_cast<size_t>(cell));
}

void Level152::SnapShapeToCell(size_t index, size_t cellIndex) {
    Shape& shape = shapes[index];
    GridCell& cell = gridCells[cellIndex];
    // The cell is claimed before the tween starts, so the grid data is already complete when the
    // win check runs at its end.
    _isShapeMoving = true;
    cell.currentShape = static_cast<int>(index);
    cell.isOccupied = true;
    shape.currentCell = static_cast<int>(cellIndex);
    shape.isPlacedOnGrid = true;
    ShowOutline(cell, false);
    SetAlpha(shape.ringShapeRenderer.Get(), 0.0f);

    Engine::Transform* root = shape.shapeRoot.Get();
    const Engine::Transform* centre = cell.cellRoot.Get();
    if (root != nullptr && centre != nullptr) {
        glm::vec3 target = centre->Position();
        if (shape.shapeType == ShapeType::Triangle) {
            // With a cell centre at y = 2.0, a triangle comes to rest at 1.9.
            target.y -= TRIANGLE_DROP;
        }
        // Input opens again and the grid is checked only once the shape has arrived, so the win
        // cannot begin in the middle of the snap.
        Engine::TransformTweens::Move(*root, target, snapDuration).SetEase(snapEase).OnComplete([this] {
            _isShapeMoving = false;
            CheckWinCondition();
        });
    } else {
        // With no tween there is no completion callback, so the flag has to be cleared here or
        // input would stay blocked.
        _isShapeMoving = false;
    }
    PlayRing(shape);
    Kit::PlaySoundOnce(placeSfx);
    PlayHaptic(HapticPresetType::LightImpact);
}

// Used after a missed drop. The shape holds no cell at this point and its dragger was never
// switched off, so only its position has to be restored.
void Level152::ReturnShapeToInitialPosition(Shape& shape) {
    Engine::Transform* root = shape.shapeRoot.Get();
    if (root == nullptr) {
        return;
    }
    _isShapeMoving = true;
    Engine::TransformTweens::Move(*root, shape.initialPosition, returnMoveDuration)
        .SetEase(returnEase)
        .OnComplete([this] { _isShapeMoving = false; });
}

void Level152::OnShapeClicked(size_t index) {
    Shape& shape = shapes[index];
    const Tools::Dragger* dragger = shape.dragger.Get();
    // _isShapeMoving also covers a shape already on its way home, so a quick second tap cannot
    // start the return twice.
    if (_hasWon || _isShapeMoving || !shape.isPlacedOnGrid || (dragger != nullptr && dragger->IsDragging())) {
        return;
    }
    ReturnShapeFromGrid(shape);
}

// The cell is released at once, before the animation, and the shape becomes draggable again; the
// moving flag still holds input back until it is home.
void Level152::ReturnShapeFromGrid(Shape& shape) {
    _isShapeMoving = true;
    if (shape.currentCell != NONE) {
        FreeCell(shape);
        SetAlpha(shape.ringShapeRenderer.Get(), 1.0f);
        if (Tools::Toucher* toucher = shape.toucher.Get()) {
            toucher->isActive = false;
        }
        if (Tools::Dragger* dragger = shape.dragger.Get()) {
            dragger->isActive = true;
        }
    }
    shape.isPlacedOnGrid = false;
    if (Engine::Transform* root = shape.shapeRoot.Get()) {
        // The shape first scales to returnClickScale times its start size, then scales back while
        // it moves home. The flag is cleared when the whole sequence completes, not after the
        // first step.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(*root, shape.initialScale * returnClickScale,
                                                   returnScaleDuration)
                        .SetEase(Engine::Ease::InQuad))
            .Append(Engine::TransformTweens::Scale(*root, shape.initialScale, returnScaleDuration)
                        .SetEase(Engine::Ease::OutBack))
            .Join(Engine::TransformTweens::Move(*root, shape.initialPosition, returnMoveDuration)
                      .SetEase(returnEase))
            .SetTarget(*root)
            .OnComplete([this] { _isShapeMoving = false; });
    } else {
        _isShapeMoving = false;
    }
    Kit::PlaySoundOnce(returnSfx);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level152::CheckWinCondition() {
    if (_hasWon) {
        return;
    }
    if (IsSolved(gridCells, shapes, rowConstraints, columnConstraints)) {
        HandleWin();
    }
}

void Level152::HandleWin() {
    if (_hasWon) {
        return;
    }
    // Set before anything else, so the handlers stop reacting and a repeated call cannot schedule
    // a second win.
    _hasWon = true;
    // Goes through all the shapes, so that no drag carries on into the win.
    for (Shape& shape : shapes) {
        if (Tools::Dragger* dragger = shape.dragger.Get()) {
            dragger->DisableAutoResetPosition();
            dragger->CancelDrag(false);
        }
    }
    for (const Shape& shape : shapes) {
        PlayRing(shape);
    }
    WinAfterRingsAsync().Forget();
}

Engine::Task<> Level152::WinAfterRingsAsync() {
    // Not awaited: a level closed during the wait must not be touched afterwards.
    const Engine::Ref<Level152> self(this);
    // HandleWin starts this task with Forget, so no caller would receive an exception; it is
    // caught and logged here instead.
    try {
        co_await Engine::Delay(WIN_CALL_MS);
        if (self) {
            Win(winColorDuration, 2.0f);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level152", "HandleWin", error.what()).ToString());
    }
}

}  // namespace Plumwick::Levels
