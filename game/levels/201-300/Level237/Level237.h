#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A piece on a 5 by 5 grid moved by four direction buttons; a button wears out with use and bursts
// at its 20th press, and the move after that wins.
class Level237 final : public MainLevelBase {
public:
    enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct MoveButton {
        Engine::Ref<Tools::Toucher> toucher;
        // Its second child plays the press, its third is the damage effect.
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::SpriteRenderer> picture;
        Engine::Ref<Engine::SceneObject> disabledChild;
        MoveDirection direction = MoveDirection::Up;
    };

    // Box (x, y) is element x + y * _gridWidth; rows grow downward.
    std::vector<Engine::Ref<Engine::SceneObject>> _gridBoxes;
    int _gridWidth = 5;
    int _gridHeight = 5;
    Engine::Ref<Engine::SceneObject> _startGridBox;
    Engine::Ref<Engine::SceneObject> _piecesRoot;
    std::vector<MoveButton> _buttons;
    float _moveDuration = 0.5f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    int _clicksToDisable = 20;
    Engine::Color _outsideGridColor{0.34117648f, 0.45882353f, 0.1882353f, 1.0f};
    std::shared_ptr<const Engine::Sprite> damagedTriangle;
    std::string whoosh = "147_Move_Whoosh_Short";
    std::string electricity = "126_Spark_Electricity_2";
    std::string poof = "45_Poof_Explosion_Pop";

    // The grid step of a direction; (0, 0) for any other value.
    static glm::ivec2 Offset(MoveDirection direction);
    int GetGridIndex(const Engine::SceneObject* box) const;
    glm::ivec2 GetXYFromIndex(int index) const;
    bool IsInsideGrid(int x, int y) const;
    bool CanMove(MoveDirection direction) const;
    glm::vec3 GetGridPosition(int x, int y) const;

    glm::ivec2 BallXY() const { return {_ballX, _ballY}; }
    bool IsMoving() const { return _isMoving; }
    const std::vector<int>& ClickCounts() const { return _clickCounts; }
    const std::vector<bool>& ButtonDisabled() const { return _buttonDisabled; }

protected:
    void Start() override;

private:
    void RefreshButtonsState();
    void OnButtonClicked(size_t index);
    void DisableButton(size_t index);
    void Move(int x, int y);
    void CheckWin();

    int _ballX = 0;
    int _ballY = 0;
    bool _isMoving = false;
    bool _won = false;
    Engine::Tween _moveTween;
    std::vector<int> _clickCounts;
    std::vector<bool> _buttonDisabled;
    std::vector<Engine::Color> _originalColors;
    std::vector<std::shared_ptr<const Engine::Sprite>> _originalSprites;
};

}  // namespace Plumwick::Levels
