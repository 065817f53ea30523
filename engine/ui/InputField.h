#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

class Graphic;
class InputFieldCaret;
class UIText;

// A one-line text box the player types into. Selecting it (a press on it, or ActivateInputField)
// focuses it and opens the on-screen keyboard; while focused it takes the frame's typed text,
// Backspace, Return / keypad Enter (submit) and Escape (leave). Leaving (submit, Escape,
// DeactivateInputField, losing the selection, being disabled) ends the edit once.
class InputField final : public Component, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    static constexpr float DEFAULT_CARET_BLINK_RATE = 0.85f;  // blinks per second
    static constexpr char32_t ASTERISK = U'*';

    // Each with the field's text at the time.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;
    Event<const std::string&> onSubmit;

    const std::string& Text() const { return _text; }
    // Keeps the characters the content type allows, up to the character limit; raises
    // onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    // In characters; 0 means no limit. Lowering it shortens the text (without notice).
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    // Also picks the keyboard for it; the text is re-validated (without notice).
    void SetContentType(ContentType type);
    TouchScreenKeyboardType KeyboardType() const { return _keyboardType; }
    void SetKeyboardType(TouchScreenKeyboardType type) { _keyboardType = type; }

    // The text component showing the text (or its asterisks), and the graphic shown while empty.
    UIText* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(UIText* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // In characters, 0..text length; typing inserts there.
    int CaretPosition() const { return _caretPosition; }
    void SetCaretPosition(int position);
    // Canvas units.
    float CaretWidth() const { return _caretWidth; }
    void SetCaretWidth(float width);
    float CaretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate; }
    // Without a custom colour the caret has the text's colour.
    bool CustomCaretColor() const { return _customCaretColor; }
    void SetCustomCaretColor(bool custom) { _customCaretColor = custom; }
    const Color& CaretColor() const { return _caretColor; }
    void SetCaretColor(const Color& color) { _caretColor = color; }
    // The colour the caret is drawn in now.
    Color DrawnCaretColor() const;
    // Focused and in the lit half of a blink.
    bool CaretShownNow() const;

    bool IsFocused() const { return _focused; }
    bool Interactable() const { return _interactable; }
    // Losing interactability while focused ends the edit.
    void SetInteractable(bool interactable);
    // Enabled, interactable and allowed by the canvas groups above.
    bool IsInteractable() const;

    // Selects the field (with the event system when there is one) and focuses it.
    void ActivateInputField();
    // Ends the edit and closes the keyboard; the selection stays.
    void DeactivateInputField();
    // Clears the selection when it is this field (ending the edit, then onDeselect).
    void ReleaseSelection();

    void OnSelect(const BaseEventData& eventData) override;
    void OnDeselect(const BaseEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Focus();
    void Submit();
    void ApplyText(std::u32string text, bool notify);
    void Insert(char32_t character);
    void Backspace();
    void UpdateLabel();
    void EnsureCaret();
    void RestartBlink();
    char32_t Validate(const std::u32string& text, size_t position, char32_t character) const;

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    TouchScreenKeyboardType _keyboardType = TouchScreenKeyboardType::Default;
    Ref<UIText> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<InputFieldCaret> _caret;
    int _caretPosition = 0;
    float _caretWidth = 1.0f;
    float _caretBlinkRate = DEFAULT_CARET_BLINK_RATE;
    bool _customCaretColor = false;
    Color _caretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    bool _interactable = true;
    bool _focused = false;
    // Selected by the event system (or activated without one); onDeselect follows once.
    bool _selected = false;
    double _blinkStart = 0.0;
};

}  // namespace Engine
