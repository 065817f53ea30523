/*
 * Turns raw sensor messages into confirmed near or far events. Each change of the raw state
 * cancels the running wait and starts a new one, and only a wait that runs to its end may raise
 * the event. Monitoring follows enabling, disabling and pausing.
 */
#include "game/levels/kit/readers/ProximityReader.h"

#include "engine/device/Proximity.h"

bool ProximityReader::DeviceHasSensor() const {
    return Engine::Proximity::HasSensor();
}

void ProximityReader::StartMonitoring() {
    isMonitoring = true;
    // The device sends its states to this object by name.
    Engine::Proximity::StartMonitoring(GetSceneObject().Name());
}

void ProximityReader::StopMonitoring() {
    isMonitoring = false;
    Engine::Proximity::StopMonitoring();
}

void ProximityReader::OnProximityStateChangedCallback(const std::string& stateStr) {
    if (!isMonitoring) {
        return;
    }
    const bool state = stateStr == "true";
    // A repeated state must not restart the wait, or steady repeats would postpone the
    // confirmation.
    if (state == targetState) {
        return;
    }
    targetState = state;
    if (_debounce) {
        StopCoroutine(_debounce);
        _debounce = {};
    }
    _debounce = StartCoroutine(ConfirmAfterHold(state));
}

void ProximityReader::OnEnable() {
    StartMonitoring();
}

void ProximityReader::OnDisable() {
    StopMonitoring();
}

void ProximityReader::OnApplicationPause(bool paused) {
    if (paused) {
        StopMonitoring();
    } else if (IsActiveAndEnabled()) {
        StartMonitoring();
    }
}

Engine::Routine ProximityReader::ConfirmAfterHold(bool state) {
    co_yield Engine::Wait::Realtime(requiredHoldTime);
    _debounce = {};
    // Near at 0 s and far at 0.1 s confirm far at 0.4 s, which changes nothing, so no event is
    // raised.
    if (state != confirmedState) {
        confirmedState = state;
        onProximityStateChanged.Invoke(state);
    }
}
