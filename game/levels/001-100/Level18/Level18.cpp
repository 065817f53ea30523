/*
 * Flips a number on each click, plays the matching feedback and then checks the whole board. Start
 * hands the level's two fades to the numbers and subscribes to their touchers; from then on the
 * isActive flags alone decide the win.
 */
#include "game/levels/001-100/Level18/Level18.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

// True for an empty list, so an empty group does not stand in the way of a win.
bool AllAre(const std::vector<Level18::Numbers>& numbers, bool on) {
    for (const Level18::Numbers& number : numbers) {
        if (number.isActive != on) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Level18::Numbers::Initialize(const TweenAnimationParams& fadeOut, const TweenAnimationParams& fadeIn) {
    fadeOutAnimation = fadeOut;
    fadeInAnimation = fadeIn;
}

void Level18::Numbers::ChangeActivationType() {
    const bool wasOn = isActive;
    isActive = !isActive;
    // The flag has flipped already: a number without an animation still counts for the win.
    if (AnimationTrigger* animation = numberAnimation.Get()) {
        animation->TriggerAnimation(wasOn ? fadeOutAnimation : fadeInAnimation, nullptr);
    }
    PlayHaptic(HapticPresetType::Selection);
}

void Level18::Start() {
    const auto subscribe = [this](std::vector<Numbers>& numbers) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            Numbers& number = numbers[i];
            number.Initialize(fadeOutAnimation, fadeInAnimation);
            if (Tools::Toucher* toucher = number.numberToucher.Get()) {
                // The handler keeps a reference into the vector, so the vectors must not grow or
                // shrink after Start.
                Keep(toucher->onClick.Listen([this, &number] { OnNumberClicked(number); }));
            }
        }
    };
    subscribe(otherNumbers);
    subscribe(primeNumbers);
}

void Level18::OnNumberClicked(Numbers& number) {
    // Must come first, as the sound and the win check read the new state.
    number.ChangeActivationType();
    PlaySwitchSound(number.isActive);
    CheckWin();
}

void Level18::PlaySwitchSound(bool isOn) {
    Engine::Audio::PlaySound(isOn ? switchOnFX : switchOffFX);
}

void Level18::CheckWin() {
    if (!AllAre(otherNumbers, false) || !AllAre(primeNumbers, true)) {
        return;
    }
    for (std::vector<Numbers>* numbers : {&otherNumbers, &primeNumbers}) {
        for (Numbers& number : *numbers) {
            if (Tools::Toucher* toucher = number.numberToucher.Get()) {
                // Locks the board before Win, so no further click can undo the solution.
                toucher->isActive = false;
            }
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
