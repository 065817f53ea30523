#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Component;
class Image;
class InputField;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// The answer field's response to focus in the levels that judge a typed field: a selected field dips
// to `dip` times its start scale and swells to `swell`, where it stays; a deselected one eases back.
// Each first stops the field's running scale steps.
void PulseSelectedField(Engine::Transform& field, const glm::vec3& startScale, float dip = 0.98f,
                        float swell = 1.02f);
void SettleDeselectedField(Engine::Transform& field, const glm::vec3& startScale);

// Takes the UI selection from the field when it is still being edited. An edit that ended by
// itself (submit, a tap elsewhere) is losing or has lost the selection already, and selecting
// anew from inside that change is refused by the event system.
void ReleaseSelectionOf(Engine::InputField& field);

// Tweens the field's image and its frame's (either may be missing) to their colours, out-quad.
void TweenAnswerFieldColors(Engine::Image* field, const Engine::Color& fieldColor, Engine::Image* border,
                            const Engine::Color& borderColor, float seconds);

}  // namespace Plumwick::Levels
