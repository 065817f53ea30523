/*
 * Turns taps into single steps of a body and decides when the level is won, lost or restarted. An
 * arrow tap stores a direction and switches on the body's toucher; a body tap then starts a
 * tweened step, and the triggers met on the way lead to LevelComplete or LevelFail. _isInputLocked
 * is the shared gate: both endings return early if it is set and then set it, so the first one to
 * run shuts out the other. A failure opens it again in ResetToStart, while a win leaves it closed.
 */
#include "game/levels/101-200/Level162/Level162.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// These tags must match the strings the scene builder puts on the goal, the walls and the spikes,
// as the trigger handlers tell them apart by tag alone.
constexpr const char* GOAL_TAG = "CustomTag1";
constexpr const char* OBSTACLE_TAG = "CustomTag2";
constexpr const char* HAZARD_TAG = "CustomTag3";
constexpr float PRESS_SCALE = 0.8f;
constexpr float PRESS_SECONDS = 0.15f;
constexpr float TINT_SECONDS = 0.2f;
// Counted from the start of the sequence, not a duration: the tint is full at 0.2 s, stays until
// 0.8 s and is gone at 1.1 s.
constexpr float UNTINT_AT_SECONDS = 0.8f;
constexpr float UNTINT_SECONDS = 0.3f;
constexpr float RESET_PAUSE_SECONDS = 0.2f;
constexpr float WIN_FADE_SECONDS = 0.4f;

// Colour tweens are started on the renderer, but scale, move and rotate tweens on its transform,
// so stopping an arrow takes both kills.
void KillTweensOf(Engine::SpriteRenderer& sprite) {
    Engine::Tweens::Kill(sprite);
    Engine::Tweens::Kill(sprite.GetTransform());
}

}  // namespace

glm::vec3 Level162::VectorOf(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0.0f, 1.0f, 0.0f};
        case Direction::Down:
            return {0.0f, -1.0f, 0.0f};
        case Direction::Left:
            return {-1.0f, 0.0f, 0.0f};
        case Direction::Right:
            return {1.0f, 0.0f, 0.0f};
    }
    // Reached only by a value outside the enum; the zero vector then makes a step that goes
    // nowhere.
    return glm::vec3(0.0f);
}

// Needs the refs and _arrows filled beforehand, because listeners are attached and starting poses
// read only here.
void Level162::Start() {
    if (Engine::SceneObject* body = _mainBody.Get()) {
        _mainBodyStartPosition = body->GetTransform().Position();
    }
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        toucher->isActive = false;
    }
    // The click listeners keep an index and _activeArrow later points into this vector, so its
    // size and order must not change from here on.
    for (size_t i = 0; i < _arrows.size(); ++i) {
        Arrow& arrow = _arrows[i];
        if (Engine::SpriteRenderer* sprite = arrow.SpriteView.Get()) {
            // Taken before any tween has touched the arrow, since both resets write these values
            // back. The pose is local because the arrows travel with the body.
            arrow.OriginalColor = sprite->GetColor();
            arrow.OriginalScale = sprite->GetTransform().LocalScale();
            arrow.StartPosition = sprite->GetTransform().LocalPosition();
            arrow.StartRotation = sprite->GetTransform().LocalRotation();
        }
        if (Tools::Toucher* toucher = arrow.Toucher.Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnArrowClicked(i); }));
        }
        if (Tools::TriggerEmitter* trigger = arrow.TriggerEmitter.Get()) {
            Listen(trigger->onTriggerEnter2D, &Level162::OnArrowTriggered);
        }
    }
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level162::OnBodyTriggered);
    }
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        Listen(toucher->onClick, &Level162::OnBodyClicked);
    }
}

void Level162::OnDestroy() {
    KillAllTweens();
}

void Level162::KillAllTweens() {
    if (Engine::SceneObject* body = _mainBody.Get()) {
        Engine::Tweens::Kill(body->GetTransform());
    }
    for (Arrow& arrow : _arrows) {
        if (Engine::SpriteRenderer* sprite = arrow.SpriteView.Get()) {
            KillTweensOf(*sprite);
        }
    }
}

// Does not test _isMoving, so an arrow can be tapped during a step. The running tween already has
// its end point, and the new direction counts from the next body tap.
void Level162::OnArrowClicked(size_t index) {
    if (_isInputLocked) {
        return;
    }
    // Must come before _activeArrow is replaced, or the previous arrow could stay half shrunk or
    // tinted.
    ResetArrowVisuals(_activeArrow);
    Arrow& arrow = _arrows[index];
    _activeArrow = &arrow;
    PlayArrowAnimation(arrow);
    _isDirectionSelected = true;
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        toucher->isActive = true;
    }
    _currentDirectionVector = VectorOf(arrow.Direction);
}

void Level162::PlayArrowAnimation(Arrow& arrow) {
    Engine::SpriteRenderer* sprite = arrow.SpriteView.Get();
    if (sprite == nullptr) {
        return;
    }
    Engine::Transform& transform = sprite->GetTransform();
    Arrow* self = &arrow;
    arrow.ActiveSequence =
        Engine::Tweens::CreateSequence()
            .Append(
                Engine::TransformTweens::Scale(transform, arrow.OriginalScale * PRESS_SCALE, PRESS_SECONDS)
                    .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Scale(transform, arrow.OriginalScale, PRESS_SECONDS)
                        .SetEase(Engine::Ease::OutBack))
            .Insert(0.0f, Engine::RendererTweens::ToColor(*sprite, _targetColor, TINT_SECONDS))
            .Insert(UNTINT_AT_SECONDS,
                    Engine::RendererTweens::ToColor(*sprite, arrow.OriginalColor, UNTINT_SECONDS))
            .SetTarget(*sprite)
            .OnComplete([this, self] {
                // Clears the pointer only if no other arrow has been picked since.
                // _isDirectionSelected is left set, so the body can be tapped again and again in
                // the same direction.
                if (_activeArrow == self) {
                    _activeArrow = nullptr;
                }
            });
}

void Level162::ResetArrowVisuals(Arrow* arrow) {
    if (arrow == nullptr) {
        return;
    }
    Engine::SpriteRenderer* sprite = arrow->SpriteView.Get();
    if (sprite == nullptr) {
        return;
    }
    if (arrow->ActiveSequence.IsActive()) {
        arrow->ActiveSequence.Kill();
    }
    // The kills come before the writes below, otherwise a running tween could overwrite the
    // restored scale and colour on its next update.
    KillTweensOf(*sprite);
    sprite->GetTransform().SetLocalScale(arrow->OriginalScale);
    sprite->SetColor(arrow->OriginalColor);
}

void Level162::OnBodyClicked() {
    Engine::SceneObject* body = _mainBody.Get();
    if (!_isDirectionSelected || _isMoving || _isInputLocked || body == nullptr) {
        return;
    }
    // Set before the delay begins, so a second tap during the 0.3 s wait is refused too and steps
    // cannot overlap.
    _isMoving = true;
    Kit::PlaySoundOnce(moveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (AnimationTrigger* outline = _outlineAnimationTrigger.Get()) {
        outline->TriggerAnimation();
    }
    // The scene puts this toucher on the body itself, so its transform is the one moved below.
    // Killing after the move had started would stop the step.
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        Engine::Tweens::Kill(toucher->GetTransform(), true);
    }
    Engine::Transform& transform = body->GetTransform();
    // The end point is fixed now, from the current position. With Speed 5 and StepSize 1 the
    // travel takes 0.2 s after the 0.3 s delay, so a step lasts about 0.5 s.
    Engine::TransformTweens::Move(transform, transform.Position() + _currentDirectionVector * StepSize, Speed)
        .SetSpeedBased()
        .SetEase(Engine::Ease::Linear)
        .SetDelay(STEP_DELAY_SECONDS)
        .OnComplete([this] {
            _isMoving = false;
            if (_failAfterMove) {
                LevelFail();
            }
        });
}

void Level162::OnBodyTriggered(Engine::Collider2D& other) {
    if (_isInputLocked) {
        return;
    }
    if (other.GetSceneObject().CompareTag(GOAL_TAG)) {
        // The lock stays open during this 0.4 s wait. If an arrow hits a wall meanwhile, LevelFail
        // closes it for 1.7 s by default, and the delayed LevelComplete returns without effect.
        ExtensionMethods::WaitAndDo(*this, GOAL_DELAY_SECONDS, [this] { LevelComplete(); });
    } else if (other.GetSceneObject().CompareTag(HAZARD_TAG)) {
        PlayerReachToColliderBound(other);
    }
}

// Deferring lets the body finish its step onto the spikes. From (-1.5, -2), a step up meets the
// spikes at (-1.5, -1) on the way, sets the flag, and the move's OnComplete then fails the level.
void Level162::PlayerReachToColliderBound(Engine::Collider2D&) {
    if (!_isMoving) {
        LevelFail();
    } else {
        _failAfterMove = true;
    }
}

// Unlike spikes, a wall fails the level at once, even in mid-step. Arrows passing over spikes or
// the goal are ignored here; those count only for the body's own trigger.
void Level162::OnArrowTriggered(Engine::Collider2D& other) {
    if (_isInputLocked || !other.GetSceneObject().CompareTag(OBSTACLE_TAG)) {
        return;
    }
    Kit::PlaySoundOnce(collisionSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    for (AnimationTrigger* animation : other.GetSceneObject().GetComponentsInChildren<AnimationTrigger>()) {
        animation->TriggerAnimation();
        break;
    }
    LevelFail();
}

void Level162::LevelFail() {
    if (_isInputLocked) {
        return;
    }
    Kit::PlaySoundOnce(failSFX);
    PlayHaptic(HapticPresetType::Warning);
    // The move is killed just below, so its OnComplete can't be relied on to clear this flag.
    _isMoving = false;
    _isInputLocked = true;
    if (Engine::SceneObject* body = _mainBody.Get()) {
        Engine::Tweens::Kill(body->GetTransform());
    }
    // Ends the press sequence first, so that it doesn't compete with the tumble for the same scale
    // and colour.
    ResetArrowVisuals(_activeArrow);
    _activeArrow = nullptr;
    for (Arrow& arrow : _arrows) {
        Engine::SpriteRenderer* sprite = arrow.SpriteView.Get();
        if (sprite == nullptr) {
            continue;
        }
        KillTweensOf(*sprite);
        Engine::Transform& transform = sprite->GetTransform();
        const float angle = Engine::Random::Range(90.0f, 180.0f);
        const float sign = Engine::Random::Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
        const glm::vec3 euler = transform.LocalEulerAngles();
        Engine::TransformTweens::LocalRotate(transform, euler + glm::vec3(0.0f, 0.0f, sign * angle),
                                             FailDuration, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::OutQuad);
        Engine::TransformTweens::Move(transform, transform.Position() - glm::vec3(0.0f, FALL_DISTANCE, 0.0f),
                                      FailDuration)
            .SetEase(Engine::Ease::InCubic);
        Engine::RendererTweens::Fade(*sprite, 0.0f, FailDuration);
    }
    // OnDestroy kills the body and arrow tweens but not this call, so it holds a Ref and checks it
    // in case the level is gone when the 1.7 s are over.
    const Engine::Ref<Level162> self(this);
    Engine::Tweens::DelayedCall(
        FailDuration + RESET_PAUSE_SECONDS,
        [self] {
            if (Level162* level = self.Get()) {
                level->ResetToStart();
            }
        },
        true);
}

// Kills tweens before writing poses, so none can move things afterwards. It also drops the chosen
// direction and switches the body's toucher off, so an arrow must be picked again.
void Level162::ResetToStart() {
    KillAllTweens();
    _failAfterMove = false;
    if (Engine::SceneObject* body = _mainBody.Get()) {
        body->GetTransform().SetPosition(_mainBodyStartPosition);
        body->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    for (Arrow& arrow : _arrows) {
        Engine::SpriteRenderer* sprite = arrow.SpriteView.Get();
        if (sprite == nullptr) {
            continue;
        }
        Engine::Color color = arrow.OriginalColor;
        color.a = 1.0f;
        sprite->SetColor(color);
        Engine::Transform& transform = sprite->GetTransform();
        transform.SetLocalScale(arrow.OriginalScale);
        transform.SetLocalPosition(arrow.StartPosition);
        transform.SetLocalRotation(arrow.StartRotation);
    }
    _activeArrow = nullptr;
    _isInputLocked = false;
    _isDirectionSelected = false;
    _isMoving = false;
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        toucher->isActive = false;
    }
}

void Level162::LevelComplete() {
    if (_isInputLocked) {
        return;
    }
    Kit::PlaySoundOnce(collisionSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (Tools::Toucher* toucher = _bodyToucher.Get()) {
        toucher->isActive = false;
    }
    for (Arrow& arrow : _arrows) {
        if (Tools::Toucher* toucher = arrow.Toucher.Get()) {
            toucher->isActive = false;
        }
    }
    // Never released after a win, so a trigger that fires during the fade can no longer fail the
    // level.
    _isInputLocked = true;
    ResetArrowVisuals(_activeArrow);
    _activeArrow = nullptr;
    if (AnimationTrigger* outline = _outlineAnimationTrigger.Get()) {
        outline->TriggerAnimation();
    }
    for (Arrow& arrow : _arrows) {
        if (Engine::SpriteRenderer* sprite = arrow.SpriteView.Get()) {
            KillTweensOf(*sprite);
            Engine::RendererTweens::Fade(*sprite, 0.0f, WIN_FADE_SECONDS);
        }
        if (Engine::ParticleSystem* particle = arrow.ExplodeParticle.Get()) {
            particle->Play();
        }
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
