#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class Graphic;

// On-screen pixels per unit of the graphic's local space along x and y; zero when unknown (no
// canvas, or no camera to show it).
glm::vec2 ScreenPixelsPerUnit(const Graphic& graphic);

}  // namespace Engine
