#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels::Kit {

// A one-shot burst of small dots flying out of a point, idle until played: a pop, a splash, a
// poof. `radius` is how far the dots start from the middle, world units.
Engine::ParticleSystem& BuildBurst(std::string name, Engine::Transform* parent, const Engine::Color& color,
                                   float radius = 0.3f, int count = 18);

}  // namespace Plumwick::Levels::Kit
