/*
 * Runs the preview and reset cycle around currentTween, while subclasses supply the tween and the
 * saved state. The state is saved before the tween is created and restored only after a playing
 * one is killed, so the tween cannot disturb either step.
 */
#include "core/Animations/TweenAnimationBase.h"

void TweenAnimationBase::TestAnimation() {
    if (currentTween && currentTween->IsPlaying()) {
        currentTween->Kill();
    }
    SaveInitialState();
    CreateTween(true);
}

void TweenAnimationBase::StopAnimation() {
    if (currentTween && currentTween->IsPlaying()) {
        currentTween->Kill();
    }
    RestoreInitialState();
}

void TweenAnimationBase::OnDestroy() {
    // Killed without the IsPlaying check used above, so a tween that is paused at this moment is
    // ended too.
    if (currentTween) {
        currentTween->Kill();
    }
}
