/*
 * Sets the camera's orthographic size once, in Awake, from the screen's height-to-width ratio.
 */
#include "core/UI/CameraSizeFixer.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void CameraSizeFixer::Awake() {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Guards the division below.
    if (width <= 0.0f) {
        return;
    }
    const float ratio = height / width;
    if (ratio <= TALL_SCREEN_RATIO) {
        return;
    }
    if (auto* camera = GetComponent<Engine::Camera>()) {
        // A 1080 × 2400 screen has ratio 2.222, which gives size 6.25.
        camera->SetOrthographicSize(ratio * SIZE_PER_RATIO);
    }
}
