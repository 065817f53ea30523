/*
 * Counts taps made while the hold button is down and wins when the count reaches the number of
 * marks. The press and release handlers of the hold button keep isHolding and the hold sound in
 * step, and OnTapped reads that flag to choose between lighting the next mark and clearing them
 * all. Letting go does not touch tappedCount, so a player may pause and hold again.
 */
#include "game/levels/001-100/Level11/Level11.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/ToucherMultiTouch.h"

namespace Plumwick::Levels {

void Level11::Start() {
    holdButtonToucher->onPress.Subscribe(*this, &Level11::OnHoldStarted);
    holdButtonToucher->onRelease.Subscribe(*this, &Level11::OnHoldEnded);
    tapButton->onPress.Subscribe(*this, &Level11::OnTapped);
}

void Level11::OnDisable() {
    if (holdSoundResult) {
        holdSoundResult.Stop();
    }
    holdSoundResult = {};
}

void Level11::OnHoldStarted() {
    isHolding = true;
    holdSoundResult = Engine::Audio::PlaySound(holdSFX);
}

void Level11::OnHoldEnded() {
    isHolding = false;
    if (holdSoundResult) {
        holdSoundResult.Stop();
    }
    holdSoundResult = {};
}

void Level11::OnTapped() {
    if (!isHolding) {
        // With nothing lit, a stray tap does not restart the put-out animation. Otherwise the
        // animation plays on every mark, lit or not.
        if (tappedCount > 0) {
            for (const Engine::Ref<AnimationTrigger>& mark : tapAnimations) {
                if (AnimationTrigger* trigger = mark.Get()) {
                    trigger->TriggerAnimation(unTappedAnimation, nullptr);
                }
            }
            tappedCount = 0;
        }
        return;
    }
    // Keeps the index below inside the list; with no marks at all it returns here, so an empty
    // list never wins.
    if (tappedCount >= static_cast<int>(tapAnimations.size())) {
        return;
    }
    if (AnimationTrigger* trigger = tapAnimations[static_cast<size_t>(tappedCount)].Get()) {
        trigger->TriggerAnimation(tappedAnimation, nullptr);
    }
    // Counted even when the mark's Ref is empty, so the count still reaches the size of the list.
    ++tappedCount;
    Engine::Audio::PlaySound(buttonSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (tappedCount == static_cast<int>(tapAnimations.size())) {
        Win(0.5f, 1.0f);
        holdButtonToucher->isActive = false;
        tapButton->isActive = false;
    }
}

}  // namespace Plumwick::Levels
