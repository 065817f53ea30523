/*
 * Runs a countdown that a tap either interrupts or, once it has run out, turns into a win. Start
 * begins the wait and hooks up the button; OnTimeUp sets isPlayerWaited, and OnButtonClicked
 * branches on that flag. An early tap goes back through StartWaiting, so the countdown is set up
 * in one place.
 */
#include "game/levels/001-100/Level22/Level22.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/TimerBehaviour.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr int32_t TOO_SOON_TEXT = 1;

}  // namespace

void Level22::Start() {
    StartWaiting();
    if (Tools::Toucher* button = buttonToucher.Get()) {
        Listen(button->onClick, &Level22::OnButtonClicked);
    }
}

void Level22::StartWaiting() {
    Tools::TimerBehaviour* timer = timerBehaviour.Get();
    if (timer == nullptr) {
        return;
    }
    // The callback fires seconds later, so it carries a Ref and looks the level up again; if none
    // is found it does nothing.
    const Engine::Ref<Level22> self(this);
    timer->StartTimer(WAIT_SECONDS, [self] {
        if (Level22* level = self.Get()) {
            level->OnTimeUp();
        }
    });
}

void Level22::OnTimeUp() {
    if (isPlayerWaited) {
        return;
    }
    isPlayerWaited = true;
    for (const Engine::Ref<AnimationTrigger>& idle : buttonIdleAnimationTriggers) {
        if (AnimationTrigger* trigger = idle.Get()) {
            trigger->StopAnimationSmoothly();
        }
    }
    for (const Engine::Ref<AnimationTrigger>& click : buttonClickAnimationTriggers) {
        if (AnimationTrigger* trigger = click.Get()) {
            // The scene gives the press endless loops (loops = -1), so this callback has to stop
            // the trigger. It holds its own Ref, as it runs after the loop variable is gone.
            const Engine::Ref<AnimationTrigger> clickRef(trigger);
            trigger->TriggerAnimation(nullptr, [clickRef] {
                if (AnimationTrigger* played = clickRef.Get()) {
                    played->StopAnimationSmoothly();
                }
            });
        }
    }
    // Called here and not at the win, so the colours change as soon as a tap would count.
    ChangeLevelEndColorItems(0.0f);
}

void Level22::OnButtonClicked() {
    if (isPlayerWaited) {
        if (Tools::Toucher* button = buttonToucher.Get()) {
            // Switched off before Win, to keep one win to one tap.
            button->isActive = false;
        }
        Win(0.5f, 1.0f);
    } else {
        if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
            // The old countdown is dropped before a new one starts: a tap at 9.9 s moves the end
            // of the wait to 19.9 s, not 10 s.
            timer->StopTimer();
        }
        StartWaiting();
        if (!isButtonClicked) {
            isButtonClicked = true;
            if (::LevelText* text = levelText.Get()) {
                text->InitializeAsync(TOO_SOON_TEXT).Forget();
            }
        }
    }
    // Outside both branches, so early and winning taps sound alike.
    Engine::Audio::PlaySound(hitSFX);
}

}  // namespace Plumwick::Levels
