/*
 * Counts taps on each box and wins the level once every box has reached its own count. Start
 * clears the progress and gives each toucher a listener that carries the box's index. OnBoxTapped
 * does the rest: it completes the box, recolours it, fires its rings and calls HandleWin when the
 * completed count matches the number of boxes. A completed box takes no more taps, so it adds to
 * that count only once.
 */
#include "game/levels/001-100/Level71/Level71.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float CHANGE_SECONDS = 0.15f;
constexpr float SETTLE_SECONDS = 0.25f;

}  // namespace

void Level71::Start() {
    _completedBoxCount = 0;
    _levelCompleted = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        ColorBox& box = boxes[i];
        box.currentTapCount = 0;
        box.isCompleted = false;
        if (Tools::AutoColorTween* tween = box.boxColorTween.Get()) {
            tween->ChangeInitialColor(idleBoxColor, true);
        }
        if (Tools::Toucher* toucher = box.toucher.Get()) {
            // Drops earlier listeners first, so that one tap cannot be counted twice.
            toucher->onClick.RemoveAllListeners();
            Keep(toucher->onClick.Listen([this, i] { OnBoxTapped(i); }));
        }
    }
}

void Level71::OnBoxTapped(size_t index) {
    if (_levelCompleted || index >= boxes.size() || boxes[index].isCompleted) {
        return;
    }
    ColorBox& box = boxes[index];
    ++box.currentTapCount;
    // A box that needs 3 taps gets only the haptic on the first two and changes on the third.
    if (box.currentTapCount >= box.requiredTapCount) {
        box.isCompleted = true;
        if (Tools::Toucher* toucher = box.toucher.Get()) {
            toucher->isActive = false;
        }
        if (Tools::AutoColorTween* tween = box.boxColorTween.Get()) {
            tween->PlayColorTween(activeBoxColor, CHANGE_SECONDS);
            const Engine::Ref<Tools::AutoColorTween> settled(tween);
            const Engine::Color active = activeBoxColor;
            // Runs after the 0.15 s colour change has ended and makes the active colour the box's
            // initial one. The call captures a Ref and tests it again, as the tween component may
            // be gone by then, and it keeps its own copy of the colour.
            Engine::Tweens::DelayedCall(SETTLE_SECONDS, [settled, active] {
                if (Tools::AutoColorTween* item = settled.Get()) {
                    item->ChangeInitialColor(active, true);
                }
            }).SetTarget(*this);
        }
        for (const Engine::Ref<AnimationTrigger>& ring : box.squareRingAnimationTriggers) {
            if (AnimationTrigger* trigger = ring.Get()) {
                trigger->TriggerAnimation();
            }
        }
        ++_completedBoxCount;
        if (_completedBoxCount == static_cast<int>(boxes.size())) {
            HandleWin();
        }
        // Also reached by the winning tap, as HandleWin returns here.
        PlaySound(correctSFX);
    }
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level71::HandleWin() {
    if (_levelCompleted) {
        return;
    }
    _levelCompleted = true;
    if (AnimationTrigger* question = qestionTextAnimationTrigger.Get()) {
        question->TriggerAnimation();
    }
    if (AnimationTrigger* endText = levelEndText.Get()) {
        endText->GetSceneObject().SetActive(true);
    }
    Win(1.0f, winDelay);
}

void Level71::PlaySound(const std::string& group) {
    Kit::PlaySoundInPlaceOf(cachedPlaySound, group);
}

}  // namespace Plumwick::Levels
