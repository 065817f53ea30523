/*
 * Runs a countdown on a label: Initialize marks the start, writes the first text and opens the
 * view, and Update takes off whole elapsed seconds until none remain, then calls back and closes.
 * An empty _startTime means no countdown has been set, and both Awake and Update test it. The
 * label's text goes through the virtual FormatTime, so a subclass can word it differently.
 */
#include "game/shell/UI/TimerView.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace Plumwick {
namespace {

std::string Padded(int64_t value, size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return text;
}

}  // namespace

void TimerView::Awake() {
    // A countdown set before Awake runs has already opened the view and must stay open.
    if (!_startTime) {
        Close();
    }
}

void TimerView::Initialize(Duration time, std::function<void()> onTimeUp, std::optional<std::string> format) {
    if (time.count() <= 0.0) {
        Close();
        return;
    }
    // Stored before SetRemainingTime, which writes the label with it at once.
    _format = format ? std::move(*format) : std::string(DEFAULT_FORMAT);
    _startTime = Engine::Time::RealtimeSinceStartup();
    SetRemainingTime(time);
    _onTimeUp = std::move(onTimeUp);
    Open();
}

void TimerView::Open() {
    GetSceneObject().SetActive(true);
    SetEnabled(true);
}

void TimerView::Close() {
    GetSceneObject().SetActive(false);
    SetEnabled(false);
}

void TimerView::Update() {
    if (!_startTime) {
        return;
    }
    const float now = Engine::Time::RealtimeSinceStartup();
    // 2.7 s since the mark counts as 2; below 1 the mark stays put, so short frames add up.
    const double wholeSeconds = std::floor(static_cast<double>(now - *_startTime));
    if (wholeSeconds < 1.0) {
        return;
    }
    // The fraction beyond the whole seconds is dropped, so late frames make the countdown slower,
    // never faster.
    _startTime = now;
    SetRemainingTime(_remainingTime - Duration(wholeSeconds));
    if (_remainingTime.count() <= 0.0) {
        if (_onTimeUp) {
            _onTimeUp();
        }
        Close();
    }
}

void TimerView::SetRemainingTime(Duration time) {
    _remainingTime = time;
    if (Engine::UIText* text = timerText.Get()) {
        text->SetText(FormatTime(_remainingTime));
    }
}

std::string TimerView::FormatTime(Duration time) const {
    return FormatDuration(time, _format);
}

std::string TimerView::FormatDuration(Duration time, const std::string& format) {
    // The fraction is cut, not rounded: 59.9 shows as 59.
    const int64_t totalSeconds = static_cast<int64_t>(std::abs(std::trunc(time.count())));
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    std::string result;
    // With 90061 s (1 day, 1 h, 1 min, 1 s), "d\.hh\:mm" gives "1.01:01".
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\\') {
            // A backslash at the very end writes nothing.
            if (i + 1 < format.size()) {
                result += format[i + 1];
            }
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t end = format.find(c, i + 1);
            // A quote left open runs to the end of the format.
            const size_t stop = end == std::string::npos ? format.size() : end;
            result += format.substr(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // A run of one letter is a single field: for 5 days "ddd" gives "005", while "hhh" still
        // pads to two digits.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
            case 'd':
                result += Padded(days, run);
                break;
            case 'h':
                result += Padded(hours, run >= 2 ? 2 : 1);
                break;
            case 'm':
                result += Padded(minutes, run >= 2 ? 2 : 1);
                break;
            case 's':
                result += Padded(seconds, run >= 2 ? 2 : 1);
                break;
            default:
                result.append(run, c);
                break;
        }
        i += run;
    }
    return result;
}

}  // namespace Plumwick
