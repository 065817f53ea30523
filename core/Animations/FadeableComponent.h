#pragma once

#include "engine/scene/Component.h"

// Remembers an alpha that animation triggers put back when they stop or restart. The alpha source
// is the object's UI graphic, else its world text, else its sprite renderer.
class FadeableComponent final : public Engine::Component {
public:
    float originAlpha = 1.0f;

    // Takes the source's alpha as the origin (no source: unchanged).
    void SetOriginAlpha();
    // Sets the source's alpha to the origin, keeping its colour (no source: nothing).
    void BackToOriginAlpha();
};
