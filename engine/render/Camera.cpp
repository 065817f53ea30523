/*
 * Converts points between screen pixels, viewport fractions and world space for an orthographic
 * view, and finds the main camera. Conversions between screen and world go through the viewport,
 * so pose and view size matter only in the world half and pixel size only in the screen half,
 * apart from the aspect. The cameras share one list, which enabling and disabling maintain.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>> s_enabledCameras;

}  // namespace

// Empty references are erased first because the loop uses each pointer unchecked. Tag and active
// state are read on every call, so changes to them need no re-registration.
Camera* Camera::Main() {
    std::erase_if(s_enabledCameras, [](const Ref<Camera>& camera) { return camera.IsEmpty(); });
    for (const Ref<Camera>& ref : s_enabledCameras) {
        Camera* camera = ref.Get();
        if (camera->IsActiveAndEnabled() && camera->GetSceneObject().CompareTag(MAIN_CAMERA_TAG)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() {
    const Ref<Camera> self(this);
    // A camera already listed keeps its place; one disabled and enabled again goes to the end.
    if (std::find(s_enabledCameras.begin(), s_enabledCameras.end(), self) == s_enabledCameras.end()) {
        s_enabledCameras.push_back(self);
    }
}

void Camera::OnDisable() {
    std::erase_if(s_enabledCameras,
                  [this](const Ref<Camera>& camera) { return camera.IsEmpty() || camera.Get() == this; });
}

float Camera::Aspect() const {
    if (_aspectOverride > 0.0f) {
        return _aspectOverride;
    }
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

void Camera::SetAspect(float aspect) {
    // Zero must be refused because it marks an aspect that follows the screen; NaN fails this test
    // too.
    if (!(aspect > 0.0f)) {
        throw std::invalid_argument("aspect");
    }
    _aspectOverride = aspect;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

// With size 5 and aspect 2, viewport (1, 0.5, 3) lies 10 units right, 0 up and 3 forward of the
// camera.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& transform = GetTransform();
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * Aspect();
    return transform.Position() + transform.Right() * ((viewport.x * 2.0f - 1.0f) * halfWidth) +
           transform.Up() * ((viewport.y * 2.0f - 1.0f) * halfHeight) + transform.Forward() * viewport.z;
}

// Projecting the offset onto the camera's axes undoes ViewportToWorldPoint: 10 units right at half
// width 10 gives 10 / 20 + 0.5 = 1.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& transform = GetTransform();
    const glm::vec3 offset = world - transform.Position();
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * Aspect();
    return {glm::dot(offset, transform.Right()) / (2.0f * halfWidth) + 0.5f,
            glm::dot(offset, transform.Up()) / (2.0f * halfHeight) + 0.5f,
            glm::dot(offset, transform.Forward())};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
            screen.z};
}

// Nothing is clamped: viewport x 1.5 on an 800-pixel-wide screen gives 1200.
glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace Engine
