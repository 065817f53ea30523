#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// The colour the main camera clears the screen to before drawing; on the camera's object. A
// camera without one clears to black.
class CameraBackground final : public Component {
public:
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
