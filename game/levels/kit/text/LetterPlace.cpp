/*
 * Starts the indicator's animation; the trigger must already be set.
 */
#include "game/levels/kit/text/LetterPlace.h"

namespace Plumwick::Tools {

void LetterPlace::MakeDisabled() {
    indicatorTweenAnimationTrigger->TriggerAnimation();
}

}  // namespace Plumwick::Tools
