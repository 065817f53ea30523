#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;
class RectTransform;

// Screen-point conversions for UI rects. A null camera means a screen-space overlay canvas, whose
// world space is screen pixels.
class RectTransformUtility final {
public:
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* cam);
    // The point in the rect's plane under the screen point, in its local space; false when the
    // plane cannot be reached (edge-on).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const Camera* cam, glm::vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const Camera* cam, glm::vec3& world);
    static glm::vec2 WorldToScreenPoint(const Camera* cam, glm::vec3 world);
};

}  // namespace Engine
