/*
 * Lets the player drag bars to new lengths and wins when they rise strictly from left to right and
 * the last one is tall enough. A press stores where the drag began, Update turns the pointer's
 * movement into a height, and the release checks the order. If the dropped bar breaks the order, a
 * coroutine fades all bars out, restores them and fades them in. _draggingIndex is -1 when nothing
 * is dragged, and _isResetting and _levelCompleted block new drags.
 */
#include "game/levels/201-300/Level296/Level296.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/async/Routine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;
constexpr float BREAK_FADE_SECONDS = 0.3f;
// Longer than the 0.3 second fade, so the bars are already invisible when BreakSequence changes
// their size.
constexpr float BREAK_HOLD_SECONDS = 0.7f;

}  // namespace

// Compares the dropped bar with its direct neighbours only. With heights 1, 3, 2, dropping index 1
// breaks the order because 3 > 2, while dropping index 0 does not. Equal heights are accepted, and
// an index out of range counts as no break.
bool Level296::BreaksOrder(const std::vector<float>& heights, size_t dropped) {
    if (dropped >= heights.size()) {
        return false;
    }
    const float height = heights[dropped];
    return (dropped > 0 && height < heights[dropped - 1]) ||
           (dropped + 1 < heights.size() && height > heights[dropped + 1]);
}

// Stricter than BreaksOrder: equal neighbours don't break anything, but they don't win either.
// With target 5 and tolerance 0.25, heights 1, 2, 4.8 win since 4.8 >= 4.75, while 2, 2, 5 do not.
// Only the last bar is measured against the target.
bool Level296::IsWon(const std::vector<float>& heights, float target, float tolerance) {
    if (heights.empty()) {
        return false;
    }
    for (size_t i = 1; i < heights.size(); ++i) {
        if (!(heights[i] > heights[i - 1])) {
            return false;
        }
    }
    return heights.back() >= target - tolerance;
}

float Level296::MaxHeightOf(size_t index, size_t count, float maxAllowed, float rightmostTarget) {
    // Only the last bar may exceed the common limit, so that its target can be reached. With three
    // bars, a limit of 4 and a target of 5, the limits are 4, 4 and 5.
    return index + 1 == count ? std::max(maxAllowed, rightmostTarget) : maxAllowed;
}

void Level296::Start() {
    _cam = Engine::Camera::Main();
    for (size_t i = 0; i < _bars.size(); ++i) {
        Bar& bar = _bars[i];
        if (Engine::SpriteRenderer* sprite = bar.BarRenderer.Get()) {
            sprite->SetDrawMode(Engine::SpriteDrawMode::Sliced);
            // A bar's height is the x size of its sprite. The starting value is also the minimum,
            // so a bar can't be made shorter than it began.
            bar.initialHeight = bar.currentHeight = bar.minHeight = sprite->Size().x;
            bar.initialPosition = sprite->GetTransform().Position();
            Engine::Color color = LevelTextColor();
            color.a = 1.0f;
            sprite->SetColor(color);
        }
        bar.maxHeight = MaxHeightOf(i, _bars.size(), _maxAllowedHeight, _rightmostTargetHeight);
        if (const Engine::ParticleSystem* particle = bar.FailParticle.Get()) {
            bar.initialParticleScaleX = particle->Shape().scale.x;
        }
        if (Tools::Toucher* toucher = bar.Toucher.Get()) {
            Keep(toucher->onPress.Listen([this, i] { OnPressed(i); }));
            Keep(toucher->onRelease.Listen([this, i] { OnReleased(i); }));
        }
    }
}

float Level296::PointerWorldY() const {
    const glm::vec2 screen = Engine::Input::PrimaryPointer().position;
    // Without a camera this falls back to screen units. Only differences between two calls are
    // used, so the origin doesn't matter.
    return _cam != nullptr ? _cam->ScreenToWorldPoint(screen).y : screen.y;
}

void Level296::OnPressed(size_t index) {
    if (_isResetting || _levelCompleted || index >= _bars.size()) {
        return;
    }
    _draggingIndex = static_cast<int>(index);
    // The drag is measured from this point, so the bar doesn't jump to the finger on the press.
    _dragStartMouseY = PointerWorldY();
    _dragStartHeight = _bars[index].currentHeight;
    _bars[index].isDragging = true;
}

void Level296::Update() {
    if (_draggingIndex < 0 || _isResetting) {
        return;
    }
    Bar& bar = _bars[static_cast<size_t>(_draggingIndex)];
    const Engine::SpriteRenderer* sprite = bar.BarRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    const float scaleX = sprite->GetTransform().LossyScale().x;
    // Dividing by the world scale turns pointer distance into sprite size. From height 2, moving
    // up by 1 at scale 0.5 gives 2 + 1 / 0.5 = 4, which is then clamped to the bar's limits.
    const float height = _dragStartHeight + (PointerWorldY() - _dragStartMouseY) / scaleX;
    ApplyHeight(bar, std::clamp(height, bar.minHeight, bar.maxHeight));
}

void Level296::ApplyHeight(Bar& bar, float height) {
    bar.currentHeight = height;
    Engine::SpriteRenderer* sprite = bar.BarRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    const glm::vec2 size = sprite->Size();
    sprite->SetSize({height, size.y});
    Engine::Transform& transform = sprite->GetTransform();
    // The sprite grows around its centre, so it moves by half the growth to keep its base in
    // place: from 2 to 4 at scale 1 it shifts by 1 along its right axis. Starting from
    // initialPosition each time keeps errors from adding up.
    transform.SetPosition(bar.initialPosition +
                          transform.Right() * (height - bar.initialHeight) * 0.5f * transform.LossyScale().x);
    if (Engine::BoxCollider2D* collider = sprite->GetSceneObject().GetComponent<Engine::BoxCollider2D>()) {
        collider->SetSize({height, collider->Size().y});
    }
    if (Engine::ParticleSystem* particle = bar.FailParticle.Get();
        particle != nullptr && bar.initialHeight > 0.0f) {
        particle->Shape().scale.x = height / bar.initialHeight * bar.initialParticleScaleX;
    }
}

std::vector<float> Level296::Heights() const {
    std::vector<float> heights;
    for (const Bar& bar : _bars) {
        heights.push_back(bar.currentHeight);
    }
    return heights;
}

void Level296::OnReleased(size_t index) {
    // Ignores a release that doesn't belong to the current drag, including one that arrives after
    // BreakSequence has set the index to -1.
    if (static_cast<int>(index) != _draggingIndex) {
        return;
    }
    _draggingIndex = -1;
    _bars[index].isDragging = false;
    Kit::PlaySoundOnce(_dropSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (_isResetting) {
        return;
    }
    if (BreaksOrder(Heights(), index)) {
        StartCoroutine(BreakSequence());
        return;
    }
    CheckWin();
    // After a win CheckWin has already triggered the animation on every bar, so this one is left
    // out.
    if (!_levelCompleted) {
        if (::AnimationTrigger* trigger = _bars[index].AnimationTrigger.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

void Level296::CheckWin() {
    if (!IsWon(Heights(), _rightmostTargetHeight, _winHeightTolerance)) {
        return;
    }
    // Set before Win so that OnPressed refuses new drags while the level ends.
    _levelCompleted = true;
    for (Bar& bar : _bars) {
        if (Tools::Toucher* toucher = bar.Toucher.Get()) {
            toucher->isActive = false;
        }
        if (::AnimationTrigger* trigger = bar.AnimationTrigger.Get()) {
            trigger->TriggerAnimation();
        }
    }
    PlayHaptic(HapticPresetType::Success);
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// Presses and drags are refused for the whole sequence, until the last line clears _isResetting.
Engine::Routine Level296::BreakSequence() {
    _draggingIndex = -1;
    _isResetting = true;
    // OnReleased has just started the drop sound; it is cut off so that the break sound replaces
    // it.
    Engine::Audio::StopAllOfSound(_dropSFX);
    Kit::PlaySoundOnce(_breakSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (Bar& bar : _bars) {
        bar.isDragging = false;
        if (Engine::ParticleSystem* particle = bar.FailParticle.Get()) {
            particle->Play();
        }
        if (Engine::SpriteRenderer* sprite = bar.BarRenderer.Get()) {
            sprite->SetColor(LevelTextColor());
            Engine::RendererTweens::Fade(*sprite, 0.0f, BREAK_FADE_SECONDS);
        }
    }
    co_yield Engine::Wait::Seconds(BREAK_HOLD_SECONDS);
    for (Bar& bar : _bars) {
        // ApplyHeight also restores currentHeight, the collider and the particle width, so the
        // next order check starts from the initial heights.
        ApplyHeight(bar, bar.initialHeight);
        if (Engine::SpriteRenderer* sprite = bar.BarRenderer.Get()) {
            Engine::RendererTweens::Fade(*sprite, 1.0f, _fadeInDuration).SetEase(Engine::Ease::Linear);
        }
    }
    // Input stays blocked until the bars are fully visible again.
    co_yield Engine::Wait::Seconds(_fadeInDuration);
    _isResetting = false;
}

}  // namespace Plumwick::Levels
