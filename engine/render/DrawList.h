#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"

namespace Engine {

// What one frame shows: the main camera's view and clear colour, and the renderers' triangles in
// drawing order (back to front), already clipped by the sprite masks.
class DrawList final {
public:
    // The camera as it was when the list was built, so the list can be drawn later on its own.
    struct View {
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float halfWidth = 1.0f;
        float halfHeight = 1.0f;
    };

    // Every active, enabled renderer of the loaded scenes, sorted: sorting group (as one unit), then
    // sorting layer, then order in layer, then distance from the camera (farther first), then
    // hierarchy order. Without a main camera there is no view and nothing is listed.
    static DrawList Build();

    const std::vector<DrawItem>& Items() const { return _items; }
    const std::optional<View>& GetView() const { return _view; }
    const Color& Background() const { return _background; }
    // 0..1 across the view, y up.
    glm::vec2 WorldToViewport(const glm::vec3& world) const;

private:
    std::vector<DrawItem> _items;
    std::optional<View> _view;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
