#pragma once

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

// Two groups of digits: the left ones only show theirs, each tap on a right one counts it down
// (0 goes round to 9), and every right digit at its target wins.
class Level292 final : public MainLevelBase {
public:
    struct NumberSlot {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::TextRenderer> TextDisplay;
        int CurrentValue = 0;
        int TargetValue = 0;

        void UpdateUI() const;
    };

    // Audio & Haptics
    std::string _clickSFX = "15_Counter_Hit";
    // Level Configuration
    std::vector<NumberSlot> _leftSlots;
    std::vector<NumberSlot> _rightSlots;

    // The digit one tap below `value`.
    static int CountedDown(int value);
    // Every slot shows its target.
    static bool AllAtTargets(const std::vector<NumberSlot>& slots);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSlotTapped(size_t index);

    bool _won = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
