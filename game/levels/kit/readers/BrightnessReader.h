#pragma once

#include "engine/scene/Component.h"

// The screen brightness 0..1, read when asked.
class BrightnessReader final : public Engine::Component {
public:
    // Answered while the device gives no brightness reading (the desktop drawer shows the same).
    static constexpr float DEFAULT_TEST_BRIGHTNESS = 0.5f;
    float testBrightness = DEFAULT_TEST_BRIGHTNESS;

    float GetBrightness() const { return GetScreenBrightness(); }

private:
    float GetScreenBrightness() const;
};
