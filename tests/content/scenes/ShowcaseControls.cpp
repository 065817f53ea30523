/*
 * Builds a button, a toggle and a slider with their labels under the given canvas root, stacked
 * upwards from the bottom edge. Each control follows the same order: rectangles and images first,
 * then the label, then the widget component that is pointed at those parts, and last a listener
 * that rewrites the label. The listeners outlive the call, so they hold label references and test
 * them before use. Starting values are set without notifying, and the first label texts are
 * written by hand to match them.
 */
#include "tests/content/scenes/ShowcaseControls.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "tests/content/scenes/SceneUi.h"

namespace Plumwick::Testing {
namespace {

using Engine::Color;
using Engine::RectTransform;

const Color BUTTON{0.26f, 0.52f, 0.96f, 1.0f};
const Color TRACK{0.22f, 0.24f, 0.30f, 1.0f};
const Color CHECK{0.30f, 0.78f, 0.38f, 1.0f};
const Color FILL{0.99f, 0.85f, 0.20f, 1.0f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Both anchors are the same point, so the rectangle doesn't stretch with its parent: the size
// delta is its real size and the position is an offset from that point.
RectTransform& Place(const char* name, Engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

void ShowcaseControls::Build(RectTransform& canvasRoot) {
    Engine::Transform& root = canvasRoot.GetTransform();
    const glm::vec2 bottom{0.5f, 0.0f};

    // With a centred pivot the button spans 495 to 625 units above the canvas's bottom edge.
    RectTransform& buttonRect = Place("Button", root, bottom, {0.0f, 560.0f}, {520.0f, 130.0f});
    Engine::Image& face = buttonRect.GetSceneObject().AddComponent<Engine::Image>();
    face.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect));
    // Sliced keeps the corners round at the button's size; half the pixels per unit doubles the
    // shape's 20-pixel corner radius.
    face.SetType(Engine::Image::ImageType::Sliced);
    face.SetPixelsPerUnitMultiplier(0.5f);
    face.SetColor(BUTTON);
    const Engine::Ref<Engine::UIText> buttonLabel =
        SceneUi::Label(SceneUi::Fill("Label", buttonRect.GetTransform()), "Click me", 48.0f);
    Engine::Button& button = buttonRect.GetSceneObject().AddComponent<Engine::Button>();
    button.targetGraphic = face;
    // The count is shared because it must outlive this call and stay a single number even if the
    // listener is copied.
    auto clicks = std::make_shared<int>(0);
    button.onClick.AddListener([buttonLabel, clicks] {
        // The count goes up even when the label is gone. The first click writes "Clicked 1 time",
        // the second "Clicked 2 times".
        ++*clicks;
        if (buttonLabel) {
            buttonLabel->SetText("Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
        }
    });

    RectTransform& toggleRect = Place("Toggle", root, bottom, {-200.0f, 380.0f}, {100.0f, 100.0f});
    Engine::Image& box = toggleRect.GetSceneObject().AddComponent<Engine::Image>();
    box.SetColor(TRACK);
    RectTransform& mark =
        Place("Checkmark", toggleRect.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    Engine::Image& markImage = mark.GetSceneObject().AddComponent<Engine::Image>();
    markImage.SetColor(CHECK);
    // The mark takes no pointer hits, so a press on it reaches the box behind it.
    markImage.SetRaycastTarget(false);
    // With centred pivots the box ends at x = -150 and this label starts at 90 - 210 = -120, which
    // leaves a gap of 30.
    RectTransform& toggleText = Place("ToggleLabel", root, bottom, {90.0f, 380.0f}, {420.0f, 100.0f});
    const Engine::Ref<Engine::UIText> toggleLabel = SceneUi::Label(toggleText, "Toggle: off", 44.0f);
    Engine::Toggle& toggle = toggleRect.GetSceneObject().AddComponent<Engine::Toggle>();
    toggle.targetGraphic = box;
    toggle.graphic = markImage;
    // Must agree with the "Toggle: off" written above, since no notification comes to correct the
    // label.
    toggle.SetIsOnWithoutNotify(false);
    toggle.onValueChanged.AddListener([toggleLabel](bool on) {
        if (toggleLabel) {
            toggleLabel->SetText(on ? "Toggle: on" : "Toggle: off");
        }
    });

    // With centred pivots the track spans 202 to 258 above the bottom edge. The 88-tall handle
    // spans 186 to 274, just clear of the label below, whose top is at 180.
    RectTransform& sliderRect = Place("Slider", root, bottom, {0.0f, 230.0f}, {720.0f, 56.0f});
    Engine::Image& track =
        SceneUi::Fill("Background", sliderRect.GetTransform()).GetSceneObject().AddComponent<Engine::Image>();
    track.SetColor(TRACK);
    RectTransform& fillRect = SceneUi::Fill("Fill", sliderRect.GetTransform());
    Engine::Image& fill = fillRect.GetSceneObject().AddComponent<Engine::Image>();
    fill.SetColor(FILL);
    // As with the checkmark, presses on the fill go through to the track.
    fill.SetRaycastTarget(false);
    // The slider stretches the handle over the track's height: 32 more makes it 88 tall.
    RectTransform& handleRect =
        Place("Handle", sliderRect.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 32.0f});
    Engine::Image& handle = handleRect.GetSceneObject().AddComponent<Engine::Image>();
    handle.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect));
    handle.SetType(Engine::Image::ImageType::Sliced);
    handle.SetColor(WHITE);
    RectTransform& sliderText = Place("SliderLabel", root, bottom, {0.0f, 140.0f}, {720.0f, 80.0f});
    const Engine::Ref<Engine::UIText> sliderLabel = SceneUi::Label(sliderText, "Slider: 0.50", 40.0f);
    Engine::Slider& slider = sliderRect.GetSceneObject().AddComponent<Engine::Slider>();
    slider.targetGraphic = handle;
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    // Set after the fill and handle are assigned, so both are known when the value arrives.
    // Changing it means changing the "0.50" in the first label text too.
    slider.SetValueWithoutNotify(0.5f);
    slider.onValueChanged.AddListener([sliderLabel](float value) {
        // "Slider: 0.50" needs 13 bytes with its terminator; snprintf would cut a longer text
        // rather than overrun the buffer.
        char text[32];
        std::snprintf(text, sizeof(text), "Slider: %.2f", value);
        if (sliderLabel) {
            sliderLabel->SetText(text);
        }
    });
}

}  // namespace Plumwick::Testing
