#pragma once

#include <functional>

#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// A countdown on scaled game time with a per-frame callback and a time-up callback. It pauses
// while `isActive` is false; a stopped countdown keeps its remaining time so it can resume.
class TimerBehaviour final : public ToolBase {
public:
    // Ignored for 0 or less. With `resume`, a countdown that still has time left goes on from there.
    void StartTimer(float seconds, std::function<void()> onTimeUp, bool resume = false,
                    std::function<void(float)> onUpdate = nullptr);
    // Stops counting and drops both callbacks; the remaining time is kept.
    void StopTimer();

    // Remaining seconds; above 0 while counting, -1 before the first start.
    float RemainingSeconds() const { return _seconds; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _seconds = -1.0f;
    std::function<void()> _onTimeUp;
    std::function<void(float)> _onUpdate;
};

}  // namespace Plumwick::Tools
