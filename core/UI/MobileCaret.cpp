/*
 * Places a caret image from the field's text layout and blinks it with an alpha tween. Awake finds
 * the field, its text and the image's rect, and OnEnable subscribes to the field's events, which
 * drive both the position and the blink. While the field is selected, LateUpdate repeats the
 * placement. The focused flag and blinkWhenNotFocused together decide whether the blink runs.
 */
#include "core/UI/MobileCaret.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"

namespace {

constexpr float HIDE_SECONDS = 0.2f;

}  // namespace

void MobileCaret::SetCaretShown(bool shown) {
    if (Engine::Image* image = caretImage.Get()) {
        image->SetEnabled(shown);
    }
}

void MobileCaret::Awake() {
    input = GetComponent<Engine::InputField>();
    Engine::InputField* field = input.Get();
    if (field != nullptr) {
        text = field->TextComponent();
        field->SetCustomCaretColor(true);
        // Zero alpha here and zero width below keep the field's own caret from showing beside the
        // image.
        field->SetCaretColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        field->SetCaretWidth(0.0f);
    }
    if (Engine::Image* image = caretImage.Get()) {
        caretRT = image->GetRectTransform();
    }
}

void MobileCaret::OnEnable() {
    if (Engine::InputField* field = input.Get()) {
        // The callbacks capture this, so the four tokens are kept for OnDisable to unsubscribe
        // with.
        _selectToken = field->onSelect.Subscribe([this](const std::string&) { OnSelect(); });
        _deselectToken = field->onDeselect.Subscribe([this](const std::string&) { OnDeselect(); });
        _valueChangedToken = field->onValueChanged.Subscribe([this](const std::string&) {
            UpdateCaretPosition();
            ResetBlink();
        });
        _endEditToken = field->onEndEdit.Subscribe([this](const std::string&) { UpdateCaretPosition(); });
    }
    UpdateCaretPosition();
    // Undoes an earlier SetCaretShown(false): enabling the component brings the image back.
    if (Engine::Image* image = caretImage.Get(); image != nullptr && !image->Enabled()) {
        image->SetEnabled(true);
    }
    StartBlinking();
}

void MobileCaret::OnDisable() {
    if (Engine::InputField* field = input.Get()) {
        field->onSelect.Unsubscribe(_selectToken);
        field->onDeselect.Unsubscribe(_deselectToken);
        field->onValueChanged.Unsubscribe(_valueChangedToken);
        field->onEndEdit.Unsubscribe(_endEditToken);
    }
    StopBlinking();
}

void MobileCaret::LateUpdate() {
    // The caret can move through the text without changing it, which onValueChanged would not
    // report.
    if (focused) {
        UpdateCaretPosition();
    }
}

void MobileCaret::OnSelect() {
    // Set before ResetBlink, which reads it to decide whether to blink.
    focused = true;
    ResetBlink();
    UpdateCaretPosition();
}

void MobileCaret::OnDeselect() {
    focused = false;
    if (blinkWhenNotFocused) {
        ResetBlink();
        return;
    }
    StopBlinking();
    if (Engine::Image* image = caretImage.Get()) {
        Engine::UiTweens::Fade(*image, 0.0f, HIDE_SECONDS);
    }
}

void MobileCaret::StartBlinking() {
    StopBlinking();
    Engine::Image* image = caretImage.Get();
    if (image == nullptr) {
        return;
    }
    if (blinkWhenNotFocused || focused) {
        // Each fade takes blinkInterval, so at 0.5 one blink, out and back, lasts 1 second.
        blinkTween = Engine::UiTweens::Fade(*image, 0.0f, blinkInterval)
                         .SetLoops(-1, Engine::LoopType::Yoyo)
                         .SetEase(Engine::Ease::Linear);
    } else {
        blinkTween = Engine::UiTweens::Fade(*image, 0.0f, HIDE_SECONDS);
    }
}

void MobileCaret::StopBlinking() {
    if (blinkTween && blinkTween->IsActive()) {
        blinkTween->Kill();
    }
    blinkTween.reset();
}

void MobileCaret::ResetBlink() {
    Engine::Image* image = caretImage.Get();
    if (image == nullptr) {
        return;
    }
    if (blinkTween && blinkTween->IsActive()) {
        // Killed before the alpha is set, or the old tween would go on writing over it.
        blinkTween->Kill();
    }
    image->SetAlpha(1.0f);
    if (focused || blinkWhenNotFocused) {
        StartBlinking();
    }
}

void MobileCaret::UpdateCaretPosition() {
    Engine::RectTransform* caret = caretRT.Get();
    Engine::UIText* label = text.Get();
    Engine::InputField* field = input.Get();
    if (caret == nullptr || label == nullptr || field == nullptr) {
        return;
    }
    // Brings the layout up to date with the current text before its characters and lines are read.
    label->ForceMeshUpdate();
    const Engine::TextInfo& info = label->GetTextInfo();
    const int count = info.CharacterCount();
    const int position = std::clamp(field->CaretPosition(), 0, count);

    float x = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    if (count > 0 && position > 0) {
        // The caret stands after the character before it: position 3 uses the right edge of
        // characters[2].
        const Engine::CharacterInfo& character = info.characters[static_cast<size_t>(position - 1)];
        x = character.topRight.x;
        if (character.lineNumber >= 0 && character.lineNumber < info.LineCount()) {
            const Engine::LineInfo& line = info.lines[static_cast<size_t>(character.lineNumber)];
            // The line's extents, not the letter's, keep the caret equally tall along a line.
            top = line.ascender;
            bottom = line.descender;
        } else {
            top = character.ascender;
            bottom = character.descender;
        }
    } else {
        Engine::RectTransform& labelRect = label->GetRectTransform();
        // Left edge of a label whose origin is its centre: width 400 and left margin 10 give x =
        // -190 without padding.
        x = -0.5f * labelRect.GetRect().width + label->Margins().x + extraLeftPadding;
        if (info.LineCount() > 0) {
            top = info.lines[0].ascender;
            bottom = info.lines[0].descender;
        } else {
            // With no line laid out, the height comes from the font: size 36 over point size 90
            // scales its metrics by 0.4. The lower bound of 1 prevents a division by zero.
            const float scale = label->FontSize() / std::max(info.faceInfo.pointSize, 1.0f);
            top = info.faceInfo.ascent * scale;
            bottom = info.faceInfo.descent * scale;
        }
    }

    // x, top and bottom are in the label's local space, so the caret must be its child.
    caret->GetTransform().SetParent(&label->GetTransform(), false);
    // Centred on the line: top 30 and bottom -10 give y = 10 and height 40.
    caret->SetAnchoredPosition({x, (top + bottom) * 0.5f});
    caret->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                     std::max(minHeight, top - bottom));
}
