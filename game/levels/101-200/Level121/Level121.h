#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A row of X and Y terms with a tappable sign between each two; the row collapses into a zero once
// the X terms and the Y terms each add up to nothing.
class Level121 final : public MainLevelBase {
public:
    static constexpr float WIN_COLOR_DELAY = 0.7f;
    static constexpr float WIN_DELAY = 2.0f;

    struct Term {
        // "X" or "Y" in either case; any other letter counts in neither sum.
        std::string variable = "X";
        int coefficient = 1;
        Engine::Ref<Engine::TextRenderer> termText;
        Engine::Ref<::AnimationTrigger> termAnimation;
    };

    struct Operator {
        Engine::Ref<Tools::Toucher> operatorToucher;
        Engine::Ref<Engine::TextRenderer> operatorText;
        Engine::Ref<::AnimationTrigger> operatorAnimation;
        bool isPositive = true;

        void UpdateVisual();
        void Toggle();
    };

    // The X and the Y sum of the row: term 0 counts with +, term i with the sign of operator i - 1.
    struct Sums {
        int x = 0;
        int y = 0;
    };
    static Sums SumsOf(const std::vector<Term>& terms, const std::vector<Operator>& operators);

    std::vector<Term> terms;
    std::vector<Operator> operators;
    Engine::Ref<::AnimationTrigger> zeroAnimation;
    Engine::Ref<::AnimationTrigger> zeroOutlineAnimation;
    // World x the row slides to at the win.
    float centerXPosition = 0.0f;
    float moveToCenterDuration = 0.5f;
    std::string toggleSfx;
    std::string minusSfx;
    std::string plusSfx;
    std::string winSfx;

    bool HasWon() const { return _hasWon; }

protected:
    void Start() override;

private:
    void ResetLevel();
    void OnOperatorClicked(size_t index);
    void CheckWinCondition();
    void MoveToCenterAnimation();
    void ShowZero();

    bool _hasWon = false;
};

}  // namespace Plumwick::Levels
