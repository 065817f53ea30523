#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A push-box grid whose four direction boxes are also its buttons: tapping a box moves the ball one
// cell that way, and the ball pushes the box in its way. Every box beside the centre box on its own
// side wins; a box pushed onto the outer ring breaks, and everything glides back.
class Level299 final : public MainLevelBase {
public:
    enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct BoxItem {
        // The box itself; it is the object placed in the cells.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Toucher> toucher;
        // Its colour shows whether the box stands in its place.
        Engine::Ref<Engine::SpriteRenderer> mainSpriteRenderer;
        Engine::Ref<Engine::SpriteRenderer> childSpriteRenderer;
        Engine::Ref<Engine::SceneObject> breakingEffect;
        Engine::Ref<AnimationTrigger> animationTrigger;

        int startCellIndex = -1;
        int currentCellIndex = -1;
        glm::vec3 startLocalScale{1.0f};
        Engine::Color mainStartColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color childStartColor{1.0f, 1.0f, 1.0f, 1.0f};
        bool breakEffectStartActive = false;
    };

    // What one tap does, worked out on cell indices alone.
    struct MovePlan {
        enum class Kind { Nothing, BallOnly, Push };
        Kind kind = Kind::Nothing;
        int ballTarget = -1;
        // Index of the pushed box in up, down, left, right order.
        int pushedBox = -1;
        int boxTarget = -1;
    };

    // Grid
    std::vector<Engine::Ref<Engine::Transform>> _gridCells;
    int _gridWidth = 7;
    int _gridHeight = 7;
    // Main Objects
    Engine::Ref<Engine::Transform> _ball;
    Engine::Ref<Engine::Transform> _centerBox;
    // Direction Boxes
    BoxItem _upBox;
    BoxItem _downBox;
    BoxItem _leftBox;
    BoxItem _rightBox;
    // Animation
    float _moveDuration = 0.15f;
    float _resetDuration = 0.2f;
    float _breakDelay = 1.0f;
    float _colorDuration = 0.2f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    // Colors
    std::string _wrongPlaceColorHex = "#F9BA48";
    std::string _correctPlaceColorHex = "#BFE87E";
    std::string _winColorHex = "#50C981";
    // Audio & Haptics
    std::string switchOn = "18_Switch_On";
    std::string plasticDrag = "299_Plastic_Drag";
    std::string flute = "61_Flute_Triumph_Positive";
    std::string breakCrack = "88_Break_Crack";
    std::string morph = "41_Morph_Transition";

    // The cell one step away in `direction`, or -1 outside the grid.
    static int Neighbor(int width, int height, int cell, MoveDirection direction);
    // The first and last row and column.
    static bool IsOuterRing(int width, int height, int cell);
    // `boxCells` in up, down, left, right order.
    static MovePlan PlanMove(int width, int height, int ballCell, int centerCell,
                             const std::array<int, 4>& boxCells, MoveDirection direction);

    int BallCellIndex() const { return _ballCurrentCellIndex; }
    bool IsBusy() const { return _isBusy; }
    bool IsResetting() const { return _isResetting; }
    bool IsComplete() const { return _isComplete; }
    const Engine::Color& WrongPlaceColor() const { return _wrongPlaceColor; }
    const Engine::Color& CorrectPlaceColor() const { return _correctPlaceColor; }
    const Engine::Color& WinColor() const { return _winColor; }

protected:
    void Start() override;

private:
    std::array<BoxItem*, 4> Boxes() { return {&_upBox, &_downBox, &_leftBox, &_rightBox}; }
    int CellOf(const Engine::Transform* object) const;
    int PlaceOf(MoveDirection direction) const;
    void SnapIntoCell(Engine::Transform& object, int cell, const glm::vec3& localScale) const;
    void MoveToCell(Engine::Transform* object, int cell, const glm::vec3& localScale, float duration,
                    std::function<void()> onComplete);
    void OnDirectionClicked(MoveDirection direction);
    void OnMoveEnded();
    void OnPushEnded(int pushedBox);
    void BreakAndReset(BoxItem& box);
    void RestoreVisuals(BoxItem& box) const;
    void ColorBoxes(bool tween);
    void ColorBox(size_t index, const Engine::Color& target, bool tween, std::function<void()> onComplete);
    void CheckWin();

    int _ballStartCellIndex = -1;
    int _ballCurrentCellIndex = -1;
    int _centerCellIndex = -1;
    glm::vec3 _ballStartLocalScale{1.0f};
    glm::vec3 _centerStartLocalScale{1.0f};
    bool _isBusy = false;
    bool _isComplete = false;
    bool _isResetting = false;
    Engine::Color _wrongPlaceColor;
    Engine::Color _correctPlaceColor;
    Engine::Color _winColor;
    std::array<Engine::Tween, 4> _colorTweens{};
};

}  // namespace Plumwick::Levels
