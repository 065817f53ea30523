/*
 * Creates the level object, gives it the localized text that serves as its answer, then has the
 * shared typed-answer builder add the rest.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/001-100/Level31/Level31.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {

void BuildLevel31Scene(Engine::Scene&) {
    Level31& level = Kit::SceneBuilder::Object("Level31").With<Level31>().Get<Level31>();
    level.restString = Engine::LocalizedString("MainLevelsStringTable", "text_31_2");
    BuildTypedAnswerScene(level, "31_Wrong_Answer");
}

}  // namespace Plumwick::Levels
