/*
 * Turns the heart's height into a fill ratio each frame and shows it by resizing a mask over the
 * filled sprite. Start measures the mask at full size and then empties it; those measurements are
 * the basis of each later UpdateFill. Update also spaces out the heartbeats and, at a full ratio,
 * calls CompleteLevel, after which the fill no longer changes.
 */
#include "game/levels/201-300/Level212/Level212.h"

#include <algorithm>
#include <limits>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

// Starts inverted, so the first point replaces both ends, while a mask without triangles leaves
// low above high.
struct Span {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

// The mask's world extent along y.
Span VerticalSpan(const Engine::SpriteMask& mask) {
    Span span;
    for (const auto& triangle : mask.WorldTriangles()) {
        for (const glm::vec2& point : triangle) {
            span.low = std::min(span.low, point.y);
            span.high = std::max(span.high, point.y);
        }
    }
    return span.low <= span.high ? span : Span{0.0f, 0.0f};
}

}  // namespace

void Level212::Start() {
    _startY = HeartY();
    if (const Engine::SpriteMask* mask = _fillMask.Get()) {
        _initialMaskScale = mask->GetTransform().LocalScale();
        // Must be measured before UpdateFill(0) below flattens the mask to no height.
        const Span span = VerticalSpan(*mask);
        _maskFullHeight = span.high - span.low;
        _bottomOffset = span.low - _startY;
    }
    if (Engine::SpriteRenderer* fill = _spriteRendererFill.Get()) {
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    UpdateFill(0.0f);
}

void Level212::Update() {
    if (_isComplete) {
        return;
    }
    const float ratio = FillRatio();
    UpdateFill(ratio);
    // A full heart gets the kiss instead of a beat. With the last beat at 0.20, a ratio of 0.26
    // beats once and the next has to exceed 0.31; a fast lift over several steps still beats once.
    if (ratio < 1.0f && ratio > _lastFeedbackRatio + _feedbackStep) {
        _lastFeedbackRatio = ratio;
        Kit::PlaySoundOnce(heartbeatSFX);
        PlayHaptic(HapticPresetType::LightImpact);
    } else if (ratio < _lastFeedbackRatio) {
        // After a drop the next beat comes a step above the low point.
        _lastFeedbackRatio = ratio;
    }
    if (ratio >= 1.0f) {
        CompleteLevel();
    }
}

float Level212::HeartY() const {
    const Engine::SpriteRenderer* heart = _spriteRendererBG.Get();
    return heart != nullptr ? heart->GetTransform().Position().y : 0.0f;
}

float Level212::FillRatio() const {
    // Avoids a division by zero; the fill then stays empty.
    if (_targetHeight == _startY) {
        return 0.0f;
    }
    // From -2.5 to a target of 3, a heart at 0.25 gives 2.75 / 5.5 = 0.5. Below the start the
    // ratio stays 0.
    return std::clamp((HeartY() - _startY) / (_targetHeight - _startY), 0.0f, 1.0f);
}

void Level212::UpdateFill(float ratio) {
    Engine::SpriteMask* mask = _fillMask.Get();
    if (mask == nullptr) {
        return;
    }
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    Engine::Transform& transform = mask->GetTransform();
    transform.SetLocalScale({_initialMaskScale.x, ratio * _initialMaskScale.y, _initialMaskScale.z});
    // The bottom edge stays on the heart's bottom while the top rises.
    const Engine::SpriteRenderer* heart = _spriteRendererBG.Get();
    const glm::vec3 at = heart != nullptr ? heart->GetTransform().Position() : glm::vec3(0.0f);
    // The mask scales around its centre, so the centre sits half the current height above the
    // bottom. With the heart at 0.25, an offset of -0.75, a full height of 1.5 and ratio 0.5, it
    // is at -0.125.
    transform.SetPosition(
        {at.x, at.y + _bottomOffset + ratio * _maskFullHeight * 0.5f, transform.Position().z});
}

void Level212::CompleteLevel() {
    if (_isComplete) {
        return;
    }
    _isComplete = true;
    Kit::PlaySoundOnce(kissSFX);
    PlayHaptic(HapticPresetType::Success);
    if (AnimationTrigger* outline = _outlineTrigger.Get()) {
        outline->TriggerAnimation();
    }
    if (Tools::DraggerWithPhysics* dragger = _draggerWithPhysics.Get()) {
        dragger->SetIsActive(false);
        dragger->ForceDragStop();
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
