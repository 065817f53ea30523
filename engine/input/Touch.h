#pragma once

#include <glm/glm.hpp>

namespace Engine {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved since the last frame
    Stationary,  // held without moving
    Ended,       // lifted; reported for one frame
    Canceled,    // taken away by the system (focus lost); reported for one frame
};

// One finger on the screen in this frame. Positions are screen pixels from the bottom left.
struct Touch {
    // Small and stable while the finger is held; freed ids are reused by later fingers.
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the last frame; zero in the frame the finger went down.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // 1 for a single tap; counts up for taps in quick succession at nearly the same place.
    int tapCount = 1;
};

}  // namespace Engine
