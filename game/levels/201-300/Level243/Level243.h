#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A path grown from the lit cell of a numbered grid: each tapped cell touches the last one
// (diagonals count) and its number is one more or one less. A tap that breaks the rule drops the
// path and the grid starts over; nineteen cells win.
class Level243 final : public MainLevelBase {
public:
    struct Cell {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::SpriteRenderer> sprite;
        Engine::Ref<Engine::TextRenderer> text;
        int number = 0;
        bool isSelected = false;
        bool isActive = false;
        glm::vec3 spriteStartLocalPosition{0.0f};
        glm::vec3 spriteStartLocalEulerAngles{0.0f};
        Engine::Color spriteStartColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // Neighbours by grid position (diagonals count) whose numbers differ by exactly one.
    static bool IsStepAllowed(int columns, int fromIndex, int fromNumber, int toIndex, int toNumber);

    // Grid
    std::vector<Cell> _cells = std::vector<Cell>(25);
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _gridSprites;
    int _columns = 5;
    int _startSelectedIndex = 13;
    // Colors
    Engine::Color _correctColor{0.09803922f, 0.5764706f, 0.5294118f, 1.0f};
    Engine::Color _lastClickedColor{0.07450981f, 0.7176471f, 0.67058825f, 1.0f};
    Engine::Color _wrongColor{0.49803922f, 0.10980392f, 0.12941177f, 1.0f};
    // Rules
    int _requiredClicksToWin = 19;
    float _resetDelay = 0.5f;
    // Wrong Fall
    float _wrongFallDistance = 0.6f;
    float _wrongFallDuration = 0.35f;
    float _wrongRotateZ = 18.0f;
    Engine::Ref<::AnimationTrigger> _winAnim;
    // Audio & Haptics
    std::vector<std::string> piano{"3_Piano_Hit_Bold", "2_Piano_Hit", "3_Piano_High"};
    std::string wrong = "24_Wrong_Shake";

    int LastClickedIndex() const { return _lastClickedIndex; }
    int ClickedCount() const { return _clickedCount; }
    bool InputLocked() const { return _inputLocked; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The label's trimmed text as a decimal integer; blank or missing is no number.
    static bool HasValidNumber(const Cell& cell, int& number);
    void SelectStartCell();
    void MakeHead(Cell& cell, int index);
    void OnCellClicked(int index);
    void FailAndReset();
    void ResetGrid();
    void KillHighlightTweens();

    int _lastClickedIndex = -1;
    int _clickedCount = 0;
    bool _inputLocked = false;
    Engine::Tween _resetTween;
    std::vector<Engine::Color> _gridStartColors;
    int _audioCount = 0;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
