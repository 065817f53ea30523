#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/answer/SubmittedFieldFocus.h"

class AnimationTrigger;
class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class InputField;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// How a typed-answer level takes and judges its answer. The defaults are those of the levels with one
// framed field; a member sets only what differs.
struct TypedAnswerRules {
    enum class Intake {
        // Judged when the field's edit ends, and when the text fills the field's character limit if
        // `judgeAtCharacterLimit`; `lock` says how the field refuses input while an answer is shown.
        FieldEdit,
        // Judged when the submit button is pressed; the button is off while a wrong answer is shown.
        SubmitButton,
    };
    enum class Casing {
        // Compared exactly.
        AsTyped,
        // The text lower-cased by the device's culture, against the answer as it stands ("WORM" is "worm").
        TypedLowerCased,
        // The text and the answer both lower-cased by the current culture.
        BothLowerCased,
    };
    enum class FieldLock {
        // The field stays enabled, so it still hears a deselection to come; let go when it opens again.
        NotInteractable,
        // The field component is switched off, once its selection is gone.
        Disabled,
        // The field stays open; only the level's busy flag refuses an answer.
        None,
    };
    enum class Focus {
        // The caret shows while the field is selected, and the selected field pulses; a selection
        // made while an answer is shown is let go at once (an open field's on the next frame).
        PulseAndCaret,
        // The selected field pulses; a selection made while an answer is shown is let go on a later
        // frame, and the caret, set late in each frame, shows only while the field has focus and no
        // answer is shown.
        LateCaret,
    };

    Intake intake = Intake::FieldEdit;
    bool judgeAtCharacterLimit = true;
    // Blanks at both ends of the text are removed before it is judged, so a blank text is no answer.
    // The answer itself is never trimmed.
    bool trimmed = false;
    Casing casing = Casing::AsTyped;
    FieldLock lock = FieldLock::NotInteractable;
    Focus focus = Focus::PulseAndCaret;
    // A selected field dips to `selectDip` times its start scale, then swells to `selectSwell`, where
    // it stays while it has focus.
    float selectDip = 0.98f;
    float selectSwell = 1.02f;
    HapticPresetType wrongHaptic = HapticPresetType::Warning;
};

// The levels answered by typing into one field. A member names its answer (or resolves it on start)
// and its rules; the intake, the check, the field's response to focus and the feedback are shared.
// With the field intake, exactly the level's answer wins (after the case rule); any other text turns
// the framed field red, drops its letters and clears it, and the field takes input again once its
// colours are back. With the submit button, the answer field's colour tween and the level's colour
// items turn green or red, and a wrong answer shuts the button for a moment.
class TypedAnswerLevel : public MainLevelBase {
public:
    enum class Verdict { Empty, Wrong, Right };

    // The rules of the one-word riddles: trimmed, case-blind, sent with the submit button.
    static constexpr TypedAnswerRules SUBMITTED_WORD{.intake = TypedAnswerRules::Intake::SubmitButton,
                                                     .trimmed = true,
                                                     .casing = TypedAnswerRules::Casing::BothLowerCased,
                                                     .wrongHaptic = HapticPresetType::Failure};

    static Verdict Judge(std::string_view typed, std::string_view answer, const TypedAnswerRules& rules);

    static constexpr float SCALE_DURATION = 0.1f;
    static constexpr float COLOR_DURATION = 0.5f;
    // Seconds a wrong answer stays red before the colours start back.
    static constexpr float WRONG_HOLD_SECONDS = 2.0f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;
    // Seconds the submit button stays off after a wrong answer.
    static constexpr float WRONG_LOCK_SECONDS = 1.5f;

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

    // The submit button's levels.
    Engine::Ref<Tools::Toucher> submitButtonToucher;
    Engine::Ref<AnimationTrigger> submitButtonTrigger;
    Engine::Ref<Tools::AutoColorTween> inputFieldColorTween;
    Engine::Color failColor;
    Engine::Color winColor;
    Engine::Color failColorInputField;
    Engine::Color winColorInputField;

    const std::string& CorrectAnswer() const { return _correctAnswer; }
    // An answer is being judged, or a wrong one's feedback runs, or the level is solved.
    bool IsProcessing() const { return _isProcessing; }

protected:
    TypedAnswerLevel(std::string_view correctAnswer, std::string wrongSound, TypedAnswerRules rules = {});

    // The answer in the current language, read once on start; by default the one given at construction.
    virtual std::string ResolveAnswer() const { return _correctAnswer; }
    // Whether a text that is not empty wins; by default `Judge` under the rules.
    virtual bool IsCorrect(const std::string& text);
    // The feedback of a judged answer; by default the one of the rules' intake. With the field
    // intake, a wrong answer's feedback ends in `ReopenField`.
    virtual void OnRightAnswer();
    virtual void OnWrongAnswer();
    // The border's colour on a wrong answer.
    virtual Engine::Color WrongBorderColor() const { return wrongBorderInputColor; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The field takes input again and the next answer is judged.
    void ReopenField();

private:
    void OnSubmitClicked();
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void OnSelectInput(const std::string& text);
    void OnDeselectInput(const std::string& text);
    void ResultCheck(const std::string& text);
    void ShowCaret(bool shown);
    void SetSubmitEnabled(bool enabled);
    void ShowRightOnFramedField();
    void ShowWrongOnFramedField();
    void ShowRightWithSubmitButton();
    void ShowWrongWithSubmitButton();

    std::string _correctAnswer;
    TypedAnswerRules _rules;
    bool _isProcessing = false;
    glm::vec3 _startScale{1.0f};
    Engine::Color _defaultInputColor;
    Engine::Color _defaultBorderColor;
    SubmittedFieldFocus _focus;
};

}  // namespace Plumwick::Levels
