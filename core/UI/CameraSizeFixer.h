#pragma once

#include "engine/scene/Component.h"

// Widens the orthographic view of the camera on its object on screens taller than 1.8 : 1, so
// the designed width stays on screen.
class CameraSizeFixer final : public Engine::Component {
public:
    static constexpr float TALL_SCREEN_RATIO = 1.8f;
    // Size per unit of height-to-width ratio: size 5 at 16:9.
    static constexpr float SIZE_PER_RATIO = 2.8125f;

protected:
    void Awake() override;
};
