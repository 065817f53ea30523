/*
 * Runs the ball-and-cells puzzle from trigger events. Start resets the ball and cells and
 * subscribes to the cell emitters; an entry by the tagged ball goes through OnCellEntered to
 * Toggle and then CheckWin, which calls RunWin once the states match the targets. _hasWon and
 * _cooldownCells decide whether an entry counts. Rolling the ball is left to other components, and
 * the references are checked for null before use, so a scene may leave parts unset.
 */
#include "game/levels/001-100/Level86/Level86.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_SECONDS = 0.5f;

// Keeps the colour and drops alpha to zero, so a ring follows its cell's colour while staying
// invisible.
Engine::Color Transparent(const Engine::Color& color) {
    return {color.r, color.g, color.b, 0.0f};
}

}  // namespace

void Level86::Start() {
    _hasWon = false;
    _winTween.Kill();
    _cooldownCells.clear();
    Engine::Collider2D* collider = ballCollider.Get();
    if (collider != nullptr && ballRigidMaterial != nullptr) {
        collider->SetSharedMaterial(ballRigidMaterial);
    }
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        // Without gravity and with no leftover speed, the ball rests until something else moves
        // it.
        body->SetGravityScale(0.0f);
        body->SetVelocity({0.0f, 0.0f});
        // The entry listeners compare against this same tag, so the ball has to carry it to be
        // noticed. An empty ballTag leaves the object's own tag in place.
        if (!ballTag.empty()) {
            body->GetSceneObject().SetTag(ballTag);
        }
    }
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(true);
        trace->DisableAllTraces();
    }
    _smoothedGravityDir = {0.0f, 0.0f};
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        cell.isOn = false;
        if (Tools::AutoColorTween* colour = cell.ColorTween.Get()) {
            colour->ChangeInitialColor(offColor, true);
        }
        if (Tools::AutoColorTween* ring = cell.RingColorTween.Get()) {
            ring->ChangeInitialColor(Transparent(offColor), true);
        }
        Tools::TriggerEmitter* emitter = cell.TriggerEmitter.Get();
        if (emitter == nullptr) {
            continue;
        }
        // Cleared before subscribing so that running Start again does not stack a second listener
        // on the same emitter.
        emitter->onTriggerEnter2D.RemoveAllListeners();
        emitter->onTriggerExit2D.RemoveAllListeners();
        // Captures the index instead of a reference to the cell, so the listener does not depend
        // on where the vector keeps its elements; OnCellEntered checks the index against the size.
        Keep(emitter->onTriggerEnter2D.Listen([this, i](Engine::Collider2D& other) {
            if (other.GetSceneObject().CompareTag(ballTag)) {
                OnCellEntered(i, other);
            }
        }));
        Keep(emitter->onTriggerExit2D.Listen([](Engine::Collider2D&) {}));
    }
}

void Level86::OnDisable() {
    _winTween.Kill();
}

void Level86::OnDestroy() {
    _winTween.Kill();
}

void Level86::OnCellEntered(size_t index, Engine::Collider2D&) {
    if (_hasWon || index >= cells.size() || _cooldownCells.count(index) > 0) {
        return;
    }
    Toggle(cells[index]);
    _cooldownCells.insert(index);
    // Game time, owned by the level: the guard ends with it.
    Engine::Tweens::DelayedCall(
        toggleCooldown, [this, index] { _cooldownCells.erase(index); }, false)
        .SetTarget(*this);
    // Runs after switching off as well as on, since turning off a wrongly lit cell can be the
    // winning move.
    CheckWin();
}

void Level86::Toggle(Cell& cell) {
    // Flipped first, because the colour and the sound below are chosen by the new state.
    cell.isOn = !cell.isOn;
    if (AnimationTrigger* ring = cell.RingTrigger.Get()) {
        ring->TriggerAnimation();
    }
    const Engine::Color& colour = cell.isOn ? onColor : offColor;
    if (Tools::AutoColorTween* tween = cell.ColorTween.Get()) {
        tween->PlayColorTween(colour, colorTweenDur, false);
    }
    if (Tools::AutoColorTween* ring = cell.RingColorTween.Get()) {
        ring->PlayColorTween(Transparent(colour), colorTweenDur, false);
    }
    Kit::PlaySoundOnce(cell.isOn ? switch_On_SFX : switch_Off_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level86::CheckWin() {
    // An empty list would count as solved, but the check is reached only after a cell has been
    // toggled.
    for (const Cell& cell : cells) {
        if (cell.isOn != cell.targetOn) {
            return;
        }
    }
    RunWin();
}

void Level86::RunWin() {
    if (_hasWon) {
        return;
    }
    // Set before anything else happens, so entries during the win delays can no longer change a
    // cell.
    _hasWon = true;
    _winTween.Kill();
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        // A static body is not moved by forces or velocity, so tilting cannot roll the ball away
        // during the win sequence.
        body->SetBodyType(Engine::RigidbodyType2D::Static);
    }
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->DisableAllTraces();
        trace->SetEnabled(false);
    }
    for (const Engine::Ref<AnimationTrigger>& trigger : ballAnimationTriggers) {
        if (AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    // The ball pulses a second time together with the recolouring of the cells. Keeping the handle
    // lets Start, OnDisable and OnDestroy cancel this pulse.
    _winTween = Engine::Tweens::DelayedCall(winColorDelay, [this] {
                    for (const Engine::Ref<AnimationTrigger>& trigger : ballAnimationTriggers) {
                        if (AnimationTrigger* animation = trigger.Get()) {
                            animation->TriggerAnimation();
                        }
                    }
                }).SetTarget(*this);
    Engine::Tweens::DelayedCall(winColorDelay, [this] {
        for (const Cell& cell : cells) {
            if (AnimationTrigger* ring = cell.RingTrigger.Get()) {
                ring->TriggerAnimation();
            }
            // The target equals the current state here, so lit cells turn winGreen and dark ones
            // winDark.
            const Engine::Color& colour = cell.targetOn ? winGreen : winDark;
            if (Tools::AutoColorTween* tween = cell.ColorTween.Get()) {
                tween->PlayColorTween(colour, WIN_COLOR_SECONDS, false);
            }
            if (Tools::AutoColorTween* ring = cell.RingColorTween.Get()) {
                ring->PlayColorTween(Transparent(colour), WIN_COLOR_SECONDS, false);
            }
        }
    }).SetTarget(*this);
    // Called right away, not from the delayed calls; it gets the same winColorDelay so that its
    // timing lines up with them.
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
