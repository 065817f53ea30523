#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
}

namespace Plumwick::Tools {

// Keeps its object at a fixed point of the screen, given in viewport units, keeping its own depth.
class SpriteAnchor final : public Engine::Component {
public:
    // (0, 0) bottom left, (0.5, 0.5) centre, (0.5, 0) bottom centre.
    glm::vec2 anchorPoint{0.5f, 0.5f};
    // World units from the anchor point; z is not used.
    glm::vec3 offset{0.0f};
    bool updateEveryFrame = false;

    SpriteAnchor() = default;
    SpriteAnchor(const SpriteAnchor& other);

    // Places the object at the anchor now; nothing without a main camera.
    void Place();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Plumwick::Tools
