#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/device/ProximityReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// A debounced near / far state of the proximity sensor: a raw state reaches the level only after
// holding `requiredHoldTime` seconds of real time, and never twice in a row.
class ProximityReader final : public Engine::Component, public Engine::ProximityReceiver {
public:
    float requiredHoldTime = 0.3f;
    // true: something is near the sensor.
    Engine::Event<bool> onProximityStateChanged;

    bool isMonitoring = false;
    bool targetState = false;
    bool confirmedState = false;

    bool DeviceHasSensor() const;
    void StartMonitoring();
    void StopMonitoring();
    // The device's raw state: "true" is near, anything else far.
    void OnProximityStateChangedCallback(const std::string& stateStr) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine ConfirmAfterHold(bool state);

    Engine::RoutineHandle _debounce;
};
