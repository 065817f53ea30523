#include "app/DeviceDrawer.h"

#include <algorithm>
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

constexpr float TITLE_HEIGHT = 110.0f;
constexpr float LABEL_FONT_SIZE = 34.0f;
constexpr float LABEL_MIN_FONT_SIZE = 20.0f;
constexpr float VALUE_FONT_SIZE = 32.0f;
const Color PANEL_COLOR{0.08f, 0.09f, 0.12f, 0.94f};
const Color CONTROL_COLOR{0.24f, 0.26f, 0.32f, 1.0f};
const Color FILL_COLOR{0.25f, 0.55f, 0.95f, 1.0f};
const Color TEXT_COLOR{0.95f, 0.95f, 0.95f, 1.0f};

// A row's control takes presses and drags and hands them to the drawer.
class DrawerRowInput final : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IDragHandler {
public:
    DrawerRowInput(DeviceDrawer& drawer, size_t row) : _drawer(drawer), _row(row) {}
    void OnPointerDown(const Engine::PointerEventData& pointer) override {
        if (_drawer) {
            _drawer->PointAt(_row, pointer.position, true);
        }
    }
    void OnDrag(const Engine::PointerEventData& pointer) override {
        if (_drawer) {
            _drawer->PointAt(_row, pointer.position, false);
        }
    }

private:
    Engine::Ref<DeviceDrawer> _drawer;
    size_t _row;
};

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
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

DeviceDrawer& DeviceDrawer::Create(Engine::DeviceState& state) {
    RectTransform& root = RectTransform::Create("DeviceDrawer");
    Engine::SceneObject& object = root.GetSceneObject();
    Engine::DontDestroyOnLoad(object);
    Engine::Canvas& canvas = Engine::OverlayCanvas::AddTo(object, SORTING_ORDER);
    DeviceDrawer& drawer = object.AddComponent<DeviceDrawer>(state);
    drawer._canvas = canvas;
    drawer.Build();
    drawer.SetOpen(false);
    return drawer;
}

void DeviceDrawer::Build() {
    Engine::Transform& root = GetTransform();
    RectTransform& panel = Stretched("Panel", root, {0.0f, 0.0f}, {0.72f, 1.0f});
    panel.GetSceneObject().AddComponent<Engine::Image>().SetColor(PANEL_COLOR);

    RectTransform& title = Stretched("Title", panel.GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetSizeDelta({-40.0f, TITLE_HEIGHT});
    Text(title, 40.0f, Engine::HorizontalAlignment::Left).SetText("Device (F1 closes)");

    const auto& controls = _controls.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        RectTransform& row =
            Stretched("Row " + controls[i].label, panel.GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f});
        row.SetPivot({0.5f, 1.0f});
        row.SetSizeDelta({-40.0f, ROW_HEIGHT - 10.0f});
        row.SetAnchoredPosition({0.0f, -(TITLE_HEIGHT + static_cast<float>(i) * ROW_HEIGHT)});

        RectTransform& label = Stretched("Label", row.GetTransform(), {0.0f, 0.0f}, {0.52f, 1.0f});
        Engine::UIText& labelText = Text(label, LABEL_FONT_SIZE, Engine::HorizontalAlignment::Left);
        // A long label shrinks to its half of the row rather than running under the control.
        labelText.SetAutoSize(true);
        labelText.SetFontSizeMin(LABEL_MIN_FONT_SIZE);
        labelText.SetFontSizeMax(LABEL_FONT_SIZE);
        labelText.SetText(controls[i].label);

        RectTransform& control = Stretched("Control", row.GetTransform(), {0.54f, 0.0f}, {1.0f, 1.0f});
        control.GetSceneObject().AddComponent<Engine::Image>().SetColor(CONTROL_COLOR);
        control.GetSceneObject().AddComponent<DrawerRowInput>(*this, i);
        RowView view;
        view.control = control;
        if (controls[i].kind == Kind::Slider) {
            // The bar grows by its right anchor, as a progress bar does.
            RectTransform& fillRect = Stretched("Fill", control.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
            Engine::Image& fill = fillRect.GetSceneObject().AddComponent<Engine::Image>();
            fill.SetColor(FILL_COLOR);
            fill.SetRaycastTarget(false);
            view.fill = fillRect;
        }
        RectTransform& value = Stretched("Value", control.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
        view.value = Text(value, VALUE_FONT_SIZE, Engine::HorizontalAlignment::Center);
        _rows.push_back(view);
    }
    Refresh();
}

void DeviceDrawer::SetOpen(bool open) {
    if (_canvas) {
        _canvas->SetEnabled(open);
    }
}

bool DeviceDrawer::IsOpen() const {
    return _canvas && _canvas->Enabled();
}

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
            const Engine::Rect bounds = rect.GetRect();
            const float t =
                bounds.width > 0.0f ? std::clamp((local.x - bounds.x) / bounds.width, 0.0f, 1.0f) : 0.0f;
            _controls.SetValue(row, control.min + t * (control.max - control.min));
            break;
        }
        case Kind::Toggle:
            if (pressed) {
                _controls.SetValue(row, _controls.Value(row) > 0.5f ? 0.0f : 1.0f);
            }
            break;
        case Kind::Choice:
            if (pressed) {
                const float next = _controls.Value(row) + 1.0f;
                _controls.SetValue(row, next > control.max ? control.min : next);
            }
            break;
        case Kind::Button:
            if (pressed) {
                _controls.Press(row);
            }
            break;
    }
    Refresh();
}

void DeviceDrawer::Update() {
    _controls.Update(Engine::Time::UnscaledDeltaTime());
    if (IsOpen()) {
        Refresh();
    }
}

void DeviceDrawer::Refresh() {
    const auto& controls = _controls.Controls();
    for (size_t i = 0; i < _rows.size(); ++i) {
        RowView& view = _rows[i];
        if (view.value) {
            std::string text = _controls.ValueText(i);
            if (controls[i].kind == Kind::Button) {
                // Counters (steps, screenshots) show how often they were pressed.
                text = text == "0" ? "press" : "press (" + text + ")";
            }
            if (view.value->Text() != text) {
                view.value->SetText(text);
            }
        }
        if (view.fill) {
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
