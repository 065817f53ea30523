#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/SortingKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

// What one frame shows: the main camera's view and clear colour, and the renderers' triangles in
// drawing order (back to front), already clipped by the sprite masks.
class Transform;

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

    // Items a package above the renderers draws (a UI canvas), as one unit.
    struct ExternalBatch {
        // Sorted among the renderers by key, then distance, then the anchor's hierarchy order; or
        // drawn after everything, by overlayOrder, with vertices in screen pixels.
        bool overlay = false;
        SortingKey key;
        int overlayOrder = 0;
        const Transform* anchor = nullptr;
        std::vector<DrawItem> items;
        // What drew each item.
        std::vector<Ref<Component>> sources;
    };
    using ExternalSource = std::function<void(std::vector<ExternalBatch>&)>;
    // One source (null removes it); asked at every Build.
    static void SetExternalSource(ExternalSource source);

    // Every active, enabled renderer of the loaded scenes, sorted: sorting group (as one unit), then
    // sorting layer, then order in layer, then distance from the camera (farther first), then
    // hierarchy order; external batches among them, and overlay batches last, turned into world
    // points on the view. Without a main camera renderers are not listed; overlay batches still
    // draw, on a screen-sized view.
    static DrawList Build();

    const std::vector<DrawItem>& Items() const { return _items; }
    // The renderer or UI graphic that drew the item at the index (empty when gone).
    Ref<Component> ItemSource(size_t index) const;
    const std::optional<View>& GetView() const { return _view; }
    const Color& Background() const { return _background; }
    // 0..1 across the view, y up.
    glm::vec2 WorldToViewport(const glm::vec3& world) const;

private:
    std::vector<DrawItem> _items;
    std::vector<Ref<Component>> _sources;
    std::optional<View> _view;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
