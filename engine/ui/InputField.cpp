/*
 * Turns typed characters and programmatic text into one validated line, and mirrors it to a label,
 * a placeholder and the on-screen keyboard. Text changes go through ApplyText, which rebuilds the
 * string character by character with Validate, so typed and assigned text obey the same content
 * rules. Two flags carry the state: _selected follows selection, _focused follows the edit, and a
 * field can stay selected after its edit has ended. Update polls the keyboard and keys only while
 * focused. Text is stored as UTF-8, but caret, limit and validation count decoded code points, so
 * methods decode before indexing.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Engine {
namespace {

constexpr std::u32string_view EMAIL_SPECIAL_CHARACTERS = U"!#$%&'*+-/=?^_`{|}~";

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Letters beyond ASCII count as letters too; their case is left as typed.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}

// Only a to z change, so an accented first letter of a name stays as it was typed.
char32_t ToUpper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

char32_t ToLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// Standard has no keyboard of its own, so `current` is kept and one chosen through SetKeyboardType
// survives.
TouchScreenKeyboardType KeyboardFor(InputField::ContentType type, TouchScreenKeyboardType current) {
    using Type = InputField::ContentType;
    switch (type) {
        case Type::IntegerNumber:
        case Type::Pin:
            return TouchScreenKeyboardType::NumberPad;
        case Type::DecimalNumber:
            return TouchScreenKeyboardType::DecimalPad;
        case Type::Alphanumeric:
            return TouchScreenKeyboardType::ASCIICapable;
        case Type::EmailAddress:
            return TouchScreenKeyboardType::EmailAddress;
        case Type::Name:
        case Type::Password:
            return TouchScreenKeyboardType::Default;
        case Type::Standard:
            break;
    }
    return current;
}

}  // namespace

// ApplyText skips the label when the text does not change, so a field that starts out empty relies
// on this call to bring label and placeholder in step.
void InputField::Start() {
    UpdateLabel();
}

void InputField::SetText(std::string_view text) {
    ApplyText(Utf8::Decode(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    ApplyText(Utf8::Decode(text), false);
}

// A negative limit becomes 0, which means none. Rebuilding the text cuts it from the end: "hello"
// with limit 3 becomes "hel".
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    ApplyText(Utf8::Decode(_text), false);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    _keyboardType = KeyboardFor(type, _keyboardType);
    ApplyText(Utf8::Decode(_text), false);
}

void InputField::SetTextComponent(UIText* text) {
    _textComponent = Ref<UIText>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

// Out-of-range positions are clamped rather than refused. Focus moves the caret to the end, so a
// position set before focusing is lost.
void InputField::SetCaretPosition(int position) {
    const int length = static_cast<int>(Utf8::Decode(_text).size());
    _caretPosition = std::clamp(position, 0, length);
    RestartBlink();
}

void InputField::SetCaretWidth(float width) {
    _caretWidth = std::max(0.0f, width);
}

// Without a label there is no text colour to borrow, so _caretColor is used even when the custom
// flag is off.
Color InputField::DrawnCaretColor() const {
    if (_customCaretColor || _textComponent.Get() == nullptr) {
        return _caretColor;
    }
    return _textComponent->GetColor();
}

bool InputField::CaretShownNow() const {
    if (!_focused) {
        return false;
    }
    // A rate of zero or less gives a steady caret, and also keeps the division below from seeing
    // zero.
    if (_caretBlinkRate <= 0.0f) {
        return true;
    }
    // At the default rate of 0.85 a period lasts about 1.18 s, and the caret is lit for the first
    // 0.59 s of it.
    const double period = 1.0 / static_cast<double>(_caretBlinkRate);
    const double phase = std::fmod(Time::UnscaledTime() - _blinkStart, period);
    return phase < period * 0.5;
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && _focused) {
        DeactivateInputField();
    }
}

bool InputField::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(GetTransform());
}

// Covers three cases: not selected yet, where selecting normally focuses as well; selected but no
// longer editing, where only Focus is needed; and already focused, where nothing happens.
void InputField::ActivateInputField() {
    if (!IsInteractable()) {
        return;
    }
    EventSystem* events = EventSystem::Current();
    if (events != nullptr) {
        if (events->CurrentSelectedGameObject() != &GetSceneObject()) {
            // Selecting calls OnSelect, which focuses.
            events->SetSelectedGameObject(&GetSceneObject());
        }
    } else if (!_selected) {
        OnSelect(BaseEventData{});
    }
    if (!_focused) {
        Focus();
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the event, so a handler that calls back in here returns early and onEndEdit
    // is raised once per edit.
    _focused = false;
    TouchScreenKeyboard::Close();
    onEndEdit.Invoke(_text);
}

void InputField::ReleaseSelection() {
    EventSystem* events = EventSystem::Current();
    if (events != nullptr && events->CurrentSelectedGameObject() == &GetSceneObject()) {
        events->SetSelectedGameObject(nullptr);  // calls OnDeselect
    } else {
        // Without an event system, or with something else selected there, the field is deselected
        // directly; OnDeselect ignores the call if it was not selected.
        OnDeselect(BaseEventData{});
    }
}

void InputField::OnSelect(const BaseEventData& /*eventData*/) {
    if (_selected || !IsInteractable()) {
        return;
    }
    // Set before the event, so a handler that activates the field does not raise onSelect again.
    _selected = true;
    onSelect.Invoke(_text);
    // Checked again because an onSelect handler may have released the selection or already focused
    // the field.
    if (_selected && !_focused) {
        Focus();
    }
}

void InputField::OnDeselect(const BaseEventData& /*eventData*/) {
    if (!_selected) {
        return;
    }
    _selected = false;
    // The edit ends first, so listeners get onEndEdit before onDeselect.
    DeactivateInputField();
    onDeselect.Invoke(_text);
}

void InputField::OnDisable() {
    DeactivateInputField();
}

// The keyboard opens with the text and type held at this moment; a type set during the edit is
// used at the next focus.
void InputField::Focus() {
    _focused = true;
    _caretPosition = static_cast<int>(Utf8::Decode(_text).size());
    RestartBlink();
    EnsureCaret();
    TouchScreenKeyboard::Open(_text, _keyboardType);
}

void InputField::Update() {
    if (!_focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Repeated each frame so that a label assigned after focusing still gets a caret.
    EnsureCaret();
    const TouchScreenKeyboard::Status status = TouchScreenKeyboard::GetStatus();
    if (status == TouchScreenKeyboard::Status::Done) {
        Submit();
        return;
    }
    // Leaving this way raises no onSubmit, and the text typed so far is kept, not rolled back.
    // Characters typed in this same frame are dropped.
    if (status == TouchScreenKeyboard::Status::Canceled || Input::GetKeyDown(KeyCode::Escape)) {
        ReleaseSelection();
        return;
    }
    // Characters go in before the keys below are looked at, so text arriving in the same frame as
    // Return is part of what is submitted.
    for (const char32_t character : Utf8::Decode(Input::InputString())) {
        Insert(character);
    }
    // Handlers of the typed text may have ended the edit.
    if (_focused && Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
    }
    if (_focused && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        Submit();
    }
}

// Submit, then the edit ends and the selection goes: each event once.
void InputField::Submit() {
    if (!_focused) {
        return;
    }
    onSubmit.Invoke(_text);
    // Listeners get onSubmit, onEndEdit, then onDeselect. With the focus already gone, the
    // deselection that follows cannot end the edit a second time.
    DeactivateInputField();
    ReleaseSelection();
}

void InputField::Insert(char32_t character) {
    if (!_focused) {
        return;  // a handler of an earlier character ended the edit
    }
    std::u32string text = Utf8::Decode(_text);
    // A full field refuses the character here. Left to ApplyText, typing x at the start of "hello"
    // with limit 5 would give "xhell", losing the last letter.
    if (_characterLimit > 0 && static_cast<int>(text.size()) >= _characterLimit) {
        return;
    }
    const size_t position = static_cast<size_t>(std::clamp(_caretPosition, 0, static_cast<int>(text.size())));
    const char32_t accepted = Validate(text, position, character);
    if (accepted == 0) {
        return;
    }
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(position), accepted);
    // Moved before ApplyText, so onValueChanged handlers already see the new caret position.
    _caretPosition = static_cast<int>(position) + 1;
    // The whole text is validated again, since an insertion can change its neighbours: in a Name
    // field, a space put after the n of "Johnsmith" gives "John Smith".
    ApplyText(std::move(text), true);
    RestartBlink();
}

// Removes the code point before the caret, and does nothing at the start of the text.
void InputField::Backspace() {
    std::u32string text = Utf8::Decode(_text);
    const int position = std::clamp(_caretPosition, 0, static_cast<int>(text.size()));
    if (position == 0) {
        return;
    }
    text.erase(static_cast<size_t>(position - 1), 1);
    _caretPosition = position - 1;
    ApplyText(std::move(text), true);
    RestartBlink();
}

// Characters that are refused are skipped, not fatal to the rest: "12a3" in an integer field
// becomes "123". The caret is clamped even when the text turns out unchanged, but then label,
// keyboard and event are left alone.
void InputField::ApplyText(std::u32string text, bool notify) {
    std::u32string kept;
    for (const char32_t character : text) {
        if (_characterLimit > 0 && static_cast<int>(kept.size()) >= _characterLimit) {
            break;
        }
        // Judged against what has been kept so far, not the raw input, so "--5" becomes "-5".
        const char32_t accepted = Validate(kept, kept.size(), character);
        if (accepted != 0) {
            kept.push_back(accepted);
        }
    }
    _caretPosition = std::clamp(_caretPosition, 0, static_cast<int>(kept.size()));
    std::string encoded = Utf8::Encode(kept);
    if (encoded == _text) {
        return;
    }
    _text = std::move(encoded);
    if (_focused) {
        TouchScreenKeyboard::SetText(_text);
    }
    UpdateLabel();
    // Raised last, when text, caret and label already agree.
    if (notify) {
        onValueChanged.Invoke(_text);
    }
}

void InputField::UpdateLabel() {
    if (UIText* label = _textComponent.Get()) {
        const bool hidden = _contentType == ContentType::Password || _contentType == ContentType::Pin;
        if (hidden) {
            // One asterisk per code point, not per byte, so the caret index fits the masked text
            // as well.
            label->SetText(Utf8::Encode(std::u32string(Utf8::Decode(_text).size(), ASTERISK)));
        } else {
            label->SetText(_text);
        }
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::EnsureCaret() {
    UIText* label = _textComponent.Get();
    if (label == nullptr || _caret.Get() != nullptr) {
        return;
    }
    // Stretched over the label with no margin and given the same pivot, so the caret's rect
    // coincides with the label's.
    RectTransform& rect = RectTransform::Create("Caret", &label->GetTransform());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot(label->GetRectTransform().Pivot());
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    InputFieldCaret& caret = rect.GetSceneObject().AddComponent<InputFieldCaret>();
    caret.field = Ref<InputField>(this);
    _caret = Ref<InputFieldCaret>(&caret);
}

void InputField::RestartBlink() {
    _blinkStart = Time::UnscaledTime();
}

// The character as the content type takes it at `position` of `text`, or 0 when it is refused.
char32_t InputField::Validate(const std::u32string& text, size_t position, char32_t c) const {
    if (IsControl(c)) {
        return 0;  // one line only; Return submits
    }
    // Zero stands for no neighbour. ApplyText always validates at the end of its text, so the
    // tests on `after` only matter for characters inserted by typing.
    const char32_t before = position > 0 ? text[position - 1] : U'\0';
    const char32_t after = position < text.size() ? text[position] : U'\0';
    switch (_contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            if (IsDigit(c)) {
                // No digit may go before the minus sign: 3 typed in front of "-5" would make
                // "3-5", which the rebuild would turn into "35".
                return position == 0 && after == U'-' ? 0 : c;
            }
            return c == U'-' && position == 0 && after != U'-' ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) {
                return position == 0 && after == U'-' ? 0 : c;
            }
            if (c == U'-') {
                return position == 0 && after != U'-' ? c : 0;
            }
            if (c == U'.' || c == U',') {
                // Point and comma count as the same separator, so "1.5" takes neither a second
                // point nor a comma.
                const bool hasSeparator =
                    text.find(U'.') != std::u32string::npos || text.find(U',') != std::u32string::npos;
                return hasSeparator ? 0 : c;
            }
            return 0;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name:
            if (IsLetter(c)) {
                // Each word starts upper case and goes on lower case.
                if (position == 0 || before == U' ') {
                    return ToUpper(c);
                }
                // A letter after an apostrophe keeps its typed case, so "O'Brien" stays as it is
                // while "JOHN" becomes "John".
                return before != U'\'' ? ToLower(c) : c;
            }
            if (c == U'\'') {
                // One apostrophe for the whole name, and not right after a space.
                return before != U' ' && before != U'\'' && after != U'\'' &&
                               text.find(U'\'') == std::u32string::npos
                           ? c
                           : 0;
            }
            if (c == U' ') {
                // No leading or doubled spaces, and none next to an apostrophe.
                return position != 0 && before != U' ' && before != U'\'' && after != U' ' && after != U'\''
                           ? c
                           : 0;
            }
            return 0;
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsDigit(c)) {
                return c;
            }
            if (c == U'@') {
                return text.find(U'@') == std::u32string::npos ? c : 0;
            }
            if (EMAIL_SPECIAL_CHARACTERS.find(c) != std::u32string_view::npos) {
                return c;
            }
            if (c == U'.') {
                // Dots may not touch each other, so "a..b" becomes "a.b".
                return before != U'.' && after != U'.' ? c : 0;
            }
            return 0;
    }
    return 0;
}

}  // namespace Engine
