/*
 * Sends haptic requests to one shared backend, created on first use unless one was set before. A
 * continuous vibration is tracked here as an end time on the engine's realtime clock, because the
 * backend interface offers no query for it. Stopping, or changing the backend, forgets that time.
 */
#include "engine/device/Haptics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/device/DesktopHapticsBackend.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

std::shared_ptr<HapticsBackend> s_backend;
HapticPreset s_fallback = HapticPreset::None;
// Left in place once it has passed; IsContinuousPlaying compares it with the clock.
std::optional<double> s_continuousEndsAt;

}  // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    if (preset != HapticPreset::None) {
        Backend().PlayPreset(preset);
    }
}

void Haptics::PlayContinuous(float amplitude, float frequency, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument("seconds: must be finite and not negative");
    }
    if (seconds == 0.0f) {
        return;
    }
    HapticsBackend& backend = Backend();
    // The fallback sets no end time, so it does not count as a continuous vibration; with the
    // initial fallback, None, nothing plays.
    if (!backend.SupportsContinuous()) {
        PlayPreset(s_fallback);
        return;
    }
    // Not finite is tested first, as std::clamp would let NaN through: 1.7 becomes 1, infinity
    // becomes 0.
    const auto unit = [](float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; };
    backend.PlayContinuous(unit(amplitude), unit(frequency), seconds);
    // A later call replaces the end time even with an earlier one.
    s_continuousEndsAt = Time::RealtimeSinceStartupAsDouble() + seconds;
}

void Haptics::SetFallbackPreset(HapticPreset preset) {
    s_fallback = preset;
}

HapticPreset Haptics::FallbackPreset() {
    return s_fallback;
}

void Haptics::Stop() {
    Backend().Stop();
    s_continuousEndsAt.reset();
}

bool Haptics::IsContinuousPlaying() {
    return s_continuousEndsAt && Time::RealtimeSinceStartupAsDouble() < *s_continuousEndsAt - 1e-9;
}

RecordingHapticsBackend& Haptics::UseRecordingBackend() {
    auto recording = std::make_shared<RecordingHapticsBackend>();
    RecordingHapticsBackend& reference = *recording;
    SetBackend(std::move(recording));
    return reference;
}

void Haptics::UseDesktopBackend() {
    SetBackend(std::make_shared<DesktopHapticsBackend>());
}

void Haptics::UseDefaultBackend() {
    s_backend.reset();
    s_continuousEndsAt.reset();
}

void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    if (backend == nullptr) {
        throw std::invalid_argument("backend: must not be null");
    }
    s_backend = std::move(backend);
    s_continuousEndsAt.reset();
}

HapticsBackend& Haptics::Backend() {
    if (s_backend == nullptr) {
        // The choice sticks: a first use before boot keeps the recording backend until it is
        // replaced or dropped.
        if (Runtime::IsBooted() && !Runtime::Options().headless) {
            s_backend = std::make_shared<DesktopHapticsBackend>();
        } else {
            s_backend = std::make_shared<RecordingHapticsBackend>();
        }
    }
    return *s_backend;
}

}  // namespace Engine
