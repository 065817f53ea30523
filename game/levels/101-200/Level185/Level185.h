#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class LightMeterReader;

namespace Engine {
class SceneObject;
}

namespace Plumwick::Levels {

// Covering the camera grows the black circle; light shrinks it back twice as fast, never below its
// start. At its win size the level is won. No wrong move.
class Level185 final : public MainLevelBase {
public:
    Engine::Ref<::LightMeterReader> lightMeter;
    Engine::Ref<Engine::SceneObject> blackCircle;
    // 0..1 brightness; the smoothed brightness must once fall below it before the circle reacts.
    float activationThreshold = 0.0f;
    // 0..1 brightness below which the camera counts as covered.
    float coverThreshold = 0.0f;
    float initialScale = 1.0f;
    float winScale = 1.0f;
    // Scale per second while covered; it shrinks at twice this.
    float growSpeedPerSecond = 0.0f;
    // Seconds after the start before the meter is read.
    float startDelay = 2.0f;
    // A fall of the brightness below the first reading by at least this also counts as covered.
    float coverDropFromEnvironment = 0.35f;

    float GetLuma() const;
    float CircleScale() const { return _circleScale; }
    bool Activated() const { return _activated; }
    float EnvironmentLuma() const { return _environmentLuma; }
    float StartDelayRemaining() const { return _startDelayRemaining; }

protected:
    void Start() override;
    void Update() override;

private:
    void ResetCircle();
    void ApplyScale();

    float _circleScale = 1.0f;
    bool _activated = false;
    float _startDelayRemaining = 0.0f;
    // The room's brightness: the first smoothed reading after the delay; below 0 until then.
    float _environmentLuma = -1.0f;
};

}  // namespace Plumwick::Levels
