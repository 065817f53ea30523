/*
 * Turns a downward pull on the letter into extra scale and wins once that stretch reaches the
 * goal. Start records the resting scales and hooks up the blocks; Update then handles press, pull
 * and release, while LateUpdate shrinks a stretch that nobody holds. Both go through ApplyStretch,
 * with _currentStretch as the shared value. _isLevelPassed stops both, which freezes the letter at
 * its winning size.
 */
#include "game/levels/201-300/Level211/Level211.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float PULSE_GROWTH = 1.05f;
constexpr float PULSE_SECONDS = 0.2f;
// A spring-back below this is no stretch at all.
constexpr float SNAP_EPSILON = 0.01f;

}  // namespace

float Level211::SnappedBack(float stretch, float deltaTime, float snapBackSpeed) {
    // The share is capped at 1 so that a long frame cannot swing the stretch below zero: 0.1 s at
    // speed 15 would otherwise take 1.5 times the stretch.
    const float next = stretch - stretch * Engine::Mathf::Clamp01(deltaTime * snapBackSpeed);
    // A proportional loss alone only creeps towards zero; the cut-off ends it, so LateUpdate can
    // stop working.
    return next < SNAP_EPSILON ? 0.0f : next;
}

void Level211::Start() {
    _cam = Engine::Camera::Main();
    if (Engine::TextRenderer* s = _textMeshPro.Get()) {
        // Scaling happens around the pivot, so this corner stays fixed while the letter grows left
        // and down.
        s->SetPivot({1.0f, 1.0f});
        _initialSScale = s->GetTransform().LocalScale();
    }
    for (DraggableObject& block : _draggableObjects) {
        Tools::Dragger* dragger = block.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        block.InitialScale = dragger->GetTransform().LocalScale();
        // The listener keeps the address of this vector element, so _draggableObjects must not
        // grow or be reordered after Start.
        Keep(dragger->onDragStarted.Listen([this, &block] { OnBlockPicked(block); }));
    }
}

void Level211::OnBlockPicked(DraggableObject& block) {
    Engine::Audio::StopAllOfSound(blockTouchSFX);
    Kit::PlaySoundOnce(blockTouchSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (Tools::Dragger* dragger = block.Dragger.Get()) {
        Engine::Transform& transform = dragger->GetTransform();
        // The running pulse has to end before the scale is reset. Starting from InitialScale keeps
        // quick pick-ups from compounding to 1.05 * 1.05 = 1.1025.
        Engine::Tweens::Kill(transform, true);
        transform.SetLocalScale(block.InitialScale);
        Engine::TransformTweens::Scale(transform, block.InitialScale * PULSE_GROWTH, PULSE_SECONDS)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::Linear);
    }
    if (AnimationTrigger* outline = block.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

bool Level211::PointerOverS(const glm::vec2& screen) const {
    const Engine::TextRenderer* s = _textMeshPro.Get();
    // Index 0 is a hit as well; only a negative index means that no character is there.
    return s != nullptr && _cam != nullptr && s->FindCharacterAt(screen, _cam) >= 0;
}

glm::vec3 Level211::PointerWorld(const glm::vec2& screen) const {
    return _cam != nullptr ? _cam->ScreenToWorldPoint(screen, 0.0f) : glm::vec3(screen, 0.0f);
}

void Level211::Update() {
    if (_isLevelPassed) {
        return;
    }
    const Engine::PrimaryPointerState& pointer = Engine::Input::PrimaryPointer();
    if (pointer.downThisFrame && PointerOverS(pointer.position)) {
        _isDraggingS = true;
        _dragStartMousePos = PointerWorld(pointer.position);
        // A grab during the spring-back carries on from what is left instead of jumping to zero.
        _stretchOnDragStart = _currentStretch;
    }
    if (_isDraggingS && pointer.isDown) {
        // World y points up, so a pull from 0.5 down to -1.5 gives +2.0.
        const float pulled = _dragStartMousePos.y - PointerWorld(pointer.position).y;
        _currentStretch = std::max(0.0f, _stretchOnDragStart + pulled);
        // At 0 too: a push back past the grab shows the S at its own size, not at its last stretch.
        ApplyStretch();
        if (_currentStretch >= _stretchGoal) {
            LevelPassed();
            return;
        }
    }
    if (_isDraggingS && pointer.upThisFrame) {
        _isDraggingS = false;
    }
}

void Level211::LateUpdate() {
    if (_isLevelPassed || _isDraggingS || _currentStretch <= 0.0f) {
        return;
    }
    _currentStretch = SnappedBack(_currentStretch, Engine::Time::DeltaTime(), _snapBackSpeed);
    ApplyStretch();
}

void Level211::ApplyStretch() {
    if (Engine::TextRenderer* s = _textMeshPro.Get()) {
        // The stretch is added, not multiplied: a scale of 1 with a stretch of 3.5 becomes 4.5 on
        // x and y.
        s->GetTransform().SetLocalScale(
            {_initialSScale.x + _currentStretch, _initialSScale.y + _currentStretch, _initialSScale.z});
    }
}

void Level211::LevelPassed() {
    Kit::PlaySoundOnce(enlargeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    _isDraggingS = false;
    _isLevelPassed = true;
    for (DraggableObject& block : _draggableObjects) {
        if (AnimationTrigger* outline = block.OutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
    }
    Win(1.5f, 3.0f);
}

}  // namespace Plumwick::Levels
