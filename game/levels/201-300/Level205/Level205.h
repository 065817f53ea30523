#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;
class InputFieldDropAnimation;

namespace Engine {
class DateTime;
class Image;
class InputField;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Today's day of the month followed by its weekday number, keyed in on the pad: the display
// showing exactly that wins. A wrong entry stays until the reset button clears it.
class Level205 final : public MainLevelBase {
public:
    struct LevelButton {
        Engine::Ref<Tools::Toucher> Toucher;
        int Value = 0;
        Engine::Ref<::AnimationTrigger> AnimationTrigger;
    };

    static constexpr float WIN_FADE_SECONDS = 0.4f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 1.0f;
    static constexpr float WIN_DELAY_SECONDS = 2.5f;
    static constexpr float RESET_FADE_SECONDS = 0.5f;
    static constexpr float RESET_WAIT_SECONDS = 0.5f;

    // The day of the month and then the weekday, Monday 1 to Sunday 7, in decimal: Friday the 18th
    // gives "185".
    static std::string AnswerFor(const Engine::DateTime& date);

    std::string buttonClickSFX = "15_Counter_Hit";
    std::string resetSFX = "205_Typewriter_End";
    Engine::Ref<Engine::Image> _inputFieldImage;
    Engine::Ref<Tools::AutoColorTween> _inputImageAutoColorTween;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<InputFieldDropAnimation> _inputFieldDropAnimation;
    std::vector<LevelButton> _buttons;
    Engine::Ref<Tools::Toucher> _resetToucher;
    Engine::Ref<::AnimationTrigger> _resetOutlineTrigger;
    Engine::Ref<::AnimationTrigger> _inputFieldSuccessTrigger;

    const std::string& Answer() const { return _answer; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CalculateAnswer();
    void SetupButtons();
    void OnButtonClicked(const LevelButton& button);
    void CheckResult(const std::string& text);
    void LevelWin();
    void LevelReset();

    std::string _answer;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
