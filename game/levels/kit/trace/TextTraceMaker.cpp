/*
 * Makes text copies for the trail whose timing the base class decides. Awake picks the source
 * text, and MakeTrace builds a world text from it, gives it the object's pose, adds it to the
 * shared list and starts its out animation. Canvas sources need their font size converted, as the
 * copy is a world text in either case.
 */
#include "game/levels/kit/trace/TextTraceMaker.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/FadeableComponent.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Tools {
namespace {

// Canvas texts size their fonts in local units, world texts in points of a tenth of a unit.
constexpr float CANVAS_TO_WORLD_FONT_SIZE = 1.0f / Engine::TextRenderer::WORLD_UNITS_PER_POINT;

// The factor applies to the font size alone: a canvas size of 36 becomes 360 points at a tenth of
// a unit each, which is 36 units again.
void CopyLayout(const Engine::TextBlock& source, Engine::TextRenderer& trace, float fontSizeFactor) {
    trace.SetText(source.Text());
    trace.SetFont(source.GetFont());
    trace.SetFontSize(source.FontSize() * fontSizeFactor);
    trace.SetFontStyle(source.GetFontStyle());
    trace.SetHorizontalAlignment(source.GetHorizontalAlignment());
    trace.SetVerticalAlignment(source.GetVerticalAlignment());
    trace.SetWordWrap(source.WordWrap());
    trace.SetOverflow(source.Overflow());
    trace.SetCharacterSpacing(source.CharacterSpacing());
    trace.SetWordSpacing(source.WordSpacing());
    trace.SetLineSpacing(source.LineSpacing());
    trace.SetParagraphSpacing(source.ParagraphSpacing());
    trace.SetMargins(source.Margins());
    trace.SetRichText(source.RichText());
    trace.SetRightToLeft(source.RightToLeft());
    trace.SetStyleSheet(source.StyleSheet());
    // The copied size is already the one to show, so the copy must not fit its own.
    trace.SetAutoSize(false);
}

}  // namespace

void TextTraceMaker::Awake() {
    // The base records the start pose here, which decides when the first trace is due.
    TraceMakerBase::Awake();
    _worldText = GetComponent<Engine::TextRenderer>();
    if (_worldText.IsEmpty()) {
        _canvasText = GetComponent<Engine::UIText>();
    }
}

void TextTraceMaker::MakeTrace() {
    const Engine::TextRenderer* worldText = _worldText.Get();
    const Engine::UIText* canvasText = _canvasText.Get();
    if (worldText == nullptr && canvasText == nullptr) {
        return;
    }
    // The number follows the living traces, so names can repeat once older ones are gone; do not
    // look traces up by name.
    Engine::SceneObject& trace = CreateTraceObject("TextTrace_" + std::to_string(traces.size() + 1));
    auto& text = trace.AddComponent<Engine::TextRenderer>();
    Engine::Color color;
    if (worldText != nullptr) {
        CopyLayout(*worldText, text, 1.0f);
        text.SetRectSize(worldText->RectSize());
        text.SetPivot(worldText->Pivot());
        text.GetMaterial() = worldText->GetMaterial();
        text.SetSortingLayerID(worldText->SortingLayerID());
        text.SetSortingOrder(worldText->SortingOrder());
        color = worldText->GetColor();
    } else {
        CopyLayout(*canvasText, text, CANVAS_TO_WORLD_FONT_SIZE);
        if (const auto* rect = GetComponent<Engine::RectTransform>()) {
            // The rectangle is taken over unscaled, unlike the font size.
            text.SetRectSize(rect->GetRect().Size());
            text.SetPivot(rect->Pivot());
        }
        color = canvasText->GetColor();
    }
    color.a = traceInitialFade;
    text.SetColor(color);

    const Engine::Transform& own = GetTransform();
    Engine::Transform& transform = trace.GetTransform();
    // With isLocalMove the trace shares the object's parent, so the local pose can be copied as it
    // is. Otherwise it sits at the root, where local scale equals world scale.
    if (isLocalMove) {
        transform.SetLocalPosition(own.LocalPosition());
        transform.SetLocalRotation(own.LocalRotation());
        transform.SetLocalScale(own.LocalScale());
    } else {
        transform.SetPosition(own.Position());
        transform.SetRotation(own.Rotation());
        transform.SetLocalScale(own.LossyScale());
    }

    trace.AddComponent<AnimationTrigger>();
    // The colour is set above, so the faded alpha is already in place when SetOriginAlpha runs.
    trace.AddComponent<FadeableComponent>().SetOriginAlpha();
    traces.emplace_back(&trace);
    // Trimming follows the append: with a limit of 3 and 3 entries, the fourth goes in and the
    // first is removed. As the limit is at least 1, the new trace stays.
    if (traceCount > 0) {
        TrimTo(traceCount);
    }
    PlayOut(trace);
    RecordLatestTrace();
}

}  // namespace Plumwick::Tools
