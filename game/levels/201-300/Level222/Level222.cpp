/*
 * Hands the typed-answer base its correct answer and overrides nothing.
 */
#include "game/levels/201-300/Level222/Level222.h"

namespace Plumwick::Levels {

Level222::Level222() : TypedAnswerLevel(CORRECT_ANSWER, "24_Wrong_Shake") {}

}  // namespace Plumwick::Levels
