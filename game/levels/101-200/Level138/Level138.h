#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Take the circle round the box: every full turn, either way, is a lap. Enough laps bring out the
// play button, and its press wins.
class Level138 final : public MainLevelBase {
public:
    // What one measurement remembers for the next.
    struct Reading {
        float prevAngle = 0.0f;
        bool hasPrev = false;
        float accumulatedDegrees = 0.0f;
    };

    // One frame's measurement of the circle at `offset` from the box: the laps it completes.
    static int MeasureStep(Reading& reading, glm::vec2 offset, float minRadius, float minDeltaDegrees);

    Engine::Ref<Engine::SceneObject> _circle;
    Engine::Ref<Engine::SceneObject> _box;
    Engine::Ref<AnimationTrigger> _outline;
    Engine::Ref<Tools::Toucher> _playBtn;
    int _requiredLaps = 5;
    float _minRadius = 0.2f;
    float _minDeltaDegrees = 0.5f;
    std::string _counter;

    int Laps() const { return _laps; }
    bool IsPlayActive() const { return _isPlayActive; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnLapCompleted();
    void TriggerWin();
    void OnPlayClicked();

    Reading _reading;
    bool _isPlayActive = false;
    int _laps = 0;
};

}  // namespace Plumwick::Levels
