/*
 * Passes the accepted answer and the wrong-answer sound name to the typed-answer base.
 */
#include "game/levels/201-300/Level209/Level209.h"

namespace Plumwick::Levels {

Level209::Level209() : TypedAnswerLevel(CORRECT_ANSWER, "24_Wrong_Shake") {}

}  // namespace Plumwick::Levels
