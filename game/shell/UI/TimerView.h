#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"

namespace Plumwick {

// A countdown label that steps down in whole seconds of real time and calls back once when the time
// is up. Closed until initialised with a positive time, and closed again after the callback.
class TimerView : public Engine::Component {
public:
    using Duration = std::chrono::duration<double>;

    // Two-digit hours (the hours part only, whole days are not shown), minutes and seconds. A
    // backslash takes the next character as it stands.
    static constexpr const char* DEFAULT_FORMAT = "hh\\:mm\\:ss";

    // A time of zero or less closes the view without calling back. No format: DEFAULT_FORMAT.
    void Initialize(Duration time, std::function<void()> onTimeUp, std::optional<std::string> format);
    void Open();
    void Close();

    Duration RemainingTime() const { return _remainingTime; }

    // Set on the scene object.
    void SetTimerText(Engine::UIText* text) { timerText = text; }

    // The custom duration format: d, h, m and s (doubled for two digits; days as many digits as
    // written, at least their own), '\' escapes one character and '...' quotes a run. The sign of a
    // negative duration is not written.
    static std::string FormatDuration(Duration time, const std::string& format);

protected:
    Engine::Ref<Engine::UIText> timerText;

    void Awake() override;
    void Update() override;

    virtual std::string FormatTime(Duration time) const;

private:
    void SetRemainingTime(Duration time);

    std::optional<float> _startTime;
    Duration _remainingTime{0.0};
    std::function<void()> _onTimeUp;
    std::string _format = DEFAULT_FORMAT;
};

}  // namespace Plumwick
