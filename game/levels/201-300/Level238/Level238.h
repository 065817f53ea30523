#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Balls and triangles on a 5 by 5 grid: a tapped triangle flies its way, bursting the balls on its
// path, until it meets a triangle or leaves the grid. No ball left wins; balls left with no
// triangle to fire fail, and the grid comes back a second later.
class Level238 final : public MainLevelBase {
public:
    enum class ObjectType { Ball = 0, Triangle = 1 };
    enum class MoveDir { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct GridObject {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SceneObject> SceneNode;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        ObjectType Type = ObjectType::Ball;
        MoveDir FacingDirection = MoveDir::Up;
        // A burst effect's template, copied where it bursts.
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        glm::ivec2 GridPosition{0, 0};
        bool IsActive = true;
        glm::ivec2 StartGridPosition{0, 0};
        glm::vec3 StartScale{1.0f, 1.0f, 1.0f};
        Engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    std::string _triangleMoveSFX = "26_Static_Wrong";
    std::string _breakSFX = "60_Break_Scifi_Hit";
    std::string _failSFX = "14_Wrong";
    int gridWidth = 5;
    int gridHeight = 5;
    glm::vec2 cellSize{1.5f, 1.5f};
    glm::vec3 gridOrigin{0.0f, 0.0f, 0.0f};
    std::vector<GridObject> _gridObjects;
    float moveStepDuration = 0.15f;
    Engine::Color _failColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The grid step of a direction, y upward; (0, 0) for any other value.
    static glm::ivec2 Step(MoveDir direction);
    // The nearest cell of a world point, halves to the even cell.
    glm::ivec2 WorldToGrid(const glm::vec3& world) const;
    glm::vec3 GridToWorld(const glm::ivec2& cell) const;
    bool IsInsideGrid(const glm::ivec2& cell) const;
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    int ActiveMovingCount() const { return _activeMovingCount; }

protected:
    void Start() override;

private:
    void InitPositions();
    void FireTriangle(size_t index);
    GridObject* ActiveAt(const glm::ivec2& cell);
    void PlayBreakFeedback() const;
    void CheckGameState();
    void LevelFailedSequence();
    void SoftResetLevel();
    void PlayExplosion(const GridObject& object, std::optional<Engine::Color> startColor = std::nullopt);

    bool _isLevelCompleted = false;
    int _activeMovingCount = 0;
};

}  // namespace Plumwick::Levels
