#pragma once

#include "engine/scene/Component.h"

// Smoothed light readings 0..1 from the camera image (luma) and the ambient light sensor (lux).
// While the device has neither reading, a slow synthetic light curve stands in for them.
class LightMeterReader final : public Engine::Component {
public:
    bool useFrontCamera = false;
    // Smoothing factor of both moving averages, clamped to 0..1 when used.
    float emaAlpha = 0.2f;
    // Camera settings kept for a camera analysis; the readings do not use them.
    float calibrationK = 0.65f;
    float exposureBias = 0.0f;
    float roiFracX = 0.4f;
    float roiFracY = 0.4f;
    int roiStepX = 4;
    int roiStepY = 4;
    bool autoLockExposure = false;
    float autoLockDelay = 0.75f;
    float luxLogDivisor = 3.0f;
    // Weight of the lux part in Ambient01.
    float luxWeight = 0.5f;
    float firstSampleTimeout = 5.0f;

    // -1 while there is no reading.
    float LuxRaw() const { return _luxRaw; }
    float LuxEMA() const { return _luxEma; }
    float Luma01() const { return _luma01; }
    float LumaEMA() const { return _lumaEma; }
    float Ambient01() const { return _ambient01; }
    bool Started() const { return _started; }
    bool Ready() const { return _ready; }

    void SwitchCamera(bool useFront);
    void SetCalibration(float k) { calibrationK = k; }
    void SetExposureBias(float evBias) { exposureBias = evBias; }
    void SetExposureLocked(bool /*locked*/) {}
    void ApplyROISettings() {}

    // The stand-in light curve at `seconds` of game time: lux 10..1010, luma 0..1.
    struct Sample {
        float lux = -1.0f;
        float luma = -1.0f;
    };
    static Sample SyntheticSample(double seconds);
    // Combines a lux and a luma reading (negative: absent) into one level 0..1, or -1 for neither.
    float Combine(float lux, float luma) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ClearReadings();
    void RestartTimers();
    Sample TakeSample() const;

    float _luxRaw = -1.0f;
    float _luxEma = -1.0f;
    float _luma01 = -1.0f;
    float _lumaEma = -1.0f;
    float _ambient01 = -1.0f;
    bool _started = false;
    bool _ready = false;
    // Seconds counted by the first-sample wait, or negative when it is not running.
    float _firstSampleWait = -1.0f;
};
