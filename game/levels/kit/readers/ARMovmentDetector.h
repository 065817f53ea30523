#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

// Logs how far the AR camera has moved from where it stood on the first frame.
class ARMovmentDetector final : public Engine::Component {
public:
    // Followed while the AR session has no camera pose of its own.
    Engine::Ref<Engine::Transform> xrCamera;
    // Metres.
    float distanceThreshold = 2.0f;

    bool HasStarted() const { return _started; }
    const glm::vec3& StartPosition() const { return _startPosition; }
    // "(x.xx, y.yy, z.zz)".
    static std::string FormatPosition(const glm::vec3& position);

protected:
    void Update() override;

private:
    glm::vec3 _startPosition{0.0f};
    bool _started = false;
};
