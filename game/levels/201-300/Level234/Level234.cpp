/*
 * Hands the typed-answer base the accepted answer and this level's wrong-answer sound.
 */
#include "game/levels/201-300/Level234/Level234.h"

namespace Plumwick::Levels {

Level234::Level234() : TypedAnswerLevel(CORRECT_ANSWER, "14_Wrong") {}

}  // namespace Plumwick::Levels
