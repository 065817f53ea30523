#include "game/levels/201-300/Level241/Level241.h"

namespace Plumwick::Levels {

Level241::Level241() : FieldAnswerLevel(CORRECT_ANSWER, "14_Wrong", FieldAnswerRules{.lowerCased = true}) {}

}  // namespace Plumwick::Levels
