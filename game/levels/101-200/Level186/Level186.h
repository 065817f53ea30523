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
class Image;
class InputField;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// The number typed into the field, judged when the field lets go of the selection or when the
// text fills the field's character limit. "20" wins; anything else drops the letters, empties the
// field and flashes the input area.
class Level186 final : public MainLevelBase {
public:
    // The field rests at this scale, so each selection's pulse starts from its own size.
    static constexpr float FIELD_SCALE = 0.5f;
    static constexpr float PULSE_AMOUNT = -0.025f;
    static constexpr float PULSE_SECONDS = 0.1f;
    static constexpr float DROP_DELAY_SECONDS = 0.05f;
    static constexpr float FLASH_SECONDS = 1.0f;
    static constexpr float RETRY_SECONDS = 1.5f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 1.0f;
    static constexpr float WIN_DELAY_SECONDS = 2.5f;

    std::vector<Engine::Ref<AnimationTrigger>> _outlineAnimations;
    std::vector<Engine::Ref<Engine::Image>> _inputAreaImages;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<MobileCaret> _mobileCaret;
    Engine::Ref<InputFieldDropAnimation> _dropAnimation;
    Engine::Ref<Tools::AutoColorTween> _inputFieldColorTween;
    Engine::Color _failColor;
    int _targetValue = 20;

    bool IsLevelComplete() const { return _isLevelComplete; }
    // An entry is being judged or its failure shown; no other entry is judged meanwhile.
    bool IsProcessing() const { return _isProcessing; }

protected:
    void Start() override;

private:
    void OnInputSelected(const std::string& text);
    void OnInputValueChanged(const std::string& text);
    void OnInputDeselected(const std::string& text);
    void LevelComplete();
    void FailCondition();
    void SetCaretShown(bool shown);

    bool _isLevelComplete = false;
    bool _isProcessing = false;
};

}  // namespace Plumwick::Levels
