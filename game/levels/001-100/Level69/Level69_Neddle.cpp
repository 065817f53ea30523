/*
 * Moves one needle by tweens on its transform. A shot started by MoveNeddle ends either as a miss,
 * which puts the needle back at its start, or through StopNiddle, which uses it up and fades it
 * out. Both ends go through RunFinished, so the caller's callback fires whichever happens.
 */
#include "game/levels/001-100/Level69/Level69_Neddle.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level69/Level69.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 0.05f;
constexpr int SHAKE_VIBRATO = 30;
constexpr float SHAKE_RANDOMNESS = 90.0f;

}  // namespace

Tools::Toucher* Level69_Neddle::NeedleToucher() const {
    return needleToucher.Get();
}

Engine::Collider2D* Level69_Neddle::NeedleTipCollider() const {
    return needleTipCollider.Get();
}

void Level69_Neddle::Initialize(Level69& level) {
    levelBase = &level;
    originalPosition = GetTransform().Position();
}

bool Level69_Neddle::CanMoveNeddle() const {
    for (const Engine::Ref<Level69_Neddle>& blocker : blockingNeedles) {
        // Empty references don't block, and neither does an empty list.
        if (blocker.Get() != nullptr && !blocker->IsNeedleMoved()) {
            return false;
        }
    }
    return true;
}

// The stored callback runs once per shot, at the end of a miss or from StopNiddle.
void Level69_Neddle::RunFinished() {
    // The callback is taken out of the member before it runs, so it may start a new shot without
    // having its new callback wiped.
    std::function<void()> finished = std::move(onMovementFinished);
    onMovementFinished = nullptr;
    if (finished) {
        finished();
    }
}

void Level69_Neddle::MoveNeddle(std::function<void()> onFinished) {
    onMovementFinished = std::move(onFinished);
    Engine::Transform& transform = GetTransform();
    const glm::vec3 distance(movingDistance, 0.0f);
    // Distance over speed gives the time, 5.6 / 9 = 0.62 seconds for the small needle. A speed of
    // zero or less gives zero seconds instead of a division by zero.
    const float seconds = movingSpeed > 0.0f ? glm::length(distance) / movingSpeed : 0.0f;
    Engine::TransformTweens::Move(transform, transform.Position() + distance, seconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            // The callback runs while the needle is still at the end of its way; the jump back
            // comes after.
            RunFinished();
            GetTransform().SetPosition(originalPosition);
        });
}

void Level69_Neddle::StopNiddle() {
    // The flight has to be killed first, or its completion would later throw the fading needle
    // back to its start.
    Engine::Tweens::Kill(GetTransform());
    RunFinished();
    // From here on the needles that list this one as a blocker are no longer held up by it.
    _isNeedleMoved = true;
    Engine::SpriteRenderer* sprite = needleSpriteRenderer.Get();
    if (sprite == nullptr) {
        GetSceneObject().SetActive(false);
        return;
    }
    const Engine::Ref<Engine::SceneObject> self(&GetSceneObject());
    Engine::RendererTweens::Fade(*sprite, 0.0f, FADE_SECONDS).OnComplete([self] {
        if (Engine::SceneObject* object = self.Get()) {
            object->SetActive(false);
        }
    });
}

// Needed after the needle has been placed elsewhere; otherwise a miss would send it back to where
// Initialize found it.
void Level69_Neddle::UpdateOriginalPosition() {
    originalPosition = GetTransform().Position();
}

void Level69_Neddle::ShakeNeedle() {
    // Drops a shake still running, so quick taps don't pile up.
    Engine::Tweens::Kill(GetTransform());
    Engine::TransformTweens::ShakePosition(GetTransform(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                           SHAKE_RANDOMNESS, false, true);
}

}  // namespace Plumwick::Levels
