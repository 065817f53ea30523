/*
 * Turns drags into moves on a grid and checks for the win after each snap. Start puts the pieces
 * on their nearest cells and subscribes to their draggers; a drag's end then chooses a cell and
 * tweens the piece there, and the tween's completion runs the win check. The rules read each
 * piece's GridPosition, not the position of its node, so the two may differ while a piece is
 * carried or sliding. Once _isLevelCompleted is set, both drag handlers return at once.
 */
#include "game/levels/201-300/Level218/Level218.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

void PlayOutline(const Level218::DraggableObject& piece) {
    if (AnimationTrigger* outline = piece.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

glm::ivec2 Level218::WorldToGrid(const glm::vec3& world) const {
    return {Engine::Mathf::RoundToInt((world.x - gridOrigin.x) / cellSize.x),
            Engine::Mathf::RoundToInt((world.y - gridOrigin.y) / cellSize.y)};
}

glm::vec3 Level218::GridToWorld(const glm::ivec2& cell) const {
    return {gridOrigin.x + cellSize.x * static_cast<float>(cell.x),
            gridOrigin.y + cellSize.y * static_cast<float>(cell.y), gridOrigin.z};
}

bool Level218::IsValidGridPos(const glm::ivec2& cell) const {
    return cell.x >= 0 && cell.x < gridWidth && cell.y >= 0 && cell.y < gridHeight;
}

bool Level218::IsCorner(const glm::ivec2& cell) const {
    return (cell.x == 0 || cell.x == gridWidth - 1) && (cell.y == 0 || cell.y == gridHeight - 1);
}

const Level218::DraggableObject* Level218::GetObjectAt(const glm::ivec2& cell) const {
    for (const DraggableObject& piece : _draggableObjects) {
        if (piece.GridPosition == cell) {
            return &piece;
        }
    }
    return nullptr;
}

// A corner has just three neighbours on the board: for (0, 0) they are (1, 0), (0, 1) and (1, 1),
// and the other five offsets are skipped as invalid.
bool Level218::IsSquareCornered() const {
    const DraggableObject* square = nullptr;
    for (const DraggableObject& piece : _draggableObjects) {
        if (piece.Type == ObjectType::Square) {
            square = &piece;
            break;
        }
    }
    if (square == nullptr || !IsCorner(square->GridPosition)) {
        return false;
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const glm::ivec2 cell = square->GridPosition + glm::ivec2(dx, dy);
            if ((dx == 0 && dy == 0) || !IsValidGridPos(cell)) {
                continue;
            }
            const DraggableObject* neighbour = GetObjectAt(cell);
            if (neighbour == nullptr || neighbour->Type != ObjectType::Ball) {
                return false;
            }
        }
    }
    return true;
}

void Level218::Start() {
    InitPositions();
    for (DraggableObject& piece : _draggableObjects) {
        if (Tools::Dragger* dragger = piece.Dragger.Get()) {
            // The callbacks hold a reference to the vector's element, so _draggableObjects must
            // not grow, shrink or be reordered after Start.
            dragger->onDragStarted.Subscribe([this, &piece] { HandleDragStart(piece); });
            dragger->onDragEnded.Subscribe([this, &piece] { HandleDragEnd(piece); });
        }
    }
}

void Level218::InitPositions() {
    for (DraggableObject& piece : _draggableObjects) {
        if (Engine::SceneObject* node = piece.SceneNode.Get()) {
            // The node's position decides the starting cell; whatever GridPosition held before is
            // overwritten.
            piece.GridPosition = WorldToGrid(node->GetTransform().Position());
            node->GetTransform().SetPosition(GridToWorld(piece.GridPosition));
        }
    }
}

void Level218::HandleDragStart(DraggableObject& piece) {
    if (_isLevelCompleted) {
        return;
    }
    // Kept for HandleDragEnd, which returns the piece here when its drop is refused.
    piece.StartDragGridPos = piece.GridPosition;
    // A piece grabbed again while it still snaps follows the finger, not its last snap.
    if (Engine::SceneObject* node = piece.SceneNode.Get()) {
        Engine::Tweens::Kill(node->GetTransform());
    }
}

void Level218::HandleDragEnd(DraggableObject& piece) {
    Engine::SceneObject* node = piece.SceneNode.Get();
    if (_isLevelCompleted || node == nullptr) {
        return;
    }
    glm::ivec2 target = WorldToGrid(node->GetTransform().Position());
    // Looked up while the piece still holds its start cell, so that cell counts as free for it.
    const DraggableObject* occupant = GetObjectAt(target);
    if (!IsValidGridPos(target) || (occupant != nullptr && occupant != &piece)) {
        target = piece.StartDragGridPos;
    }
    // Set before the slide starts, so the cell already counts as occupied for any other piece
    // dropped meanwhile.
    piece.GridPosition = target;
    Engine::TransformTweens::Move(node->GetTransform(), GridToWorld(target), snapDuration)
        .SetEase(snapEase)
        .OnComplete([this, &piece] { OnSnapped(piece); });
}

// Refused drops pass through here too, since they also slide back to a cell.
void Level218::OnSnapped(DraggableObject& piece) {
    Kit::PlaySoundOnce(placeSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    PlayOutline(piece);
    CheckWinCondition();
}

void Level218::CheckWinCondition() {
    if (IsSquareCornered()) {
        LevelComplete();
    }
}

void Level218::LevelComplete() {
    // Set ahead of the wait below, so drags are already ignored in the 0.3 seconds before Win.
    _isLevelCompleted = true;
    for (const DraggableObject& piece : _draggableObjects) {
        if (Tools::Dragger* dragger = piece.Dragger.Get()) {
            dragger->isActive = false;
        }
        PlayOutline(piece);
    }
    ExtensionMethods::WaitAndDoRealtime(*this, WIN_AFTER, [this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
}

}  // namespace Plumwick::Levels
