#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A row of cards, each with a top and a bottom number printed black or red; a tap flips a number's
// colour. Every card in one colour, alternating along the row, wins.
class Level264 final : public MainLevelBase {
public:
    struct Card {
        // Top Number
        Engine::Ref<Tools::Toucher> TopToucher;
        Engine::Ref<Engine::TextRenderer> TopNumberText;
        Engine::Ref<Tools::AutoColorTween> TopAutoColorTween;
        // Bottom Number
        Engine::Ref<Tools::Toucher> BottomToucher;
        Engine::Ref<Engine::TextRenderer> BottomNumberText;
        Engine::Ref<Tools::AutoColorTween> BottomAutoColorTween;
        // General Settings
        bool IsTopBlack = true;
        bool IsBottomBlack = false;
        Engine::Ref<::AnimationTrigger> OutlineAnimation;

        bool IsCardMatched() const { return IsTopBlack == IsBottomBlack; }
        // Colours both numbers after their flags and puts the flips on the two touchers.
        void InitNumbers(const Engine::Color& black, const Engine::Color& red,
                         std::function<void()> onChanged, Kit::ToucherClicks& clicks);
    };

    static constexpr float COLOR_SECONDS = 0.5f;
    static constexpr float WIN_WAIT_SECONDS = 0.5f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    // Every card matched, each one's colour different from the one before; an empty row is not.
    static bool IsSolved(const std::vector<Card>& cards);

    // Audio & Haptics
    std::string _cardTouchSFX = "264_Card_Touch_Place";
    Engine::Color _blackColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _redColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Card> _cards;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCardColorChanged();
    void CheckWinCondition();
    void CompleteLevelSequence();

    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
