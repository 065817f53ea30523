#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

class Level203Item;
class Level203Slot;

// Two linked columns of shapes: a swap in one moves the same shape of the other the opposite way,
// unless that column's plate covers it. One column covered while the other reads triangle, ball,
// square wins; both covered breaks the plates and puts everything back.
class Level203 final : public MainLevelBase {
public:
    enum class ItemType { Triangle = 0, Ball = 1, Square = 2 };
    enum class ColumnSide { Left = 0, Right = 1 };

    static constexpr float SWAP_SECONDS = 0.3f;
    static constexpr float CHECK_DELAY = 0.4f;
    static constexpr float BREAK_FADE_SECONDS = 0.25f;
    static constexpr float RESET_DELAY = 1.5f;
    static constexpr float RESET_MOVE_SECONDS = 0.5f;
    static constexpr float RESET_FADE_IN_SECONDS = 0.4f;
    static constexpr float RESET_SECONDS = 1.0f;

    struct Column {
        ColumnSide side = ColumnSide::Left;
        // Slot i holds item i.
        std::vector<Engine::Ref<Level203Item>> items;
        std::vector<Engine::Ref<Level203Slot>> slots;
    };

    std::string swapSFX = "147_Move_Whoosh_Short";
    std::string plateCloseSFX = "57_Move_Whoosh_1";
    Column leftColumn;
    Column rightColumn;
    Engine::Ref<Engine::SpriteRenderer> _leftPicture;
    Engine::Ref<Engine::ParticleSystem> _leftDeadParticles;
    Engine::Ref<Tools::Dragger> leftPlate;
    glm::vec3 leftPlateOpenPos{0.0f};
    glm::vec3 leftPlateClosedPos{0.0f};
    Engine::Ref<Engine::SpriteRenderer> _rightPicture;
    Engine::Ref<Engine::ParticleSystem> _rightDeadParticles;
    Engine::Ref<Tools::Dragger> rightPlate;
    glm::vec3 rightPlateOpenPos{0.0f};
    glm::vec3 rightPlateClosedPos{0.0f};
    float closeThreshold = 0.5f;
    bool _isAnimating = false;
    bool _levelFailed = false;
    bool _isLeftPlateClosedLastFrame = false;
    bool _isRightPlateClosedLastFrame = false;
    std::vector<Engine::Ref<Level203Item>> _leftInitialOrder;
    std::vector<Engine::Ref<Level203Item>> _rightInitialOrder;

    bool IsLeftCovered() const;
    bool IsRightCovered() const;
    // At least three shapes, the first three triangle, ball, square.
    static bool CheckOrder(const Column& column);

protected:
    void Start() override;
    void Update() override;

private:
    void InitializeColumn(Column& column, ColumnSide side);
    void HoldPlateOnTrack(Tools::Dragger* plate, const glm::vec3& open, const glm::vec3& closed);
    void CheckWinFail();
    void OnItemReleased(Level203Item& item);
    void SwapItems(Column& column, int i, int j);
    Column& ColumnOf(ColumnSide side) { return side == ColumnSide::Left ? leftColumn : rightColumn; }
    Column& OtherColumn(ColumnSide side) { return side == ColumnSide::Left ? rightColumn : leftColumn; }
    bool IsCovered(ColumnSide side) const {
        return side == ColumnSide::Left ? IsLeftCovered() : IsRightCovered();
    }
    void Fail();
    void ResetLevel();
    void WinLevel();

    bool _won = false;
};

}  // namespace Plumwick::Levels
