/*
 * Sets up the base level to judge lower-cased typing against one fixed word.
 */
#include "game/levels/201-300/Level241/Level241.h"

namespace Plumwick::Levels {

Level241::Level241()
    : TypedAnswerLevel(CORRECT_ANSWER, "14_Wrong",
                       TypedAnswerRules{.casing = TypedAnswerRules::Casing::TypedLowerCased}) {}

}  // namespace Plumwick::Levels
