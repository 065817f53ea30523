#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// A tap target that follows one finger among several: polls the touches every frame while enabled
// and active. A finger that begins on the object takes it over, even while another is down.
class ToucherMultiTouch final : public ToolBase {
public:
    Engine::Event<> onPress;
    Engine::Event<> onRelease;

    ToucherMultiTouch() = default;
    // A copy is not pressing and has tracked no finger yet.
    ToucherMultiTouch(const ToucherMultiTouch& other) : ToolBase(other) {}

    // Editor set-up for scene builders, run once after adding the component: adds a 2D box
    // collider marked as a trigger when the object has no box collider.
    void SetUpCollider();

    // The finger id of the touch that last pressed the object (kept after it lifts); -1 before.
    int ActiveFingerID() const { return _activeFingerID; }
    // World point of that touch when it began.
    const glm::vec3& LastPressWorldPosition() const { return _lastPressWorldPosition; }
    bool IsPressing() const { return _isPressing; }

protected:
    void Update() override;

private:
    int _activeFingerID = -1;
    glm::vec3 _lastPressWorldPosition{0.0f};
    bool _isPressing = false;
};

}  // namespace Plumwick::Tools
