/*
 * Runs pick-up and delivery from two trigger events. A free ball touched by the big ball is
 * replaced by the next entry in the list of carried balls, and a carried ball entering the ring is
 * retagged and counted. Three counters follow this: balls picked up, balls delivered and balls now
 * held; the last one also decides when the hold sound and the ring are on.
 */
#include "game/levels/001-100/Level48/Level48.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level48::Start() {
    if (Tools::TriggerEmitter* bigBall = _bigBallTrigger.Get()) {
        Listen(bigBall->onTriggerEnter2D, &Level48::OnBigBallTouched);
    }
    if (Tools::TriggerEmitter* win = _winTrigger.Get()) {
        Listen(win->onTriggerEnter2D, &Level48::OnWinEntered);
    }
}

void Level48::OnBigBallTouched(Engine::Collider2D& other) {
    Engine::SceneObject& free = other.GetSceneObject();
    // The big ball and the balls it carries may touch one free ball in the same step: it is taken
    // once, and never beyond the carried entries the scene holds.
    if (!free.CompareTag(FREE_BALL_TAG) || !free.ActiveInHierarchy() ||
        _count >= static_cast<int>(_smallBalls.size())) {
        return;
    }
    // The pick-up count doubles as the index of the next carried ball. It never goes down, so an
    // entry is not used twice.
    Engine::SceneObject* carried = _smallBalls[static_cast<size_t>(_count)].Get();
    if (carried == nullptr) {
        return;
    }
    // Tested before the count rises, so the sound starts with the first ball held and not again
    // for the second.
    if (_holdingCount == 0) {
        holdSoundResult = Engine::Audio::PlaySound(holdSFX);
    }
    if (Engine::SceneObject* ring = _ring.Get()) {
        ring->SetActive(true);
    }
    ExtensionMethods::ReplaceWith(free, *carried, false);
    ++_count;
    ++_holdingCount;
}

// Example: after three pick-ups and one delivery, _count is 3, _finishCount 1 and _holdingCount 2,
// so the hold sound goes on.
void Level48::OnWinEntered(Engine::Collider2D& other) {
    Engine::SceneObject& ball = other.GetSceneObject();
    if (!ball.CompareTag(CARRIED_BALL_TAG)) {
        return;
    }
    // Retagged before anything is counted, so the same ball entering again fails the check above.
    ball.SetTag(DELIVERED_BALL_TAG);
    if (auto* poof = ball.GetComponent<AnimationTrigger>()) {
        poof->TriggerAnimation();
    }
    ++_finishCount;
    --_holdingCount;
    // Nothing is held any more. A later pick-up finds the count at zero and starts the sound and
    // ring again.
    if (_holdingCount == 0) {
        holdSoundResult.Stop();
        if (Engine::SceneObject* ring = _ring.Get()) {
            ring->SetActive(false);
        }
    }
    Engine::Audio::PlaySound(poofSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // The count rises by one per delivery, so equality holds once and Win is called once.
    if (_finishCount == DELIVERIES_TO_WIN) {
        if (Engine::SceneObject* dragger = _dragger.Get()) {
            dragger->SetActive(false);
        }
        if (Engine::SceneObject* ring = _ring.Get()) {
            ring->SetActive(false);
        }
        Win(0.5f, 2.0f);
    }
}

}  // namespace Plumwick::Levels
