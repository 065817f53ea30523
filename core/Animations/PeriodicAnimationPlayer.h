#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

// Replays an animation trigger every `interval` seconds of scaled time while enabled.
class PeriodicAnimationPlayer final : public Engine::Component {
public:
    Engine::Ref<AnimationTrigger> animationTrigger;
    float interval = 10.0f;
    bool playOnEnable = true;
    // Count the interval from the end of the animation rather than from its start.
    bool waitAnimationEnd = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Loop();
    void StopLoop();

    Engine::RoutineHandle loopRoutine;
    bool _looping = false;
};
