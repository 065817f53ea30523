/*
 * Helpers for typed-answer levels: one trims the answer, the others tumble a shape away and bring
 * it back. Both shape functions work from the recorded place passed in, not from where the shape
 * is now, so repeated falls do not add up.
 */
#include "game/levels/kit/shapes/FallingShapes.h"

#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Plumwick::Levels {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// Returns a view into the caller's text, which must outlive it. Inner blanks stay, and text of
// blanks alone becomes empty.
std::string_view WithoutOuterBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void DropShape(Engine::Transform& shape, const glm::vec3& position, const glm::quat& rotation,
               const ShapeFall& fall) {
    // From (2, 5, 0) with drift 1 and distance 15 the shape lands at (3, -10, 0).
    Engine::TransformTweens::Move(shape, position + glm::vec3(fall.drift, -fall.distance, 0.0f),
                                  fall.duration)
        .SetDelay(fall.delay)
        .SetEase(fall.ease);
    const glm::vec3 angles = Engine::Mathf::ToEuler(rotation);
    // Shares duration, delay and ease with the move, so both run in step.
    Engine::TransformTweens::Rotate(shape, angles + glm::vec3(0.0f, 0.0f, fall.turn), fall.duration,
                                    Engine::RotateMode::FastBeyond360)
        .SetDelay(fall.delay)
        .SetEase(fall.ease);
}

void ReturnShape(Engine::Transform& shape, const glm::vec3& position, const glm::quat& rotation,
                 Engine::SpriteRenderer* sprite, float fadeSeconds) {
    // Running tweens must end first, or they would go on moving the shape after it is put back.
    Engine::Tweens::Kill(shape);
    shape.SetPosition(position);
    shape.SetRotation(rotation);
    if (sprite != nullptr) {
        Engine::Tweens::Kill(*sprite);
        Engine::Color color = sprite->GetColor();
        color.a = 0.0f;
        sprite->SetColor(color);
        Engine::RendererTweens::Fade(*sprite, 1.0f, fadeSeconds);
    }
}

}  // namespace Plumwick::Levels
