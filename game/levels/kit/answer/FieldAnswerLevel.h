#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/shell/Managers/HapticPresetType.h"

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

// How a member judges what was typed, where it differs from the plain exact match.
struct FieldAnswerRules {
    // The text is lower-cased by the device's culture before the comparison, so "WORM" is "worm".
    bool lowerCased = false;
    HapticPresetType wrongHaptic = HapticPresetType::Warning;
};

// The levels answered in one framed field: the text is judged as soon as it fills the field's
// character limit and whenever the edit ends. Exactly the level's answer wins (after the member's
// case rule); any other text turns
// the field red, drops its letters and clears it, and the field takes input again once its colours
// are back. A member only names its answer and its wrong sound.
class FieldAnswerLevel : public MainLevelBase {
public:
    static constexpr float SCALE_DURATION = 0.1f;
    static constexpr float COLOR_DURATION = 0.5f;
    // Seconds a wrong answer stays red before the colours start back.
    static constexpr float WRONG_HOLD_SECONDS = 2.0f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Audio & Haptics
    std::string wrongSFX;
    std::string correctSFX = "20_Positive_Bell";
    // UI Components
    Engine::Ref<MobileCaret> mobileCaret;
    Engine::Ref<Engine::Image> _inputBorderImage;
    // The field's background; the field is its child.
    Engine::Ref<Engine::Image> _inputBackgroundParent;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    // Optional: the field's end-of-level colour change, started from the border's colour.
    Engine::Ref<Tools::AutoColorTween> _inputAutoColor;
    // Settings
    Engine::Color wrongInputColor{0.498f, 0.11f, 0.129f, 1.0f};
    Engine::Color wrongBorderInputColor{0.498f, 0.11f, 0.129f, 1.0f};

    const std::string& CorrectAnswer() const { return _correctAnswer; }
    // An answer is being judged, or a wrong one's feedback runs, or the level is solved.
    bool IsProcessing() const { return _isProcessing; }

protected:
    FieldAnswerLevel(std::string_view correctAnswer, std::string wrongSound, FieldAnswerRules rules = {});

    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void OnSelectInput(const std::string& text);
    void OnDeselectInput(const std::string& text);
    void ResultCheck(const std::string& text);
    bool IsCorrect(const std::string& text) const;
    void LevelComplete();
    void HandleWrongAnswer();
    void ShowCaret(bool shown);
    void Unsubscribe();

    std::string _correctAnswer;
    FieldAnswerRules _rules;
    bool _isProcessing = false;
    glm::vec3 _startScale{1.0f};
    Engine::Color _defaultInputColor;
    Engine::Color _defaultBorderColor;
};

}  // namespace Plumwick::Levels
