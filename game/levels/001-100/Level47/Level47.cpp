/*
 * Reacts to three kinds of event that Start subscribes to: something entering the win ring, the
 * ball touching a block, and pinches on the blocks. Objects are told apart by tag, and winning
 * changes the ball's tag so that it is counted once. The pinch handlers share one flag that limits
 * the drag sound to once per pinch.
 */
#include "game/levels/001-100/Level47/Level47.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/gesture/Pincher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

// Each reference is checked before use, so an unset one merely leaves its event without a handler.
void Level47::Start() {
    if (Tools::TriggerEmitter* win = _winTrigger.Get()) {
        Listen(win->onTriggerEnter2D, &Level47::OnWinEntered);
    }
    if (Tools::TriggerEmitter* ball = _ballTrigger.Get()) {
        Listen(ball->onTriggerEnter2D, &Level47::OnBallTouched);
    }
    for (const Engine::Ref<Tools::Pincher>& pincher : pinchers) {
        if (Tools::Pincher* p = pincher.Get()) {
            Listen(p->onPinch, &Level47::OnPinch);
            Listen(p->onReleased, &Level47::OnPinchReleased);
        }
    }
}

// The ring can be entered by other things, so anything without the ball's tag is ignored. A second
// entry by the same ball also stops there, as it has been retagged by then.
void Level47::OnWinEntered(Engine::Collider2D& other) {
    Engine::SceneObject& ball = other.GetSceneObject();
    if (!ball.CompareTag(BALL_TAG)) {
        return;
    }
    if (Engine::SceneObject* dragger = _physicDragger.Get()) {
        dragger->SetActive(false);
    }
    // The ball no longer counts, nor can it be grabbed again.
    ball.SetTag(WON_BALL_TAG);
    for (const Engine::Ref<AnimationTrigger>& ring : _winRings) {
        if (AnimationTrigger* animation = ring.Get()) {
            animation->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

void Level47::OnBallTouched(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(OBSTACLE_TAG)) {
        return;
    }
    if (AnimationTrigger* ring = _ballRing.Get()) {
        ring->TriggerAnimation();
        // The delayed call holds a Ref and looks it up again, because the ring may be gone when
        // the wait ends.
        const Engine::Ref<AnimationTrigger> stop(ring);
        ExtensionMethods::WaitAndDo(*this, BALL_RING_SECONDS, [stop] {
            if (AnimationTrigger* r = stop.Get()) {
                r->StopAnimation(false);
            }
        });
    }
    Engine::Audio::PlaySound(ballBounceSFX);
    PlayHaptic(HapticPresetType::Selection);
}

void Level47::OnPinch(float value) {
    // With the limit at 0.2, values of 0.1, 0.25 and 0.4 give one sound, at 0.25. The flag is
    // shared by the pinchers, so a second one is silent until a release.
    if (value > PINCH_SOUND_FRACTION && !pincherSoundPlayed) {
        pincherSoundPlayed = true;
        Engine::Audio::PlaySound(dragSFX);
    }
}

// Makes the next pinch audible again.
void Level47::OnPinchReleased() {
    pincherSoundPlayed = false;
}

}  // namespace Plumwick::Levels
