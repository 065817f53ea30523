#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Coloured balls on a 5 × 5 grid, moved or swapped by drags, until three neighbour rules hold at
// once: nothing next to red, every yellow beside a yellow, no blue beside a purple.
class Level187 final : public MainLevelBase {
public:
    static constexpr int SIZE = 5;
    static constexpr int CELL_COUNT = SIZE * SIZE;

    enum class BallType { Yellow = 0, Blue = 1, Red = 2, Purple = 3 };

    struct BallItem {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::SceneObject> Ball;
        BallType Type = BallType::Yellow;
        Engine::Ref<Engine::SceneObject> CurrentCell;
    };

    // What each cell holds, in row-major order.
    using Grid = std::array<std::optional<BallType>, CELL_COUNT>;

    // The drop area: a box around the cell centres.
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 extents{0.0f};
        bool Contains(const glm::vec3& point) const;
    };

    std::vector<Engine::Ref<Engine::SceneObject>> _cells;
    std::vector<BallItem> _balls;
    float _snapDuration = 0.15f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    float _snapRadius = 2.0f;
    std::string whooshShort;
    Box _gridBounds;

    // The up to eight cells around `index`, the row above first, left to right.
    static std::vector<int> GetNeighbours(int index);
    static bool Rule_NoNearRed(const Grid& grid);
    static bool Rule_YellowNeedsYellow(const Grid& grid);
    static bool Rule_BlueNoPurple(const Grid& grid);
    static bool RulesHold(const Grid& grid);

    // The arrangement as the scene holds it: each cell's first child.
    Grid ReadGrid() const;

protected:
    void Start() override;

private:
    void BuildGridBounds();
    void OnDragEnded(int index);
    // The index of the nearest cell within the snap radius, or -1.
    int GetNearestCell(const glm::vec3& point) const;
    void SnapToCell(int index, Engine::SceneObject& cell);
    void MoveToCell(int index, Engine::SceneObject& cell);
    void SwapBalls(int index, Engine::SceneObject& otherBall);
    void TriggerPlacedAnim(int index);
    void TriggerAllBallAnims();
    void CheckWin();
};

}  // namespace Plumwick::Levels
