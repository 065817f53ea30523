#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Turns the camera's colour into one-shot red, blue and yellow events. On a desktop, holding R, B
// or Y shows the camera that colour.
class ColorDetectorReader final : public Engine::Component {
public:
    // HSV value and saturation a sample needs to count (0..1).
    float minValue = 0.25f;
    float minSaturation = 0.25f;
    // Degrees.
    float redHueCenter = 0.0f;
    float blueHueCenter = 220.0f;
    float yellowHueCenter = 55.0f;
    float hueHalfRangeRed = 25.0f;
    float hueHalfRangeYellow = 25.0f;
    float hueHalfRangeBlue = 35.0f;
    // Seconds after enabling before samples count.
    float firstSampleTimeout = 5.0f;
    Engine::Event<> OnRedDetected;
    Engine::Event<> OnBlueDetected;
    Engine::Event<> OnYellowDetected;
    bool debugLog = false;

    // The last sample and its hue (0..1), saturation and value.
    float r01 = 0.0f;
    float g01 = 0.0f;
    float b01 = 0.0f;
    float h01 = 0.0f;
    float s01 = 0.0f;
    float v01 = 0.0f;

    bool Started() const { return _started; }
    bool Ready() const { return _ready; }
    bool IsAllColorsDetected() const { return _redDetected && _blueDetected && _yellowDetected; }
    void ResetDetection();
    static bool IsHueInRange(float hueDeg, float center, float halfRange);

    // This frame's sample: a held colour key, else the camera's mean colour, else mid grey.
    static glm::vec3 SampleColor();
    // Hue 0..1, saturation, value.
    static glm::vec3 RgbToHsv(const glm::vec3& rgb);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Detect();

    bool _started = false;
    bool _ready = false;
    // Seconds counted by the first-sample wait, or negative when it is not running.
    float _firstSampleWait = -1.0f;
    bool _redDetected = false;
    bool _blueDetected = false;
    bool _yellowDetected = false;
};
