#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Lay the upright and the upside-down triangle over each other into a star, and drag the loose
// points onto the point places, in either order.
class Level59 final : public MainLevelBase {
public:
    struct Triangle {
        Engine::Ref<Tools::Dragger> TriangleDragger;
        Engine::Ref<Tools::TriggerEmitter> TriangleCenterTE;
        Engine::Ref<AnimationTrigger> OuterAnimationTrigger;
    };

    static constexpr const char* TRIANGLE_CENTER_TAG = "CustomTag1";
    static constexpr const char* POINT_TAG = "CustomTag2";
    // How far the upright triangle's box stands above the other's when their centres meet.
    static constexpr float STAR_OFFSET = 0.5f;
    static constexpr float MOVE_SECONDS = 0.4f;

    Triangle normalTriangle;
    Triangle reversedTriangle;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> circlePointTEs;
    std::vector<Engine::Ref<AnimationTrigger>> outerAnimationTriggers;
    std::string switchSFX;
    bool trianglesMatched = false;
    std::set<const Tools::TriggerEmitter*> placedCirclePoints;
    std::set<const Tools::Dragger*> placedCircleDraggers;

protected:
    void Start() override;

private:
    void OnNormalTriangleDropped();
    void OnReversedTriangleDropped();
    void OnTrianglesDropped(Triangle& dropped, const Triangle& other, float up);
    void OnCenterEntered(Engine::Collider2D& other);
    void OnCenterExited(Engine::Collider2D& other);
    void OnPointEntered(Tools::TriggerEmitter& place, Engine::Collider2D& other);
    void Check();
};

}  // namespace Plumwick::Levels
