#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Rotator;
}

namespace Plumwick::Levels {

// A dial turned by dragging around it: the moment it reaches its lowest angle the level is won. Each
// press that turns it at least a little gives one whoosh.
class Level262 final : public MainLevelBase {
public:
    Engine::Ref<Tools::Rotator> rotator;
    Engine::Ref<AnimationTrigger> animationTrigger;
    // Audio
    std::string moveWhooshShortSfx;
    std::string thudPlaceSetSfx;
    // Degrees of turn in one press before the movement feedback plays.
    float moveFeedbackAngleThreshold = 1.0f;

    // The turn from one angle to another the short way round, in (-180, 180] degrees.
    static float ShortestSignedDifference(float from, float to);

protected:
    void Start() override;

private:
    void OnRotatorPress();
    void OnRotatorRelease();
    void OnRotatorAngleChanged(float angle);

    float _pressStartAngle = 0.0f;
    bool _moveFeedbackPlayed = false;
};

}  // namespace Plumwick::Levels
