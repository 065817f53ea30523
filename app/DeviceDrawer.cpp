/*
 * Builds the drawer's panel in code, one row for each entry of the device controls, and keeps the
 * rows showing the current values. Create makes the object and its canvas, Build lays out title
 * and rows, and PlaceAtEdge docks the result. Small input components on the title and the row
 * controls pass pointer events to SwapEdge and PointAt; PointAt turns them into values on the
 * controls, and Refresh copies values back into texts and slider bars. A row's index is the link
 * between input component, control and view, so the control list and the views must keep the same
 * order.
 */
#include "app/DeviceDrawer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIText.h"

namespace Plumwick::App {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Kind = DeviceControl::Kind;

constexpr float TITLE_FONT_SIZE = 30.0f;
constexpr float LABEL_FONT_SIZE = 26.0f;
constexpr float LABEL_MIN_FONT_SIZE = 16.0f;
constexpr float VALUE_FONT_SIZE = 24.0f;
constexpr float MARGIN = 20.0f;
const Color PANEL_COLOR{0.08f, 0.09f, 0.12f, 0.94f};
const Color TITLE_COLOR{0.14f, 0.15f, 0.20f, 1.0f};
const Color CONTROL_COLOR{0.24f, 0.26f, 0.32f, 1.0f};
const Color FILL_COLOR{0.25f, 0.55f, 0.95f, 1.0f};
const Color TEXT_COLOR{0.95f, 0.95f, 0.95f, 1.0f};

// A row's control takes presses and drags and hands them to the drawer.
class DrawerRowInput final : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IDragHandler {
public:
    // The row number is fixed when the panel is built and indexes both the control list and the
    // row views.
    DrawerRowInput(DeviceDrawer& drawer, size_t row) : _drawer(drawer), _row(row) {}
    void OnPointerDown(const Engine::PointerEventData& pointer) override {
        if (_drawer) {
            _drawer->PointAt(_row, pointer.position, true);
        }
    }
    // Drags arrive with pressed false, which lets sliders follow the pointer while the other kinds
    // ignore the movement.
    void OnDrag(const Engine::PointerEventData& pointer) override {
        if (_drawer) {
            _drawer->PointAt(_row, pointer.position, false);
        }
    }

private:
    Engine::Ref<DeviceDrawer> _drawer;
    size_t _row;
};

// The title moves the band to the other edge.
class DrawerTitleInput final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    explicit DrawerTitleInput(DeviceDrawer& drawer) : _drawer(drawer) {}
    void OnPointerDown(const Engine::PointerEventData& /*pointer*/) override {
        if (_drawer && _drawer->IsOpen()) {
            _drawer->SwapEdge();
        }
    }

private:
    Engine::Ref<DeviceDrawer> _drawer;
};

// Adds the shortcut key to the label. The number is the distance from F1 plus one, so F5 gives 4 +
// 1 and "(F5)". Any shortcut other than None is taken for a function key, which relies on those
// key codes being consecutive.
std::string ShownLabel(const DeviceControl& control) {
    if (control.shortcut == Engine::KeyCode::None) {
        return control.label;
    }
    const int number = static_cast<int>(control.shortcut) - static_cast<int>(Engine::KeyCode::F1) + 1;
    return control.label + " (F" + std::to_string(number) + ")";
}

// Makes a child that exactly fills the span between its anchors. Callers that set a size delta
// afterwards grow or shrink it relative to that span, which is why negative deltas serve as
// margins.
RectTransform& Stretched(std::string name, Engine::Transform& parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax) {
    RectTransform& rect = RectTransform::Create(std::move(name), &parent);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::UIText& Text(RectTransform& rect, float size, Engine::HorizontalAlignment alignment) {
    Engine::UIText& text = rect.GetSceneObject().AddComponent<Engine::UIText>();
    text.SetFontSize(size);
    text.SetColor(TEXT_COLOR);
    text.SetHorizontalAlignment(alignment);
    text.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    text.SetWordWrap(false);
    // Texts lie over the images that carry the input components; as no raycast target, a text
    // leaves the hit to the image below it.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

DeviceDrawer& DeviceDrawer::Create(Engine::DeviceState& state, DeviceControls::Readings readings) {
    RectTransform& root = RectTransform::Create("DeviceDrawer");
    Engine::SceneObject& object = root.GetSceneObject();
    Engine::DontDestroyOnLoad(object);
    Engine::Canvas& canvas = Engine::OverlayCanvas::AddTo(object, SORTING_ORDER);
    DeviceDrawer& drawer = object.AddComponent<DeviceDrawer>(state, std::move(readings));
    // Must be set before SetOpen, which does nothing while the canvas reference is empty.
    drawer._canvas = canvas;
    drawer.Build();
    drawer.SetOpen(false);
    return drawer;
}

void DeviceDrawer::Build() {
    Engine::Transform& root = GetTransform();
    const auto& controls = _controls.Controls();
    // Rounds up, so 7 controls in 2 columns give (7 + 1) / 2 = 4 lines: four rows in the first
    // column and three in the second. With no controls this is 0, but then the loop that divides
    // by it never runs.
    const size_t perColumn = (controls.size() + COLUMNS - 1) / COLUMNS;
    RectTransform& panel = Stretched("Panel", root, {0.0f, 0.0f}, {1.0f, 0.0f});
    // Four lines give 64 + 4 * 56 + 10 = 298 units. The width delta of 0 keeps the panel as wide
    // as its parent.
    panel.SetSizeDelta({0.0f, TITLE_HEIGHT + static_cast<float>(perColumn) * ROW_HEIGHT + MARGIN * 0.5f});
    panel.GetSceneObject().AddComponent<Engine::Image>().SetColor(PANEL_COLOR);
    _panel = panel;

    RectTransform& title = Stretched("Title", panel.GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    // The title is 8 units shorter than the space reserved for it, leaving a gap above the first
    // row.
    title.SetSizeDelta({0.0f, TITLE_HEIGHT - 8.0f});
    title.GetSceneObject().AddComponent<Engine::Image>().SetColor(TITLE_COLOR);
    title.GetSceneObject().AddComponent<DrawerTitleInput>(*this);
    RectTransform& titleText = Stretched("Text", title.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
    titleText.SetSizeDelta({-2.0f * MARGIN, 0.0f});
    Text(titleText, TITLE_FONT_SIZE, Engine::HorizontalAlignment::Left)
        .SetText("Device: F1 closes, a press here moves it to the other edge");

    for (size_t i = 0; i < controls.size(); ++i) {
        const float column = static_cast<float>(i / perColumn);
        const float line = static_cast<float>(i % perColumn);
        RectTransform& row = Stretched("Row " + controls[i].label, panel.GetTransform(),
                                       {column / COLUMNS, 1.0f}, {(column + 1.0f) / COLUMNS, 1.0f});
        row.SetPivot({0.5f, 1.0f});
        // Around the centred pivot the margin takes 10 units off each side, so neighbouring
        // columns stand 20 units apart.
        row.SetSizeDelta({-MARGIN, ROW_HEIGHT - 8.0f});
        row.SetAnchoredPosition({0.0f, -(TITLE_HEIGHT + line * ROW_HEIGHT)});

        RectTransform& label = Stretched("Label", row.GetTransform(), {0.0f, 0.0f}, {0.52f, 1.0f});
        Engine::UIText& labelText = Text(label, LABEL_FONT_SIZE, Engine::HorizontalAlignment::Left);
        // A long label shrinks to its half of the row rather than running under the control.
        labelText.SetAutoSize(true);
        labelText.SetFontSizeMin(LABEL_MIN_FONT_SIZE);
        labelText.SetFontSizeMax(LABEL_FONT_SIZE);
        labelText.SetText(ShownLabel(controls[i]));

        RectTransform& control = Stretched("Control", row.GetTransform(), {0.54f, 0.0f}, {1.0f, 1.0f});
        control.GetSceneObject().AddComponent<Engine::Image>().SetColor(CONTROL_COLOR);
        // Only the control area carries the input, so a press on the row's label changes nothing.
        control.GetSceneObject().AddComponent<DrawerRowInput>(*this, i);
        RowView view;
        view.control = control;
        if (controls[i].kind == Kind::Slider) {
            // The bar grows by its right anchor, as a progress bar does.
            RectTransform& fillRect = Stretched("Fill", control.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
            Engine::Image& fill = fillRect.GetSceneObject().AddComponent<Engine::Image>();
            fill.SetColor(FILL_COLOR);
            fill.SetRaycastTarget(false);
            // For the other kinds the fill reference stays empty, and Refresh uses that to skip
            // the bar.
            view.fill = fillRect;
        }
        RectTransform& value = Stretched("Value", control.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
        view.value = Text(value, VALUE_FONT_SIZE, Engine::HorizontalAlignment::Center);
        // Pushed in control order: PointAt and Refresh use one index for both lists.
        _rows.push_back(view);
    }
    // Replaces the panel's provisional anchors and pivot with those of the current edge, leaving
    // its size delta alone.
    PlaceAtEdge();
    Refresh();
}

void DeviceDrawer::SwapEdge() {
    _atTop = !_atTop;
    PlaceAtEdge();
}

// Anchors and pivot share one y, so position zero puts the panel flush against the edge: at 0 it
// extends upward from the bottom, at 1 downward from the top.
void DeviceDrawer::PlaceAtEdge() {
    if (RectTransform* panel = _panel.Get()) {
        const float edge = _atTop ? 1.0f : 0.0f;
        panel->SetAnchorMin({0.0f, edge});
        panel->SetAnchorMax({1.0f, edge});
        panel->SetPivot({0.5f, edge});
        panel->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// Opening and closing only switch the canvas; the rows and their controls keep their state in
// between.
void DeviceDrawer::SetOpen(bool open) {
    if (_canvas) {
        _canvas->SetEnabled(open);
    }
}

bool DeviceDrawer::IsOpen() const {
    return _canvas && _canvas->Enabled();
}

// The single way from a row's pointer input to its control. Events for an unknown row or a closed
// drawer are dropped.
void DeviceDrawer::PointAt(size_t row, const glm::vec2& screen, bool pressed) {
    if (row >= _rows.size() || !IsOpen()) {
        return;
    }
    const DeviceControl& control = _controls.Controls()[row];
    switch (control.kind) {
        case Kind::Slider: {
            glm::vec2 local{0.0f};
            const RectTransform& rect = *_rows[row].control;
            if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr,
                                                                                  local)) {
                return;
            }
            // The local point is measured from the rectangle's own origin, so its left edge is
            // subtracted before dividing. A control without width yields 0 instead of a division
            // by zero.
            const Engine::Rect bounds = rect.GetRect();
            float t =
                bounds.width > 0.0f ? std::clamp((local.x - bounds.x) / bounds.width, 0.0f, 1.0f) : 0.0f;
            // The pointer's pixel never quite reaches the bar's edge: the ends are caught.
            if (t <= SLIDER_END_SNAP) {
                t = 0.0f;
            } else if (t >= 1.0f - SLIDER_END_SNAP) {
                t = 1.0f;
            }
            // With a range of -10 to 40, a point a quarter along gives -10 + 0.25 * 50 = 2.5.
            _controls.SetValue(row, control.min + t * (control.max - control.min));
            break;
        }
        case Kind::Toggle:
            // Acting on the press alone keeps a drag across the control from flipping the value
            // again and again.
            if (pressed) {
                _controls.SetValue(row, _controls.Value(row) > 0.5f ? 0.0f : 1.0f);
            }
            break;
        case Kind::Choice:
            if (pressed) {
                const float next = _controls.Value(row) + 1.0f;
                // Steps by one and wraps: with min 0 and max 2 the presses give 1, 2, then 0
                // again.
                _controls.SetValue(row, next > control.max ? control.min : next);
            }
            break;
        case Kind::Button:
            if (pressed) {
                _controls.Press(row);
            }
            break;
    }
    // Shows the new value at once, without waiting for the next Update.
    Refresh();
}

void DeviceDrawer::Update() {
    // The controls advance even while the drawer is closed, and on unscaled time, so a changed
    // time scale does not slow or stop them.
    _controls.Update(Engine::Time::UnscaledDeltaTime());
    if (IsOpen()) {
        Refresh();
    }
}

// Brings the views in line with the controls. Texts and anchors are compared first and written
// only when they differ, since this runs each frame while the drawer is open.
void DeviceDrawer::Refresh() {
    const auto& controls = _controls.Controls();
    for (size_t i = 0; i < _rows.size(); ++i) {
        RowView& view = _rows[i];
        if (view.value) {
            std::string text = _controls.ValueText(i);
            if (controls[i].kind == Kind::Button) {
                // Every button shows how often it was pressed here, whatever it counts.
                const uint32_t presses = _controls.Presses(i);
                text = presses == 0 ? "press" : "press (" + std::to_string(presses) + ")";
            }
            if (view.value->Text() != text) {
                view.value->SetText(text);
            }
        }
        if (view.fill) {
            // The share of the range becomes the bar's right anchor: value 10 in 0 to 40 fills a
            // quarter of the control. An empty range shows an empty bar.
            const float span = controls[i].max - controls[i].min;
            const float t =
                span > 0.0f ? std::clamp((_controls.Value(i) - controls[i].min) / span, 0.0f, 1.0f) : 0.0f;
            if (view.fill->AnchorMax().x != t) {
                view.fill->SetAnchorMax({t, 1.0f});
            }
        }
    }
}

}  // namespace Plumwick::App
