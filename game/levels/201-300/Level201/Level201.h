#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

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

// The answer typed into the field, judged when the edit ends or the text fills the character
// limit: "70" turns the field green and wins; anything else drops the letters, flashes the field
// and lets the player try again once its colours are back.
class Level201 final : public MainLevelBase {
public:
    static constexpr const char* CORRECT_ANSWER = "70";
    static constexpr float SCALE_DURATION = 0.1f;
    static constexpr float COLOR_DURATION = 0.5f;
    static constexpr float SCALE_FACTOR = 1.01f;
    static constexpr float WRONG_HOLD_SECONDS = 2.0f;
    static constexpr float WIN_WAIT_SECONDS = 1.0f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    std::string wrongSFX = "14_Wrong";
    std::string correctSFX = "61_Flute_Triumph_Positive";
    Engine::Ref<Tools::AutoColorTween> _inputBackgroundAutoColor;
    Engine::Ref<Engine::Image> _inputBorderImage;
    Engine::Ref<Engine::Image> _inputBackgroundParent;
    Engine::Ref<MobileCaret> mobileCaret;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    Engine::Color wrongInputColor;
    Engine::Color wrongInputBorderColor;
    Engine::Color correctColor;

    bool IsProcessing() const { return _isProcessing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(const std::string& text);
    void OnSelectInput(const std::string& text);
    void OnDeselectInput(const std::string& text);
    void ResultCheck(const std::string& text);
    void LevelComplete();
    void HandleWrongAnswer();
    void SetCaretShown(bool shown);
    void Unsubscribe();

    bool _isProcessing = false;
    glm::vec3 _startScale{1.0f};
    Engine::Color _defaultInputColor;
    Engine::Color _defaultBorderColor;
};

}  // namespace Plumwick::Levels
