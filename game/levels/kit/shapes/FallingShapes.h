#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// The typed text without the blanks at both ends, as the typed-answer levels judge it.
std::string_view WithoutOuterBlanks(std::string_view text);

// One shape's tumble after a wrong answer: from its recorded place it drops `distance`, drifts
// `drift` to the right and turns `turn` degrees about z past its recorded angles, the long way
// round where the numbers say so.
struct ShapeFall {
    float distance = 15.0f;
    float duration = 0.6f;
    float delay = 0.0f;
    float drift = 0.0f;
    float turn = 0.0f;
    Engine::Ease ease = Engine::Ease::InQuad;
};
void DropShape(Engine::Transform& shape, const glm::vec3& position, const glm::quat& rotation,
               const ShapeFall& fall);

// Stops the shape's tweens and puts it back at its recorded place, its sprite (when it has one)
// fading in from clear over `fadeSeconds`.
void ReturnShape(Engine::Transform& shape, const glm::vec3& position, const glm::quat& rotation,
                 Engine::SpriteRenderer* sprite, float fadeSeconds);

}  // namespace Plumwick::Levels
