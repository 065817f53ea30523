/*
 * Plays a pile of sticks that slide out one by one when touched. A click waits briefly and then
 * starts a move along the stick's direction; a finished move counts the stick as out, and the last
 * one wins. A trigger contact instead marks the level failed, which blocks clicks, pending starts
 * and exits while the crashed sticks burst, until LevelReset puts the whole pile back. Callbacks
 * carry a stick's index, so _moveableObjects must keep its order and size after Start.
 */
#include "game/levels/201-300/Level269/Level269.h"

#include <array>
#include <optional>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

void Trigger(const Engine::Ref<::AnimationTrigger>& trigger) {
    if (::AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

// A stick without a toucher is passed over, and it can never be clicked or slide out either.
void SetTouchable(const Level269::MoveableObject& stick, bool active) {
    if (Tools::Toucher* toucher = stick.Toucher.Get()) {
        toucher->isActive = active;
    }
}

// The slide is a tween on the toucher's transform, so stopping it has to name that same transform.
void KillMove(const Level269::MoveableObject& stick) {
    if (const Tools::Toucher* toucher = stick.Toucher.Get()) {
        Engine::Tweens::Kill(toucher->GetTransform());
    }
}

}  // namespace

glm::vec3 Level269::UnitVector(Direction direction) {
    // In the order of the enumeration: up, down, left, right.
    static constexpr std::array<glm::vec3, 4> UNITS = {
        glm::vec3{0.0f, 1.0f, 0.0f}, glm::vec3{0.0f, -1.0f, 0.0f}, glm::vec3{-1.0f, 0.0f, 0.0f},
        glm::vec3{1.0f, 0.0f, 0.0f}};
    // The enumeration's values are used as indices, so the two orders must stay in step; at()
    // throws on a value outside the four.
    return UNITS.at(static_cast<size_t>(direction));
}

void Level269::Start() {
    InitializeLevel();
}

void Level269::InitializeLevel() {
    _exitedStickCount = 0;
    _isLevelFailed = false;
    const Engine::Ref<Level269> self(this);
    for (size_t i = 0; i < _moveableObjects.size(); ++i) {
        MoveableObject& stick = _moveableObjects[i];
        stick.IsMoving = false;
        stick.HasExited = false;
        if (Tools::TriggerEmitter* emitter = stick.TriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen([self, i](Engine::Collider2D& other) {
                if (Level269* level = self.Get()) {
                    level->HandleCollision(i, other);
                }
            }));
        }
        if (Tools::Toucher* toucher = stick.Toucher.Get()) {
            // Taken before anything moves. Both the slide's end point and the reset are based on
            // this position.
            stick.InitialPosition = toucher->GetTransform().Position();
            // Listeners already on the toucher are dropped, so that one click leads to one call of
            // OnStickClicked.
            toucher->onClick.RemoveAllListeners();
            Keep(toucher->onClick.Listen([self, i] {
                if (Level269* level = self.Get()) {
                    level->OnStickClicked(i);
                }
            }));
        }
    }
}

void Level269::OnStickClicked(size_t index) {
    MoveableObject& stick = _moveableObjects[index];
    if (_isLevelFailed || stick.IsMoving || stick.HasExited) {
        return;
    }
    Kit::PlaySoundOnce(_clickSFX);
    PlayHaptic(HapticPresetType::Warning);
    Trigger(stick.AnimationTrigger);
    // IsMoving stays false until the start delay has passed, so switching the toucher off is what
    // stops a second click from queuing another slide.
    SetTouchable(stick, false);
    const Engine::Ref<Level269> self(this);
    // The state is tested again after the wait because another stick may have crashed meanwhile. A
    // start queued just before a crash comes due within 0.3 seconds, while the failed flag lasts
    // about 1.8, so it lapses and cannot leak into the rebuilt pile.
    ExtensionMethods::WaitAndDo(*this, START_DELAY_SECONDS, [self, index] {
        Level269* level = self.Get();
        if (level == nullptr || level->_isLevelFailed) {
            return;
        }
        MoveableObject& stick = level->_moveableObjects[index];
        Tools::Toucher* toucher = stick.Toucher.Get();
        if (stick.IsMoving || stick.HasExited || toucher == nullptr) {
            return;
        }
        stick.IsMoving = true;
        // Measured from the initial position: a Left stick starting at (2, 1) with a range of 15
        // ends at (-13, 1).
        const glm::vec3 end = stick.InitialPosition + UnitVector(stick.Direction) * level->_moveRange;
        // Being speed based, the third argument is units per second and not a duration: 15 units
        // at 8 per second take 1.875 seconds.
        Engine::TransformTweens::Move(toucher->GetTransform(), end, level->_moveSpeed)
            .SetSpeedBased()
            .SetEase(Engine::Ease::Linear)
            .OnComplete([self, index] {
                if (Level269* level = self.Get()) {
                    level->OnStickExited(index);
                }
            });
    });
}

void Level269::OnStickExited(size_t index) {
    // A crash stops only the sticks involved, so another one may finish its slide during the
    // failure; it must not count towards a win.
    if (_isLevelFailed) {
        return;
    }
    MoveableObject& stick = _moveableObjects[index];
    stick.IsMoving = false;
    stick.HasExited = true;
    ++_exitedStickCount;
    CheckWinCondition();
}

void Level269::CheckWinCondition() {
    // Each stick adds one at most, because HasExited blocks further clicks on it until a reset
    // also clears the count.
    if (_exitedStickCount < static_cast<int>(_moveableObjects.size())) {
        return;
    }
    for (const MoveableObject& stick : _moveableObjects) {
        SetTouchable(stick, false);
    }
    Win(0.0f, WIN_DELAY_SECONDS);
}

void Level269::HandleCollision(size_t index, Engine::Collider2D& other) {
    if (_isLevelFailed) {
        return;
    }
    // Set before anything else, so if the other stick reports the same contact, or a further crash
    // follows, the call returns above and only one reset is scheduled.
    _isLevelFailed = true;
    Kit::PlaySoundOnce(_crashSFX);
    PlayHaptic(HapticPresetType::Failure);
    // Stays empty when the collider belongs to no stick; the level still fails, but only the
    // reporting stick bursts.
    std::optional<size_t> hit;
    for (size_t i = 0; i < _moveableObjects.size(); ++i) {
        const MoveableObject& stick = _moveableObjects[i];
        SetTouchable(stick, false);
        if (Tools::TraceMaker* trace = stick.TraceMaker.Get()) {
            trace->Deactivate();
        }
        const Tools::Toucher* toucher = stick.Toucher.Get();
        // The toucher and the collider sit on the same object, so equal transform addresses
        // identify the stick that was hit.
        if (toucher != nullptr && &toucher->GetTransform() == &other.GetTransform()) {
            hit = i;
        }
    }
    KillMove(_moveableObjects[index]);
    Trigger(_moveableObjects[index].AnimationTrigger);
    if (hit) {
        Trigger(_moveableObjects[*hit].AnimationTrigger);
        KillMove(_moveableObjects[*hit]);
    }
    const Engine::Ref<Level269> self(this);
    // The burst comes 0.3 seconds after the crash and the reset 1.5 seconds after the burst. The
    // second wait is started inside the first, so the reset cannot overtake the burst.
    ExtensionMethods::WaitAndDo(*this, BURST_DELAY_SECONDS, [self, index, hit] {
        Level269* level = self.Get();
        if (level == nullptr) {
            return;
        }
        level->Burst(index);
        if (hit) {
            level->Burst(*hit);
        }
        ExtensionMethods::WaitAndDo(*level, RESET_DELAY_SECONDS, [self] {
            if (Level269* level = self.Get()) {
                level->LevelReset();
            }
        });
    });
}

void Level269::Burst(size_t index) {
    const MoveableObject& stick = _moveableObjects[index];
    if (Engine::ParticleSystem* particle = stick.DeathParticle.Get()) {
        particle->Play();
    }
    if (Engine::SpriteRenderer* sprite = stick.SpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, BURST_FADE_SECONDS);
    }
}

// Restores every stick, including those already out, so the player starts again with the full
// pile.
void Level269::LevelReset() {
    _exitedStickCount = 0;
    _isLevelFailed = false;
    for (MoveableObject& stick : _moveableObjects) {
        stick.IsMoving = false;
        stick.HasExited = false;
        SetTouchable(stick, true);
        if (Tools::TraceMaker* trace = stick.TraceMaker.Get()) {
            trace->Activate();
        }
        // This must come before the position is set. A stick that began sliding just before the
        // crash needs 1.875 seconds and can still be moving at about 1.8; left running, its tween
        // would carry it off again and count it as out.
        KillMove(stick);
        if (Tools::Toucher* toucher = stick.Toucher.Get()) {
            toucher->GetTransform().SetPosition(stick.InitialPosition);
        }
        if (Engine::SpriteRenderer* sprite = stick.SpriteRenderer.Get()) {
            // Ends any fade still running on the sprite, so that two tweens do not pull its alpha
            // in different directions.
            Engine::Tweens::Kill(*sprite);
            Engine::RendererTweens::Fade(*sprite, 1.0f, RESET_FADE_SECONDS);
        }
        if (Engine::ParticleSystem* particle = stick.DeathParticle.Get()) {
            // Clearing as well as stopping removes particles still in the air, so none linger over
            // the rebuilt pile.
            particle->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

}  // namespace Plumwick::Levels
