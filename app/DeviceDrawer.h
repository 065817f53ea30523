#pragma once

#include <utility>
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

// The desktop's device drawer (F1): a compact band on an overlay canvas of its own, above every
// scene and kept across scene loads, with one row per sensor or device state a level reads, in two
// columns. It docks at the bottom of the game area; a press on its title moves it to the other edge,
// so whatever a level asks the player to watch stays in sight. Its rows write the device record the
// desktop backend samples.
class DeviceDrawer final : public Engine::Component {
public:
    explicit DeviceDrawer(Engine::DeviceState& state, DeviceControls::Readings readings = {})
        : _controls(state, std::move(readings)) {}

    // A persistent object carrying the drawer and its panel, closed.
    static DeviceDrawer& Create(Engine::DeviceState& state, DeviceControls::Readings readings = {});

    void Toggle() { SetOpen(!IsOpen()); }
    void SetOpen(bool open);
    bool IsOpen() const;

    DeviceControls& Controls() { return _controls; }
    // A row's pointer input: a press or drag at `screen` on its control (sliders take the point,
    // the others act on the press).
    void PointAt(size_t row, const glm::vec2& screen, bool pressed);
    // Moves the band to the other edge of the game area.
    void SwapEdge();
    bool AtTop() const { return _atTop; }

    // Above every canvas a scene makes.
    static constexpr int SORTING_ORDER = 30000;
    // Canvas units on the 1080 x 1920 reference: two columns of rows under the title take about
    // two fifths of the height.
    static constexpr float ROW_HEIGHT = 56.0f;
    static constexpr float TITLE_HEIGHT = 64.0f;
    static constexpr int COLUMNS = 2;
    // A press this near either end of a slider (a share of its length) gives that end exactly.
    static constexpr float SLIDER_END_SNAP = 0.03f;

protected:
    void Update() override;

private:
    struct RowView {
        Engine::Ref<Engine::RectTransform> control;
        Engine::Ref<Engine::RectTransform> fill;  // sliders only
        Engine::Ref<Engine::UIText> value;
    };
    void Build();
    void PlaceAtEdge();
    void Refresh();

    DeviceControls _controls;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _panel;
    bool _atTop = false;
    std::vector<RowView> _rows;
};

}  // namespace Plumwick::App
