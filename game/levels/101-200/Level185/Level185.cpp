/*
 * Turns the light meter's smoothed brightness into the size of a black circle and wins once a
 * covered camera has grown it to winScale. Update goes through its gates in a fixed order: level
 * over, start delay, meter ready, first reading of the room, activation. Only then does a frame
 * grow or shrink _circleScale, which ApplyScale copies to the scene object.
 */
#include "game/levels/101-200/Level185/Level185.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {

float Level185::GetLuma() const {
    const ::LightMeterReader* meter = lightMeter.Get();
    return meter != nullptr ? meter->LumaEMA() : -1.0f;
}

void Level185::Start() {
    ResetCircle();
    _activated = false;
    _startDelayRemaining = startDelay;
}

void Level185::ResetCircle() {
    _circleScale = initialScale;
    ApplyScale();
}

void Level185::ApplyScale() {
    if (Engine::SceneObject* circle = blackCircle.Get()) {
        circle->GetTransform().SetLocalScale(glm::vec3(_circleScale));
    }
}

void Level185::Update() {
    if (IsOver()) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    if (_startDelayRemaining > 0.0f) {
        _startDelayRemaining -= deltaTime;
        return;
    }
    const ::LightMeterReader* meter = lightMeter.Get();
    if (meter == nullptr || !meter->Ready()) {
        return;
    }
    const float luma = meter->LumaEMA();
    // Negative means not read yet, so only the first ready frame after the delay sets this.
    if (_environmentLuma < 0.0f) {
        _environmentLuma = luma;
    }
    if (!_activated) {
        // The frame that activates does not grow yet.
        _activated = luma < activationThreshold;
        return;
    }
    // Either test is enough. With a room of 0.9, a reading of 0.5 counts as covered through its
    // fall of 0.4 even if it is well above coverThreshold.
    const bool covered = luma < coverThreshold ||
                         (_environmentLuma >= 0.0f && _environmentLuma - luma >= coverDropFromEnvironment);
    if (covered) {
        _circleScale += growSpeedPerSecond * deltaTime;
        ApplyScale();
        if (_circleScale >= winScale) {
            Win(0.5f, 2.0f);
        }
        return;
    }
    _circleScale = std::max(initialScale, _circleScale - 2.0f * growSpeedPerSecond * deltaTime);
    ApplyScale();
}

}  // namespace Plumwick::Levels
