#pragma once

#include "engine/device/DeviceState.h"
#include "engine/scene/Component.h"

namespace Engine {

// A scene's AR session: the shared session (ArSession) runs while this component is enabled, and
// starts over when the component goes with its scene.
class ArSessionComponent final : public Component {
public:
    static ArSessionState State();
    // Starts tracking again with the origin where the camera is now.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Engine
