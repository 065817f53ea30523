#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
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

// A tapped number is added to every other one; a number showing the target wins, and every number
// past it starts them all again.
class Level163 final : public MainLevelBase {
public:
    struct Number {
        Engine::Ref<AnimationTrigger> OutlineAnimationTrigger;
        int DefaultValue = 0;
        int Value = 0;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::TextRenderer> ValueText;

        void Init();
        void Reset();
        void AddValue(int amount);
        // "999", "1.5k", "1000k", "1m": at most one decimal, in the current culture's separator.
        static std::string FormatNumber(int num);

    private:
        void UpdateText();
    };

    static constexpr float ADD_DELAY_SECONDS = 0.3f;
    static constexpr float RESET_DELAY_SECONDS = 0.5f;

    std::vector<Number> _numbers;
    Engine::Ref<Tools::Toucher> _resetToucher;
    int _targetNumber = 26;
    std::string clickSFX = "15_Counter_Hit";
    std::string resetSFX = "69_Error_Dud_Hit";

protected:
    void Start() override;

private:
    void OnNumberTapped(size_t index);
    void OnNumberClicked(size_t index);
    void CheckGameState();
    void ResetAllNumbers();
    void OnResetClicked();

    bool _isLevelEnded = false;
};

}  // namespace Plumwick::Levels
