#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "app/DeviceControls.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
struct DeviceState;
class Canvas;
class RectTransform;
class UIText;
}  // namespace Engine

namespace Plumwick::App {

// The desktop's device drawer (F1): a side panel on an overlay canvas of its own, above every
// scene and kept across scene loads, with one row per sensor or device state a level reads. Its
// rows write the device record the desktop backend samples.
class DeviceDrawer final : public Engine::Component {
public:
    explicit DeviceDrawer(Engine::DeviceState& state) : _controls(state) {}

    // A persistent object carrying the drawer and its panel, closed.
    static DeviceDrawer& Create(Engine::DeviceState& state);

    void Toggle() { SetOpen(!IsOpen()); }
    void SetOpen(bool open);
    bool IsOpen() const;

    DeviceControls& Controls() { return _controls; }
    // A row's pointer input: a press or drag at `screen` on its control (sliders take the point,
    // the others act on the press).
    void PointAt(size_t row, const glm::vec2& screen, bool pressed);

    // Above every canvas a scene makes.
    static constexpr int SORTING_ORDER = 30000;
    // Canvas units on the 1080 x 1920 reference: every row fits under the title on one screen.
    static constexpr float ROW_HEIGHT = 72.0f;

protected:
    void Update() override;

private:
    struct RowView {
        Engine::Ref<Engine::RectTransform> control;
        Engine::Ref<Engine::RectTransform> fill;  // sliders only
        Engine::Ref<Engine::UIText> value;
    };
    void Build();
    void Refresh();

    DeviceControls _controls;
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<RowView> _rows;
};

}  // namespace Plumwick::App
