/*
 * Runs a coroutine that triggers the animation, waits for its completion if asked, waits the
 * interval and starts over. The _looping flag tells whether loopRoutine is in use, so StopLoop can
 * be called repeatedly and enabling again cannot leave two loops running. Stopping the loop does
 * not stop an animation already playing.
 */
#include "core/Animations/PeriodicAnimationPlayer.h"

#include <memory>

#include "core/Animations/AnimationTrigger.h"

void PeriodicAnimationPlayer::OnEnable() {
    if (playOnEnable) {
        StopLoop();
        _looping = true;
        loopRoutine = StartCoroutine(Loop());
    }
}

void PeriodicAnimationPlayer::OnDisable() {
    StopLoop();
}

void PeriodicAnimationPlayer::StopLoop() {
    if (_looping) {
        StopCoroutine(loopRoutine);
        _looping = false;
    }
}

Engine::Routine PeriodicAnimationPlayer::Loop() {
    while (true) {
        // Shared with the callback, which may run after this routine has been stopped.
        const auto done = std::make_shared<bool>(false);
        if (AnimationTrigger* trigger = animationTrigger.Get()) {
            // Each round has its own flag, so a late callback from an earlier round cannot end
            // this round's wait.
            trigger->TriggerAnimation([done] { *done = true; });
        }
        if (waitAnimationEnd) {
            // For a 2 second animation and an interval of 10, starts are about 12 seconds apart
            // with this wait and 10 without it.
            co_yield Engine::Wait::Until([done] { return *done; });
        }
        co_yield Engine::Wait::Seconds(interval);
    }
}
