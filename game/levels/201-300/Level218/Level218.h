#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Squares, balls and triangles dragged from cell to cell of a 5 by 5 board. The square standing in a
// corner with a ball on every board cell around it wins; nothing is a wrong move.
class Level218 final : public MainLevelBase {
public:
    enum class ObjectType { Square = 0, Ball = 1, Triangle = 2 };

    struct DraggableObject {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::SceneObject> SceneNode;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        ObjectType Type = ObjectType::Ball;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        glm::ivec2 GridPosition{0, 0};
        glm::ivec2 StartDragGridPos{0, 0};
    };

    // Real seconds between the winning drop's snap and the win.
    static constexpr float WIN_AFTER = 0.3f;

    // Audio & Haptics
    std::string placeSFX = "218_Chess_Piece_Place";
    // Grid Config
    int gridWidth = 5;
    int gridHeight = 5;
    glm::vec2 cellSize{1.5f, 1.5f};
    // The world centre of cell (0, 0).
    glm::vec3 gridOrigin{0.0f, 0.0f, 0.0f};
    // References
    std::vector<DraggableObject> _draggableObjects;
    // Settings
    float snapDuration = 0.2f;
    Engine::Ease snapEase = Engine::Ease::OutQuad;

    // The nearest cell of a world point, halves to the even cell.
    glm::ivec2 WorldToGrid(const glm::vec3& world) const;
    glm::vec3 GridToWorld(const glm::ivec2& cell) const;
    bool IsValidGridPos(const glm::ivec2& cell) const;
    bool IsCorner(const glm::ivec2& cell) const;
    // The first piece of the list on that cell, or none.
    const DraggableObject* GetObjectAt(const glm::ivec2& cell) const;
    // The first square stands in a corner and every board cell around it holds a ball.
    bool IsSquareCornered() const;
    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;

private:
    void InitPositions();
    void HandleDragStart(DraggableObject& piece);
    void HandleDragEnd(DraggableObject& piece);
    void OnSnapped(DraggableObject& piece);
    void CheckWinCondition();
    void LevelComplete();

    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
