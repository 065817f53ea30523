#pragma once

#include "engine/scene/Component.h"

// The screen brightness 0..1, read when asked.
class BrightnessReader final : public Engine::Component {
public:
    // Answered while the device gives no brightness reading.
    float testBrightness = 0.5f;

    float GetBrightness() const { return GetScreenBrightness(); }

private:
    float GetScreenBrightness() const;
};
