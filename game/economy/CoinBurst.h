#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Transform;
class UiParticleEmitter;
}  // namespace Engine

namespace Plumwick {

// A one-shot burst of coins flying out of the middle of `parent`, idle until played; sizes and
// speeds are canvas units.
Engine::UiParticleEmitter& BuildCoinBurst(Engine::Transform& parent, glm::vec2 size);

}  // namespace Plumwick
