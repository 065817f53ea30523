/*
 * Samples one colour per frame, converts it to HSV and raises an event the first time the hue
 * falls in the red, blue or yellow range. OnEnable starts the camera feed, clears the three
 * latches and starts the wait that Update counts down before Detect may run. Each latch then
 * blocks its own event until ResetDetection or the next enable.
 */
#include "game/levels/kit/readers/ColorDetectorReader.h"

#include <algorithm>
#include <cmath>

#include "engine/device/CameraFeed.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace {

const glm::vec3 GREY{0.5f, 0.5f, 0.5f};

// The latch is set before the event runs, so a listener that calls ResetDetection keeps its reset.
bool Fire(bool& latch, bool inRange, Engine::Event<>& event, bool log, const char* line) {
    if (latch || !inRange) {
        return false;
    }
    latch = true;
    event.Invoke();
    if (log) {
        Engine::Log::Info(line);
    }
    return true;
}

}  // namespace

void ColorDetectorReader::ResetDetection() {
    _redDetected = _blueDetected = _yellowDetected = false;
}

// Distance is measured the short way round the circle. Hue 345 against centre 0 gives -345,
// wrapped to 15, which is within 25; hue 60 against centre 55 gives 355, read as -5.
bool ColorDetectorReader::IsHueInRange(float hueDeg, float center, float halfRange) {
    float d = std::fmod(center - hueDeg, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    d = std::clamp(d, 0.0f, 360.0f);
    const float signedDistance = d > 180.0f ? d - 360.0f : d;
    return std::abs(signedDistance) <= halfRange;
}

glm::vec3 ColorDetectorReader::SampleColor() {
    if (Engine::Input::GetKey(Engine::KeyCode::R)) {
        return {1.0f, 0.0f, 0.0f};
    }
    if (Engine::Input::GetKey(Engine::KeyCode::B)) {
        return {0.0f, 0.0f, 1.0f};
    }
    if (Engine::Input::GetKey(Engine::KeyCode::Y)) {
        return {1.0f, 1.0f, 0.0f};
    }
    if (const std::optional<Engine::Color> camera = Engine::CameraFeed::MeanColor()) {
        return glm::clamp(glm::vec3(camera->r, camera->g, camera->b), 0.0f, 1.0f);
    }
    return GREY;
}

// Picks the sextant by the largest channel. Yellow (1, 1, 0) gives 1 / 6, or 60 degrees; (1, 0,
// 0.25) gives -0.25 / 6, wrapped to about 0.958, or 345 degrees. Greys have no chroma and get hue
// 0, the same as red, so only their zero saturation tells them apart.
glm::vec3 ColorDetectorReader::RgbToHsv(const glm::vec3& rgb) {
    const float maxChannel = std::max({rgb.r, rgb.g, rgb.b});
    const float minChannel = std::min({rgb.r, rgb.g, rgb.b});
    const float chroma = maxChannel - minChannel;
    float hue = 0.0f;
    if (chroma > 0.0f) {
        if (maxChannel == rgb.r) {
            hue = (rgb.g - rgb.b) / chroma;
        } else if (maxChannel == rgb.g) {
            hue = 2.0f + (rgb.b - rgb.r) / chroma;
        } else {
            hue = 4.0f + (rgb.r - rgb.g) / chroma;
        }
        hue /= 6.0f;
        if (hue < 0.0f) {
            hue += 1.0f;
        }
    }
    const float saturation = maxChannel > 0.0f ? chroma / maxChannel : 0.0f;
    return {hue, saturation, maxChannel};
}

void ColorDetectorReader::OnEnable() {
    Engine::CameraFeed::Start(false);
    _ready = false;
    ResetDetection();
    _started = true;
    _firstSampleWait = 0.0f;
}

// The latches stay as they are, so IsAllColorsDetected still answers after disabling.
void ColorDetectorReader::OnDisable() {
    Engine::CameraFeed::Stop();
    _started = false;
    _ready = false;
    _firstSampleWait = -1.0f;
}

void ColorDetectorReader::Update() {
    if (_started && _ready) {
        Detect();
    }
    // The wait runs after the frame's detection, so samples count from the frame after it ends.
    if (_firstSampleWait >= 0.0f) {
        _firstSampleWait += Engine::Time::DeltaTime();
        if (_firstSampleWait >= firstSampleTimeout) {
            _ready = true;
            _firstSampleWait = -1.0f;
        }
    }
}

void ColorDetectorReader::Detect() {
    const glm::vec3 rgb = SampleColor();
    r01 = rgb.r;
    g01 = rgb.g;
    b01 = rgb.b;
    const glm::vec3 hsv = RgbToHsv(rgb);
    h01 = hsv.x;
    s01 = hsv.y;
    v01 = hsv.z;
    // Dark or pale samples carry no dependable hue. The mid grey fallback stops here too while
    // minSaturation is above 0.
    if (v01 < minValue || s01 < minSaturation) {
        return;
    }
    const float hue = h01 * 360.0f;
    // The three tests are independent, so ranges set wide enough to overlap can raise several
    // events from one sample.
    Fire(_redDetected, IsHueInRange(hue, redHueCenter, hueHalfRangeRed), OnRedDetected, debugLog,
         "RED detected");
    Fire(_blueDetected, IsHueInRange(hue, blueHueCenter, hueHalfRangeBlue), OnBlueDetected, debugLog,
         "BLUE detected");
    Fire(_yellowDetected, IsHueInRange(hue, yellowHueCenter, hueHalfRangeYellow), OnYellowDetected, debugLog,
         "YELLOW detected");
}
