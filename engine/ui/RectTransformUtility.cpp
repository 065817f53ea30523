/*
 * Maps between screen points and a rect by casting a ray from the screen point onto the plane
 * through the rect's Transform. The local-point method converts that hit to the rect's space, and
 * the containment test checks the result against GetRect. Output arguments are written only when
 * the call returns true.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* cam, glm::vec3& world) {
    const Transform& transform = rect.GetTransform();
    const glm::vec3 planePoint = transform.Position();
    const glm::vec3 normal = transform.Forward();
    // An overlay canvas's world is the screen, seen along +z; a camera looks along its forward axis.
    glm::vec3 origin(screen, 0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    if (cam != nullptr) {
        origin = cam->ScreenToWorldPoint(screen, 0.0f);
        direction = cam->GetTransform().Forward();
    }
    const float facing = glm::dot(direction, normal);
    // Close to edge-on the divisor nears 0 and the distance would become huge or infinite.
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    const float distance = glm::dot(planePoint - origin, normal) / facing;
    // A plane behind the camera is a miss. In an overlay the ray starts at z = 0, so a rect at z =
    // -5 has distance -5 and still counts as hit.
    if (cam != nullptr && distance < 0.0f) {
        return false;
    }
    world = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* cam, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) {
        return false;
    }
    local = glm::vec2(rect.GetTransform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                                        const Camera* cam) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, cam, local) && rect.GetRect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, glm::vec3 world) {
    if (cam == nullptr) {
        return glm::vec2(world);
    }
    return glm::vec2(cam->WorldToScreenPoint(world));
}

}  // namespace Engine
