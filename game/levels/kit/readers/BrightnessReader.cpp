/*
 * Asks the device at each call and stores no reading.
 */
#include "game/levels/kit/readers/BrightnessReader.h"

#include "engine/device/ScreenBrightness.h"

float BrightnessReader::GetScreenBrightness() const {
    return Engine::ScreenBrightness::Brightness().value_or(testBrightness);
}
