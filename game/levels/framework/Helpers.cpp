/*
 * Answers pointer questions for the level tools from two static caches shared by all callers, the
 * main camera and the UI layer number. Both are filled on first use, and the world-point query
 * goes through the camera cache.
 */
#include "game/levels/framework/Helpers.h"

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneObject.h"

namespace Plumwick {

Engine::Camera* Helpers::MainCamera() {
    if (Engine::Camera* cached = s_mainCamera.Get()) {
        return cached;
    }
    s_mainCamera = Engine::Camera::Main();
    return s_mainCamera.Get();
}

bool Helpers::IsMouseOverUI() {
    if (!s_uiLayer.has_value()) {
        s_uiLayer = Engine::LayerNameToLayer("UI");
    }
    for (const Engine::PointerHit& hit : Engine::PointerRouter::RaycastAll(Engine::Input::MousePosition())) {
        const Engine::SceneObject* object = hit.object.Get();
        if (object != nullptr && object->Layer() == *s_uiLayer) {
            return true;
        }
    }
    return false;
}

glm::vec2 Helpers::GetMousePos() {
    const Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return glm::vec2(0.0f);
    }
    // Converting to vec2 keeps x and y and drops the z of the world point.
    return glm::vec2(camera->ScreenToWorldPoint(Engine::Input::MousePosition(), 0.0f));
}

}  // namespace Plumwick
