#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class LevelText;

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Four digit tiles show a time; a tap counts a digit up. Set them to the phone's clock, in the
// 24-hour or the 12-hour form.
class Level15 final : public MainLevelBase {
public:
    static constexpr const char* DIGIT_COUNT_ERROR = "Hour digit count must be 4.";

    // One tile: hour tens, hour units, minute tens or minute units.
    struct HourDigit {
        Engine::Ref<Tools::Toucher> hourToucher;
        Engine::Ref<Engine::TextRenderer> hourDigitText;
        // 0 to 9.
        int digitValue = 0;

        void Initialize(int value);
        // 9 wraps to 0.
        void ChangeForNextDigit();

    private:
        void ShowValue() const;
    };

    std::vector<HourDigit> hourDigits;
    // The digits shown at the start (the current time's digit is never kept).
    std::vector<int> defaultDigits;
    std::vector<int> digits24;
    std::vector<int> digits12;
    Engine::Ref<::LevelText> levelText;
    std::string hitSFX;

    // The local time now, in both forms.
    void GetCurrentTimeDigits();
    void CheckWin();

protected:
    void Start() override;

private:
    void OnDigitClicked(size_t index);
    bool ShowsDigits(const std::vector<int>& digits) const;
};

}  // namespace Plumwick::Levels
