#include "game/levels/kit/readers/LightMeterReader.h"

#include <algorithm>
#include <cmath>

#include "engine/device/AmbientLight.h"
#include "engine/device/CameraFeed.h"
#include "engine/time/Time.h"

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void Smooth(float& average, float raw, float alpha) {
    // A reading that is gone takes its average with it: a stand-in frame must not leave its value in
    // the level once only the other reading comes in.
    if (raw < 0.0f) {
        average = -1.0f;
        return;
    }
    if (average < 0.0f) {
        average = raw;
    }
    average += (raw - average) * alpha;
}

}  // namespace

LightMeterReader::Sample LightMeterReader::SyntheticSample(double seconds) {
    const auto t = static_cast<float>(seconds);
    Sample sample;
    sample.luma = Clamp01((std::sin(0.7f * t) + 1.0f) / 2.0f);
    sample.lux = 10.0f + 1000.0f * Clamp01((std::sin(0.3f * t + 1.2f) + 1.0f) / 2.0f);
    return sample;
}

float LightMeterReader::Combine(float lux, float luma) const {
    const bool hasLux = lux >= 0.0f;
    const bool hasLuma = luma >= 0.0f;
    const float n = hasLux ? Clamp01(std::log10(lux + 1.0f) / std::max(luxLogDivisor, 0.0001f)) : 0.0f;
    const float m = hasLuma ? std::min(luma, 1.0f) : 0.0f;
    if (hasLux && hasLuma) {
        return Clamp01(m * (1.0f - luxWeight) + n * luxWeight);
    }
    if (hasLux) {
        return n;
    }
    return hasLuma ? m : -1.0f;
}

void LightMeterReader::SwitchCamera(bool useFront) {
    useFrontCamera = useFront;
    if (Engine::CameraFeed::IsRunning()) {
        Engine::CameraFeed::SwitchCamera(useFront);
    }
    _ready = false;
    ClearReadings();
    RestartTimers();
}

void LightMeterReader::OnEnable() {
    Engine::CameraFeed::Start(useFrontCamera);
    _started = true;
    _ready = false;
    RestartTimers();
}

void LightMeterReader::OnDisable() {
    Engine::CameraFeed::Stop();
    _started = false;
    _ready = false;
    ClearReadings();
    _firstSampleWait = -1.0f;
}

void LightMeterReader::Update() {
    if (!_started) {
        return;
    }
    const Sample sample = TakeSample();
    _luxRaw = sample.lux;
    _luma01 = sample.luma;
    const float alpha = Clamp01(emaAlpha);
    Smooth(_luxEma, _luxRaw, alpha);
    Smooth(_lumaEma, _luma01, alpha);
    _ready = true;
    _ambient01 = Combine(_luxEma, _lumaEma);

    if (_firstSampleWait >= 0.0f) {
        _firstSampleWait += Engine::Time::DeltaTime();
        if (_firstSampleWait >= firstSampleTimeout) {
            _ready = true;
            _firstSampleWait = -1.0f;
        }
    }
}

void LightMeterReader::ClearReadings() {
    _luxRaw = _luxEma = _luma01 = _lumaEma = _ambient01 = -1.0f;
}

void LightMeterReader::RestartTimers() {
    // The exposure lock has nothing to lock on this camera, so only the first-sample wait runs.
    _firstSampleWait = 0.0f;
}

LightMeterReader::Sample LightMeterReader::TakeSample() const {
    // A device with either reading is measured as it is; a missing one stays absent so that the
    // combined level rests on the real reading only.
    const std::optional<float> lux = Engine::AmbientLight::Lux();
    const std::optional<float> luma = Engine::CameraFeed::Luma();
    if (!lux && !luma) {
        return SyntheticSample(Engine::Time::TimeSinceStart());
    }
    return Sample{lux ? std::max(*lux, 0.0f) : -1.0f, luma ? Clamp01(*luma) : -1.0f};
}
