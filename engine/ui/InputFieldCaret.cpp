/*
 * Draws a text field's caret as a single quad, rebuilt from the text's layout data on each
 * PopulateMesh call. The field supplies visibility, width, colour and position, and the text
 * supplies the geometry. Two paths lead to the quad: after a character, its edge and line are
 * used; at position zero, the start of the first line, or an estimate of it when no line exists.
 */
#include "engine/ui/InputFieldCaret.h"

#include <algorithm>

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Engine {

void InputFieldCaret::Awake() {
    Graphic::Awake();
    // The bar must not catch pointer hits meant for what lies around it.
    SetRaycastTarget(false);
}

void InputFieldCaret::PopulateMesh(UiMesh& mesh) const {
    const InputField* owner = field.Get();
    if (owner == nullptr || owner->TextComponent() == nullptr || !owner->CaretShownNow() ||
        owner->CaretWidth() <= 0.0f) {
        return;
    }
    const UIText& text = *owner->TextComponent();
    const TextInfo& info = text.GetTextInfo();
    // Keeps caret - 1 a valid index: with 5 characters, position 9 becomes 5 and reads character
    // 4.
    const int caret = std::clamp(owner->CaretPosition(), 0, info.CharacterCount());
    float x = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    if (caret > 0) {
        const CharacterInfo& before = info.characters[static_cast<size_t>(caret - 1)];
        // Right-to-left text continues to the left, so there a character ends at its left edge.
        x = text.RightToLeft() ? before.topLeft.x : before.topRight.x;
        const LineInfo& line =
            info.lines[static_cast<size_t>(std::clamp(before.lineNumber, 0, info.LineCount() - 1))];
        top = line.ascender;
        bottom = line.descender;
    } else {
        const Rect rect = text.GetRectTransform().GetRect();
        x = text.RightToLeft() ? rect.XMax() - text.Margins().z : rect.XMin() + text.Margins().x;
        if (info.LineCount() > 0) {
            top = info.lines.front().ascender;
            bottom = info.lines.front().descender;
        } else {
            // No line yet: where the first line's baseline would be.
            const float ascent = info.faceInfo.ascent;
            // Signed and added below, so a descent under the baseline is negative.
            const float descent = info.faceInfo.descent;
            float baseline = 0.0f;
            switch (text.GetVerticalAlignment()) {
                case VerticalAlignment::Top:
                    baseline = rect.YMax() - text.Margins().y - ascent;
                    break;
                case VerticalAlignment::Middle:
                    // With the rect from -20 to 20, no margins, ascent 10 and descent -4, the
                    // baseline is -3 and the bar spans -7 to 7, centred.
                    baseline = (rect.YMax() - text.Margins().y + rect.YMin() + text.Margins().w) * 0.5f -
                               (ascent + descent) * 0.5f;
                    break;
                case VerticalAlignment::Bottom:
                    baseline = rect.YMin() + text.Margins().w - descent;
                    break;
            }
            top = baseline + ascent;
            bottom = baseline + descent;
        }
    }
    const Color color = owner->DrawnCaretColor();
    mesh.AddQuad({x, bottom}, {x + owner->CaretWidth(), top}, color);
}

}  // namespace Engine
