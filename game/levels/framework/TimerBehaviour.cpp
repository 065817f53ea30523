/*
 * Counts `_seconds` down while the component is enabled: a start enables it, and stopping or
 * running out disables it.
 */
#include "game/levels/framework/TimerBehaviour.h"

#include "engine/time/Time.h"

namespace Plumwick::Tools {

void TimerBehaviour::Awake() {
    SetEnabled(false);
}

void TimerBehaviour::StartTimer(float seconds, std::function<void()> onTimeUp, bool resume,
                                std::function<void(float)> onUpdate) {
    if (seconds <= 0.0f) {
        return;
    }
    // With 2 seconds left, a resuming start for 5 goes on from 2. After a full run the rest is 0
    // or less, so 5 is taken.
    if (!resume || _seconds <= 0.0f) {
        _seconds = seconds;
    }
    _onTimeUp = std::move(onTimeUp);
    _onUpdate = std::move(onUpdate);
    SetEnabled(true);
}

void TimerBehaviour::StopTimer() {
    SetEnabled(false);
    _onTimeUp = nullptr;
    _onUpdate = nullptr;
}

void TimerBehaviour::Update() {
    if (!isActive || _seconds <= 0.0f) {
        return;
    }
    _seconds -= Engine::Time::DeltaTime();
    // Copies: a callback may stop or restart the timer, which replaces the stored ones.
    if (const std::function<void(float)> onUpdate = _onUpdate) {
        // The frame that crosses zero reports here before time-up, so the value passed can be 0 or
        // negative.
        onUpdate(_seconds);
    }
    if (_seconds <= 0.0f) {
        if (const std::function<void()> onTimeUp = _onTimeUp) {
            onTimeUp();
        }
        StopTimer();
    }
}

}  // namespace Plumwick::Tools
