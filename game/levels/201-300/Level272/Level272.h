/*
 * Declares the three-counter level. The scene builder fills the public references and the sound
 * name, while the digits change only in Start and through taps.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Three counters, each tap advancing a digit from 1 to 9 and round again: 2, 6 and 5 win and
// slide the masks up over what they hide.
class Level272 final : public MainLevelBase {
public:
    static constexpr int CounterCount = 3;
    // The bounce grows for one half and shrinks for the other, so a counter ignores taps for 0.2
    // s.
    static constexpr float BOUNCE_SCALE = 1.05f;
    static constexpr float BOUNCE_HALF_SECONDS = 0.1f;
    static constexpr float MASK_SECONDS = 1.0f;
    // Longer than MASK_SECONDS, so the slide has ended before this delay runs out.
    static constexpr float WIN_COLOR_DELAY_SECONDS = 2.0f;
    static constexpr float WIN_DELAY_SECONDS = 3.5f;

    std::array<Engine::Ref<Tools::Toucher>, CounterCount> touchers;
    std::array<Engine::Ref<Engine::TextRenderer>, CounterCount> valueTexts;
    std::string counterHitSfx;

    // There is no range check: counter must be 0 to CounterCount - 1.
    int ValueOf(int counter) const { return _currentValues[static_cast<size_t>(counter)]; }
    const std::array<int, CounterCount>& TargetValues() const { return _targetValues; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToucherClicked(int index);
    void CheckWinCondition();

    // Shares its index with touchers, valueTexts and _targetValues.
    std::array<int, CounterCount> _currentValues{1, 1, 1};
    std::array<int, CounterCount> _targetValues{2, 6, 5};
    bool _hasWon = false;
    // Empty until Start gives it one flag per toucher.
    std::vector<bool> _isAnimating;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
