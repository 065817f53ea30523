#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

// A ball rolled by tilting the phone: a dynamic body without gravity that the accelerometer pushes,
// damped so it settles, reporting what it touches and leaving a fading trail.
SceneBuilder BuildTiltBall(const std::string& name, glm::vec2 at, float size, const Engine::Color& color,
                           int order);

}  // namespace Plumwick::Levels::Kit
