/*
 * Grows the ring of whichever circle matches the phone's orientation, and wins once every circle
 * has had its time. After a staggered launch, Update adds frame time to the current circle, while
 * orientation events choose which circle that is. A full circle goes through a chain of tween
 * callbacks: the ring turns solid, the circle takes over its size, a short squeeze plays, and then
 * the win check runs. Those callbacks fire later, so they look up the level and its objects again
 * through Refs before using them.
 */
#include "game/levels/001-100/Level28/Level28.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/SpriteAlpha.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr float LAUNCH_SCALE = 0.1f;
constexpr float LAUNCH_SECONDS = 0.8f;
constexpr float LAUNCH_INTERVAL = 0.4f;
constexpr float FINISH_FADE_SECONDS = 0.4f;
// The scene builds the rings with this same alpha; keep the two equal, or a ring changes its look
// after its first fade.
constexpr float RING_ALPHA = 0.6f;
constexpr float DONE_SQUEEZE = 0.04f;
constexpr float DONE_SCALE_SECONDS = 0.4f;

}  // namespace

const Level28::OrientationCircles* Level28::CurrentEffectingCircle() const {
    return _current ? &orientationCircles[*_current] : nullptr;
}

std::optional<size_t> Level28::CircleOf(DeviceOrientation orientation) const {
    // The first match counts, so each orientation should belong to one circle only.
    for (size_t i = 0; i < orientationCircles.size(); ++i) {
        if (orientationCircles[i].requiredOrientation == orientation) {
            return i;
        }
    }
    return std::nullopt;
}

void Level28::Start() {
    for (OrientationCircles& circle : orientationCircles) {
        circle.isDone = false;
    }
    DeviceOrientationDetector* detector = deviceOrientationDetector.Get();
    // Read at once, so the way the phone is already held counts without waiting for a change. With
    // no detector or no matching circle, nothing grows.
    _current = detector != nullptr ? CircleOf(detector->CurrentOrientation()) : std::nullopt;
    if (detector != nullptr) {
        Listen(detector->OnOrientationChanged, &Level28::OnOrientationChanged);
    }
    StartCoroutine(LaunchRoutine());
}

void Level28::OnDestroy() {
    StopGrowSound();
}

Engine::Routine Level28::LaunchRoutine() {
    _initialized = false;
    // Rings stay hidden during the launch; each one appears when its own circle has finished
    // fading in.
    for (const OrientationCircles& circle : orientationCircles) {
        if (Engine::SpriteRenderer* ring = circle.circleGrowingEffect.Get()) {
            ring->GetSceneObject().SetActive(false);
        }
    }
    for (const OrientationCircles& circle : orientationCircles) {
        if (Engine::Transform* parent = circle.circleParentTransform.Get()) {
            Engine::TransformTweens::Scale(*parent, LAUNCH_SCALE, LAUNCH_SECONDS)
                .SetEase(Engine::Ease::InOutSine);
        }
        if (Engine::SpriteRenderer* sprite = circle.CircleSpriteRenderer.Get()) {
            const Engine::Ref<Engine::SpriteRenderer> ring = circle.circleGrowingEffect;
            // The sprite's present alpha is read as the goal before the fade sets it to 0, so the
            // circle returns to the opacity it was built with.
            Engine::RendererTweens::Fade(*sprite, sprite->GetColor().a, LAUNCH_SECONDS)
                .FromValue(0.0f)
                .SetEase(Engine::Ease::InOutSine)
                .OnComplete([ring] {
                    if (Engine::SpriteRenderer* effect = ring.Get()) {
                        effect->GetSceneObject().SetActive(true);
                    }
                });
        }
        // Shorter than LAUNCH_SECONDS, so neighbouring launches overlap.
        co_yield Engine::Wait::Seconds(LAUNCH_INTERVAL);
    }
    // With four circles this comes about 1.6 seconds in; the last one, launched at 1.2, fades in
    // until about 2.0.
    _initialized = true;
}

void Level28::Update() {
    if (!_initialized || !_current) {
        return;
    }
    const size_t index = *_current;
    OrientationCircles& circle = orientationCircles[index];
    if (circle.isDone) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    circle.passedTime += dt;
    // A required time of 0 counts as full progress, which avoids a division by zero, and the
    // circle is done on its first frame.
    const float progress =
        circle.requiredTime > 0.0f ? std::clamp(circle.passedTime / circle.requiredTime, 0.0f, 1.0f) : 1.0f;
    // With radii 0.1 and 0.2 and 3 seconds required, 1.5 seconds give a progress of 0.5 and a
    // scale of 0.15.
    const float radius = circle.startRadius + (circle.targetRadius - circle.startRadius) * progress;
    if (Engine::SpriteRenderer* ring = circle.circleGrowingEffect.Get()) {
        // The last frame's step may not have quite ended; one step at a time.
        Engine::Tweens::Kill(ring->GetTransform());
        // Spreads the step over the length of the last frame instead of jumping to the new size.
        Engine::TransformTweens::Scale(ring->GetTransform(), radius, dt);
    }
    if (circle.passedTime >= circle.requiredTime) {
        MarkDone(index);
    }
}

void Level28::OnOrientationChanged(DeviceOrientation orientation) {
    const std::optional<size_t> found = CircleOf(orientation);
    // Applies only to a move from one circle to a different one. An orientation without a circle
    // skips the wrong sound and simply pauses the growth.
    if (found && _current && *found != *_current) {
        if (!orientationCircles[*_current].isDone) {
            StopGrowSound();
            if (!wrongSFX.empty()) {
                Engine::Audio::PlaySound(wrongSFX);
            }
        }
        // Its time is kept: the circle grows on from there when its orientation comes back.
        FinishGrowingEffect(*_current, nullptr);
    }
    _current = found;
    // Must come before the handle is overwritten below, or the old sound could no longer be
    // stopped through it.
    StopGrowSound();
    if (!growSFX.empty()) {
        _growSound = Engine::Audio::PlaySound(growSFX);
    }
}

void Level28::MarkDone(size_t index) {
    // Set before the animations start, so Update stops counting and cannot mark the circle a
    // second time while they run.
    orientationCircles[index].isDone = true;
    PlayHaptic(HapticPresetType::RigidImpact);
    // Capturing this is enough here: the follow-up runs either directly within this call or after
    // FinishGrowingEffect has found the level still alive.
    FinishGrowingEffect(index, [this, index] {
        const OrientationCircles& circle = orientationCircles[index];
        if (Engine::SpriteRenderer* ring = circle.circleGrowingEffect.Get()) {
            ring->GetSceneObject().SetActive(false);
        }
        Engine::Transform* parent = circle.circleParentTransform.Get();
        if (parent == nullptr) {
            return;
        }
        const Engine::Ref<Level28> self(this);
        // A small dip and return: at a target of 0.2 the circle shrinks to 0.16 and comes back,
        // 0.4 seconds each way.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(*parent, circle.targetRadius - DONE_SQUEEZE,
                                                   DONE_SCALE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Scale(*parent, circle.targetRadius, DONE_SCALE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .OnComplete([self, index] {
                Level28* level = self.Get();
                if (level == nullptr) {
                    return;
                }
                const OrientationCircles& done = level->orientationCircles[index];
                // Only the first animation plays for a single circle; the complete lists play
                // together at the win.
                if (!done.circleAnimations.empty()) {
                    if (AnimationTrigger* trigger = done.circleAnimations.front().Get()) {
                        trigger->TriggerAnimation();
                    }
                }
                level->StopGrowSound();
                level->CheckWin();
            });
    });
}

void Level28::FinishGrowingEffect(size_t index, std::function<void()> followUp) {
    Engine::SpriteRenderer* ring = orientationCircles[index].circleGrowingEffect.Get();
    // With no ring there is nothing to fade, so the follow-up runs immediately and the chain goes
    // on.
    if (ring == nullptr) {
        if (followUp) {
            followUp();
        }
        return;
    }
    const Engine::Ref<Level28> self(this);
    const Engine::Ref<Engine::SpriteRenderer> ringRef(ring);
    // Once the ring is opaque, the circle can jump to the ring's size underneath the same outline,
    // which hides the jump.
    Engine::RendererTweens::Fade(*ring, 1.0f, FINISH_FADE_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, ringRef, index, followUp = std::move(followUp)] {
            Level28* level = self.Get();
            Engine::SpriteRenderer* effect = ringRef.Get();
            if (level == nullptr || effect == nullptr) {
                return;
            }
            if (Engine::Transform* parent = level->orientationCircles[index].circleParentTransform.Get()) {
                parent->SetLocalScale(effect->GetTransform().LocalScale());
            }
            // Makes the ring translucent again, ready to grow further if its orientation returns.
            SetAlpha(*effect, RING_ALPHA);
            if (followUp) {
                followUp();
            }
        });
}

void Level28::CheckWin() {
    // Runs after each circle's squeeze, so it usually finds circles still open and leaves.
    if (!std::all_of(orientationCircles.begin(), orientationCircles.end(),
                     [](const OrientationCircles& circle) { return circle.isDone; })) {
        return;
    }
    for (const OrientationCircles& circle : orientationCircles) {
        for (const Engine::Ref<AnimationTrigger>& animation : circle.circleAnimations) {
            if (AnimationTrigger* trigger = animation.Get()) {
                trigger->TriggerAnimation();
            }
        }
    }
    Win(0.5f, 2.0f);
}

void Level28::StopGrowSound() {
    // Also reached when no grow sound has been started yet, so the handle is asked first.
    if (_growSound.IsPlaying()) {
        _growSound.Stop();
    }
}

}  // namespace Plumwick::Levels
