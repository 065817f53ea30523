#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class InputField;
}

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// A day and a month typed into two fields, in either order: judged whenever one edit ends while
// the other field holds text.
class Level123 final : public MainLevelBase {
public:
    static constexpr float WIN_PAUSE_SECONDS = 1.0f;
    static constexpr float FLASH_SECONDS = 0.2f;
    static constexpr float FLASH_HOLD_SECONDS = 1.5f;

    // Exactly as typed: a day from `days` and a month from `months`, in either field.
    static bool IsRightPair(const std::string& first, const std::string& second,
                            const std::vector<std::string>& days, const std::vector<std::string>& months);

    Engine::Ref<Engine::InputField> _inputField1;
    Engine::Ref<Engine::InputField> _inputField2;
    std::vector<Engine::Ref<InputFieldDropAnimation>> _dropAnimations;
    std::vector<Engine::Ref<Tools::AutoColorTween>> _inputFieldColorTween;
    Engine::Color _failColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _winColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _failColorInputField{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _winColorInputField{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Engine::Ref<AnimationTrigger>> _inputFieldFrameAnimationTriggers;
    std::vector<Engine::Ref<Tools::AutoColorTween>> _inputFieldFrameColorTween;
    Engine::Ref<MobileCaret> _mobileCaret1;
    Engine::Ref<MobileCaret> _mobileCaret2;
    std::vector<std::string> _correctDays{"16", "17"};
    std::vector<std::string> _correctMonths{"7", "07"};

protected:
    void Start() override;

private:
    void OnSelected(Engine::InputField& field, MobileCaret* caret);
    void OnDeselected(Engine::InputField& field, MobileCaret* caret);
    void OnEndEdit(Engine::InputField& other, MobileCaret* caret);
    void CheckSuccess();
};

}  // namespace Plumwick::Levels
