#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A seesaw tilts towards its heavier end; a tap sends an end's top block over. The circle, dragged
// along the plank, levels it as it nears the lower end, and wins resting there on two blocks or more.
class Level17 final : public MainLevelBase {
public:
    enum class CirclePlacePoint { Middle = 0, Left = 1, Right = 2 };

    // One end of the plank.
    struct RectangleSide {
        Engine::Ref<Tools::Toucher> SideToucher;
        // Bottom first.
        std::vector<Engine::Ref<Engine::Transform>> BlockPositions;
        // Bottom first.
        std::vector<Engine::Ref<Engine::Transform>> HoldingBlocks;
    };

    // Degrees of the plank when one end is fully down.
    static constexpr float MAX_TILT = 14.0f;

    RectangleSide leftSide;
    RectangleSide rightSide;
    Engine::Ref<Engine::Transform> pivotTransform;
    Engine::Ref<Tools::TriggerEmitter> leftSideCircleTE;
    Engine::Ref<Tools::TriggerEmitter> rightSideCircleTE;
    Engine::Ref<Tools::Dragger> circleDragger;
    std::vector<Engine::Ref<Engine::Transform>> animatingItems;
    std::string dragSFX;

    bool balancing = false;
    glm::vec3 ballStartPosition{0.0f};
    CirclePlacePoint circleCurrentPlace = CirclePlacePoint::Middle;

    void BalancePivot();
    void RightSideWinCondition();
    void LeftSideWinCondition();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Routine IntroRoutine();
    void OnSideClicked(RectangleSide& side, RectangleSide& other);
    void OnPlacePointEnter(Engine::Collider2D& other, CirclePlacePoint place);
    void OnPlacePointExit(Engine::Collider2D& other, CirclePlacePoint place);
    // The plank's angle for the circle's x, eased towards level as the circle nears the lower end.
    float LeftDownAngle(float x) const;
    float RightDownAngle(float x) const;
    float CircleX() const;
    float PlacePointX(const Engine::Ref<Tools::TriggerEmitter>& placePoint) const;
    void SetPivotAngle(float degrees);
    void WinAtPlacePoint(const Engine::Ref<Tools::TriggerEmitter>& placePoint, bool linearMove);

    // The circle's height above the plank's middle line; it rides the plank once it has landed.
    float _circleLift = 0.0f;
    bool _circleLanded = false;
};

}  // namespace Plumwick::Levels
