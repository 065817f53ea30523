/*
 * Carries the level from two dragged circles to the win as a chain of timed steps. Either the
 * distance check in Update or a collision between the circles starts the merge, and _circlesMerged
 * lets it happen once. The end of the merge tween then shows the heart, the end of its growth
 * starts the pulse coroutine, and that breaks the walls and schedules the win. Callbacks that
 * outlive their method hold a Ref and test it, because the level may be gone when they run.
 */
#include "game/levels/101-200/Level136/Level136.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/async/Routine.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// With the default durations the win comes 2.5 s after the merge: 0.4 to fly together, 0.5 for the
// heart to grow, 0.5 of waiting, 0.3 into the pulses, then 0.6 of falling and 0.2 more. The
// level's test waits by these sums, so a change here must be carried over to it.
constexpr float MERGE_SECONDS = 0.4f;
constexpr float HEART_GROW_SECONDS = 0.5f;
constexpr float WALL_FADE_SECONDS = 0.5f;
constexpr float PULSE_WAIT_SECONDS = 0.5f;
constexpr float PULSE1_SCALE = 1.2f;
constexpr float PULSE2_SCALE = 1.5f;
constexpr float SHATTER_WAIT_SECONDS = 0.3f;
constexpr float WIN_AFTER_FALL_SECONDS = 0.2f;
constexpr float WALL_DRIFT = 0.5f;
constexpr float WALL_TURN = 360.0f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// A pulse ring grows from nothing to `scale` while it fades out.
void Pulse(const Engine::Sequence& sequence, Engine::SpriteRenderer* ring, float scale, float seconds) {
    // Both rings are optional; a missing one adds nothing to the sequence.
    if (ring == nullptr) {
        return;
    }
    Engine::Transform& transform = ring->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    // Growth and fade are joined, so they run side by side and the ring vanishes just as it
    // reaches full size.
    sequence.Join(Engine::TransformTweens::Scale(transform, scale, seconds).SetEase(Engine::Ease::OutQuad));
    sequence.Join(Engine::RendererTweens::Fade(*ring, 0.0f, seconds));
}

}  // namespace

void Level136::Start() {
    if (const Engine::Transform* transform = circle1Transform.Get()) {
        _circle1InitialPos = transform->Position();
    }
    if (const Engine::Transform* transform = circle2Transform.Get()) {
        _circle2InitialPos = transform->Position();
    }
    if (Engine::SceneObject* heart = heartObject.Get()) {
        heart->SetActive(false);
    }
    // The walls are made transparent and not switched off, so that ShowHeart needs no more than a
    // fade to bring them in.
    for (const Engine::Ref<Engine::SpriteRenderer>& wall : wallLines) {
        if (Engine::SpriteRenderer* sprite = wall.Get()) {
            SetAlpha(*sprite, 0.0f);
        }
    }
    // One handler serves both circles. The flag is captured by value and tells it which circle
    // reported the contact, and so which one is the partner.
    for (const bool first : {true, false}) {
        if (Tools::DraggerWithPhysics* circle = (first ? circle1 : circle2).Get()) {
            Keep(circle->onCollisionEnter.Listen(
                [this, first](const Engine::Collision2D& c) { OnCircleCollisionEnter(c, first); }));
        }
    }
}

void Level136::Update() {
    if (!_circlesMerged && !_hasWon) {
        CheckCirclesMerge();
    }
}

void Level136::HandleWin() {
    if (_hasWon) {
        return;
    }
    // Set before the call, so that a second HandleWin returns early and Win runs once from here.
    _hasWon = true;
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level136::PlaySound(const std::string& group) const {
    Kit::PlaySoundOnce(group);
}

void Level136::CheckCirclesMerge() {
    const Engine::Transform* a = circle1Transform.Get();
    const Engine::Transform* b = circle2Transform.Get();
    // The limit itself counts as close enough. The distance is between centres, so a mergeDistance
    // smaller than the sum of the radii leaves the merge to the collision handler.
    if (a != nullptr && b != nullptr && glm::distance(a->Position(), b->Position()) <= mergeDistance) {
        MergeCirclesToHeart();
    }
}

void Level136::OnCircleCollisionEnter(const Engine::Collision2D& collision, bool first) {
    // Contacts may still be reported after the merge, for one when both circles report the same
    // touch. They must neither ring nor merge again.
    if (_circlesMerged) {
        return;
    }
    const Engine::SceneObject& other = collision.GetSceneObject();
    // Either mark is enough. The bars of this level's scene are on another layer and match by
    // their tag.
    if (other.CompareTag(OBSTACLE_TAG) || other.Layer() == Engine::LayerNameToLayer(BUMP_LAYER)) {
        if (AnimationTrigger* bump = (first ? circle1AnimationTrigger : circle2AnimationTrigger).Get()) {
            bump->TriggerAnimation();
        }
        PlaySound(collisionSfx);
        // Only the first circle's bumps are felt.
        if (first) {
            PlayHaptic(HapticPresetType::SoftImpact);
        }
    }
    // Compared by address, so it is the other circle itself that merges and not something that
    // merely looks or is tagged like it.
    const Tools::DraggerWithPhysics* partner = (first ? circle2 : circle1).Get();
    if (partner != nullptr && &other == &partner->GetSceneObject()) {
        MergeCirclesToHeart();
    }
}

void Level136::MergeCirclesToHeart() {
    if (_circlesMerged) {
        return;
    }
    // Set before the rest, because the distance check and the collision can both lead here, even
    // within one frame.
    _circlesMerged = true;
    // The draggers are switched off before the tweens begin, so that the finger and the tween do
    // not both move a circle.
    for (const Engine::Ref<Tools::DraggerWithPhysics>& circle : {circle1, circle2}) {
        if (Tools::DraggerWithPhysics* alive = circle.Get()) {
            alive->SetActive(false);
        }
    }
    Engine::Transform* a = circle1Transform.Get();
    Engine::Transform* b = circle2Transform.Get();
    // Halfway between the centres: from (-1.4, 1.4) and (1.4, -3.6) it would be (0, -1.1). With
    // one circle missing it is the place of the other, and with none the origin.
    const glm::vec3 meeting = a != nullptr && b != nullptr ? 0.5f * (a->Position() + b->Position())
                              : a != nullptr               ? a->Position()
                              : b != nullptr               ? b->Position()
                                                           : glm::vec3(0.0f);
    for (const Engine::Ref<AnimationTrigger>& trigger : {circle1AnimationTrigger, circle2AnimationTrigger}) {
        if (AnimationTrigger* alive = trigger.Get()) {
            alive->TriggerAnimation();
        }
    }
    // Moves, shrinking and fades are joined into one sequence of equal lengths, so a single
    // completion callback marks the end for both circles.
    const Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    for (Engine::Transform* circle : {a, b}) {
        if (circle != nullptr) {
            sequence.Join(
                Engine::TransformTweens::Move(*circle, meeting, MERGE_SECONDS).SetEase(Engine::Ease::InQuad));
            sequence.Join(
                Engine::TransformTweens::Scale(*circle, 0.0f, MERGE_SECONDS).SetEase(Engine::Ease::InBack));
        }
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : {circle1Renderer, circle2Renderer}) {
        if (Engine::SpriteRenderer* alive = sprite.Get()) {
            sequence.Join(Engine::RendererTweens::Fade(*alive, 0.0f, MERGE_SECONDS));
        }
    }
    // The meeting point is copied into the callback, since the local is gone by the time the tween
    // ends.
    sequence.OnComplete([self = Engine::Ref<Level136>(this), meeting] {
        if (Level136* level = self.Get()) {
            level->ShowHeart(meeting);
        }
    });
    PlaySound(circleMergeSfx);
    PlayHaptic(HapticPresetType::MediumImpact);
}

void Level136::ShowHeart(const glm::vec3& at) {
    Engine::SceneObject* heart = heartObject.Get();
    // The steps up to the win hang on the heart's growth, so heartObject has to be set in the
    // scene.
    if (heart == nullptr) {
        return;
    }
    Engine::Transform& transform =
        heartTransform.Get() != nullptr ? *heartTransform.Get() : heart->GetTransform();
    heart->SetActive(true);
    transform.SetPosition(at);
    // Set to zero before the tween starts, so that the heart grows from nothing at the meeting
    // point.
    transform.SetLocalScale(glm::vec3(0.0f));
    Engine::TransformTweens::Scale(transform, 1.0f, HEART_GROW_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self = Engine::Ref<Level136>(this)] {
            if (Level136* level = self.Get()) {
                level->StartCoroutine(level->StartHeartPulseSequence());
            }
        });
    // Runs alongside the heart's growth for the same 0.5 s, so the walls are fully visible 0.8 s
    // before they break.
    for (const Engine::Ref<Engine::SpriteRenderer>& wall : wallLines) {
        if (Engine::SpriteRenderer* sprite = wall.Get()) {
            Engine::RendererTweens::Fade(*sprite, 1.0f, WALL_FADE_SECONDS).SetEase(Engine::Ease::InQuad);
        }
    }
}

Engine::Routine Level136::StartHeartPulseSequence() {
    if (heartTransform.Get() == nullptr) {
        co_return;
    }
    co_yield Engine::Wait::Realtime(PULSE_WAIT_SECONDS);
    const Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // heartPulseDuration is half a pulse, so the default 0.5 gives 1 s. The walls break 0.3 s in,
    // while the rings are still spreading.
    const float seconds = 2.0f * heartPulseDuration;
    Pulse(sequence, heartPulse1.Get(), PULSE1_SCALE, seconds);
    Pulse(sequence, heartPulse2.Get(), PULSE2_SCALE, seconds);
    sequence.OnComplete([heart = heartObject] {
        if (Engine::SceneObject* alive = heart.Get()) {
            alive->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    });
    co_yield Engine::Wait::Realtime(SHATTER_WAIT_SECONDS);
    ShatterWalls();
}

void Level136::ShatterWalls() {
    for (const Engine::Ref<Engine::SpriteRenderer>& wall : wallLines) {
        Engine::SpriteRenderer* sprite = wall.Get();
        if (sprite == nullptr) {
            continue;
        }
        Engine::Transform& transform = sprite->GetTransform();
        const glm::vec3 p = transform.Position();
        // The fall is drawn separately for each wall. With the default range a wall at y 2.08 that
        // draws 3 ends at -0.92, up to 0.5 to either side.
        const float r = Engine::Random::Range(wallScatterRadiusRange.x, wallScatterRadiusRange.y);
        const float dx = Engine::Random::Range(-WALL_DRIFT, WALL_DRIFT);
        const float angle = Engine::Random::Range(-WALL_TURN, WALL_TURN);
        Engine::TransformTweens::Move(transform, {p.x + dx, p.y - r, p.z}, wallScatterDuration)
            .SetEase(Engine::Ease::InQuad);
        Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, angle}, wallScatterDuration,
                                        Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::OutQuad);
        Engine::RendererTweens::Fade(*sprite, 0.0f, wallScatterDuration).SetEase(Engine::Ease::InQuad);
    }
    PlayHaptic(HapticPresetType::RigidImpact);
    // Outside the loop, so the win is scheduled even when there are no walls. By default it comes
    // after 0.6 + 0.2 = 0.8 s.
    Engine::Tweens::DelayedCall(wallScatterDuration + WIN_AFTER_FALL_SECONDS,
                                [self = Engine::Ref<Level136>(this)] {
                                    if (Level136* level = self.Get()) {
                                        level->HandleWin();
                                    }
                                });
}

}  // namespace Plumwick::Levels
