#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace Engine {

// An orthographic camera looking along its transform's forward axis. Screen points are pixels from
// the bottom left of the screen; viewport points run 0..1 across it; the z of a screen or
// viewport point is the depth along the camera's forward axis, measured from the camera.
class Camera final : public Component {
public:
    // The first enabled camera on an active object tagged "MainCamera", in the order the cameras
    // were enabled; null when there is none.
    static Camera* Main();
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // Half the height of the view in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height; follows the screen until set, and again after ResetAspect.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectOverride = 0.0f; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // The camera draws to the whole screen.
    int PixelWidth() const;
    int PixelHeight() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen, float depth = 0.0f) const {
        return ScreenToWorldPoint(glm::vec3(screen, depth));
    }
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    // 0 while the aspect follows the screen.
    float _aspectOverride = 0.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
};

}  // namespace Engine
