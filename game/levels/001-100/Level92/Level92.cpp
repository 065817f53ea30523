/*
 * Shows how near the red ball is to the hidden green one, keeps the camera on the red ball and
 * runs the win sequence. Each Update turns the distance into a band and leaves just that band's
 * pulse active, while LateUpdate eases the camera after the ball. A trigger hit by the tagged red
 * ball leads through OnGreenEnter to Reveal, which stops the dragging, starts the animations and
 * hands over to Win. Start has to reset the stored distance and preset first, since
 * EvaluateDistance compares against both.
 */
#include "game/levels/001-100/Level92/Level92.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

// With bounds 1.5 and 7 the span is 5.5, so 2.875 gives t = 0.25 and lands in Mid: a distance
// exactly on a quarter mark belongs to the colder band. Equal bounds never reach the division,
// because any distance is then either <= lo or >= hi.
Level92::Band Level92::BandFor(float d, float minDistance, float maxDistance) {
    const float lo = std::min(minDistance, maxDistance);
    const float hi = std::max(minDistance, maxDistance);
    if (d <= lo) {
        return Band::VeryHigh;
    }
    if (d >= hi) {
        return Band::VeryLow;
    }
    const float t = (d - lo) / (hi - lo);
    if (t < 0.25f) {
        return Band::High;
    }
    if (t < 0.5f) {
        return Band::Mid;
    }
    // The last quarter already counts as VeryLow, so with bounds 1.5 and 7 the coldest pulse
    // starts at 5.625 and not at 7.
    return t < 0.75f ? Band::Low : Band::VeryLow;
}

void Level92::Awake() {
    followCamera = Engine::Camera::Main();
    if (Engine::Camera* camera = followCamera.Get()) {
        // The position that Reveal's second delayed call puts the camera back to.
        cameraCachePos = camera->GetTransform().Position();
    }
}

void Level92::Start() {
    _greenRevealed = false;
    _lastDistance = std::numeric_limits<float>::infinity();
    if (followCamera.Get() == nullptr) {
        followCamera = Engine::Camera::Main();
    }
    // SmoothDamp carries this velocity from frame to frame, so zero makes the follow start from
    // rest.
    _camVel = glm::vec3(0.0f);

    if (Tools::Dragger* dragger = redDragger.Get()) {
        dragger->isActive = true;
    }
    if (Tools::TraceMaker* trace = redTrace.Get()) {
        trace->DisableAllTraces();
        trace->SetEnabled(true);
    }
    // OnGreenEnter recognises the ball by this same field, so the object's tag and the comparison
    // cannot drift apart. An empty field leaves the object's own tag alone.
    if (Engine::Transform* red = redRoot.Get(); red != nullptr && !redBallTag.empty()) {
        red->GetSceneObject().SetTag(redBallTag);
    }
    if (Tools::TriggerEmitter* trigger = greenTriggerEmitter.Get()) {
        Listen(trigger->onTriggerEnter2D, &Level92::OnGreenEnter);
    }
    // Null equals none of the presets, so the forced evaluation below gets past the unchanged
    // check and sets all five roots to a known state.
    _activePreset = nullptr;
    EvaluateDistance(true);
}

void Level92::Update() {
    EvaluateDistance(false);
}

// Returns a reference to the member itself, because EvaluateDistance tells presets apart by
// address.
Level92::PulsePreset& Level92::PresetFor(Band band) {
    switch (band) {
        case Band::VeryHigh:
            return veryHigh;
        case Band::High:
            return high;
        case Band::Mid:
            return mid;
        case Band::Low:
            return low;
        case Band::VeryLow:
            break;
    }
    return veryLow;
}

void Level92::EvaluateDistance(bool force) {
    const Engine::Transform* red = redRoot.Get();
    const Engine::Transform* green = greenRoot.Get();
    if (red == nullptr || green == nullptr) {
        return;
    }
    const glm::vec3 offset = red->Position() - green->Position();
    // Depth is left out, so a difference in z between the balls does not make them seem farther
    // apart.
    const float d = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Measured from the last accepted distance, not from the last frame, so slow movement adds up:
    // with a hysteresis of 0.2, a first step of 0.15 is skipped and a second one, 0.3 in total, is
    // taken. Zero turns the check off.
    if (!force && hysteresis > 0.0f && std::abs(d - _lastDistance) < hysteresis) {
        return;
    }
    _lastDistance = d;
    PulsePreset* next = &PresetFor(BandFor(d, minDistance, maxDistance));
    // A band without a root falls back to the coldest pulse. This comes before the comparison
    // below so that a repeated fallback counts as unchanged.
    if (next->root.Get() == nullptr) {
        next = &veryLow;
    }
    if (next == _activePreset) {
        return;
    }
    _activePreset = next;
    for (PulsePreset* preset : {&veryLow, &low, &mid, &high, &veryHigh}) {
        Engine::SceneObject* root = preset->root.Get();
        const bool shown = preset == _activePreset;
        if (root != nullptr && root->ActiveSelf() != shown) {
            root->SetActive(shown);
        }
    }
}

void Level92::LateUpdate() {
    Engine::Camera* camera = followCamera.Get();
    const Engine::Transform* red = redRoot.Get();
    if (!followEnabled || camera == nullptr || red == nullptr) {
        return;
    }
    Engine::Transform& cameraTransform = camera->GetTransform();
    const glm::vec3 current = cameraTransform.Position();
    // Keeps the camera's own z, so following only pans.
    const glm::vec3 target{red->Position().x + followOffset.x, red->Position().y + followOffset.y, current.z};
    glm::vec3 next =
        Engine::Mathf::SmoothDamp(current, target, _camVel, followSmoothTime,
                                  std::numeric_limits<float>::infinity(), Engine::Time::DeltaTime());
    // Limits the smoothed position and not the target. std::clamp requires each minimum to be no
    // greater than its maximum.
    if (clampCamera) {
        next.x = std::clamp(next.x, clampMin.x, clampMax.x);
        next.y = std::clamp(next.y, clampMin.y, clampMax.y);
    }
    cameraTransform.SetPosition(next);
}

void Level92::OnGreenEnter(Engine::Collider2D& other) {
    if (_greenRevealed) {
        return;
    }
    if (other.GetSceneObject().CompareTag(redBallTag)) {
        Reveal();
    }
}

void Level92::Reveal() {
    // Set first so that further trigger hits return early in OnGreenEnter and the win sequence
    // runs once.
    _greenRevealed = true;
    if (Tools::Dragger* dragger = redDragger.Get()) {
        dragger->isActive = false;
    }
    const glm::vec3 redPosition = redRoot.Get() != nullptr ? redRoot.Get()->Position() : glm::vec3(0.0f);
    if (AnimationTrigger* ball = TargetBallAnimationTrigger.Get()) {
        ball->GetTransform().SetPosition(redPosition);
        ball->TriggerAnimation();
    }
    if (AnimationTrigger* ring = TargetBallRingAnimationTrigger.Get()) {
        ring->TriggerAnimation();
    }
    // EvaluateDistance still runs after this, but it returns early while the preset is unchanged,
    // so the pulse stays hidden.
    if (Engine::SceneObject* nearest = veryHigh.root.Get()) {
        nearest->SetActive(false);
    }
    if (Engine::Transform* text = levelTextParent.Get()) {
        text->SetPosition({redPosition.x, redPosition.y, 0.0f});
    }
    if (Tools::AutoColorTween* tween = levelTextColorTween.Get()) {
        Engine::Color hidden = LevelTextColor();
        hidden.a = 0.0f;
        tween->ChangeInitialColor(hidden, true);
    }
    // The delayed call holds its own copy of the list and checks each reference again when it
    // fires.
    std::vector<Engine::Ref<AnimationTrigger>> triggers = winAnimationTriggers;
    Engine::Tweens::DelayedCall(winColorDelay, [this, triggers] {
        for (const Engine::Ref<AnimationTrigger>& trigger : triggers) {
            if (AnimationTrigger* alive = trigger.Get()) {
                alive->TriggerAnimation();
            }
        }
        // Has to happen no later than the camera reset below; otherwise LateUpdate would pull the
        // camera back towards the ball. Keep winColorDelay at or below winDelay.
        followEnabled = false;
    }).SetTarget(*this);
    Engine::Tweens::DelayedCall(winDelay, [this] {
        if (Engine::Camera* camera = followCamera.Get()) {
            camera->GetTransform().SetPosition(cameraCachePos);
        }
    }).SetTarget(*this);
    _cachedSound.Play(slide_set_SFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
