/*
 * Sets up a typed-answer level with its wrong sound and haptic, then empties correctSFX.
 */
#include "game/levels/201-300/Level271/Level271.h"

namespace Plumwick::Levels {

Level271::Level271()
    : TypedAnswerLevel(CORRECT_ANSWER, "44_Wrong_Answer",
                       TypedAnswerRules{.wrongHaptic = HapticPresetType::Failure}) {
    correctSFX.clear();
}

}  // namespace Plumwick::Levels
