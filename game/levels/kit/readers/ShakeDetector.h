#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// Fires `onShake` on every frame whose acceleration jumps away from its low-pass average by at
// least `shakeDetectionThreshold` g, while `isActive`.
class ShakeDetector final : public ToolBase {
public:
    static constexpr float ACCELEROMETER_UPDATE_INTERVAL = 1.0f / 60.0f;

    Engine::Event<> onShake;
    float lowPassKernelWidthInSeconds = 1.0f;
    // In g; squared when the component starts.
    float shakeDetectionThreshold = 2.0f;

    const glm::vec3& LowPassValue() const { return _lowPassValue; }

protected:
    void Start() override;
    void Update() override;

private:
    float _lowPassFilterFactor = 0.0f;
    glm::vec3 _lowPassValue{0.0f};
    // False until a reading has seeded the low-pass value.
    bool _seeded = false;
};

}  // namespace Plumwick::Tools
