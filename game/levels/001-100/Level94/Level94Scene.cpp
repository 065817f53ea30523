/*
 * Creates the level object, gives it the localized entry that holds its answer, then hands it to
 * the shared builder for typed-answer scenes.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/001-100/Level94/Level94.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {

void BuildLevel94Scene(Engine::Scene&) {
    Level94& level = Kit::SceneBuilder::Object("Level94").With<Level94>().Get<Level94>();
    level.sheepString = Engine::LocalizedString("MainLevelsStringTable", "text_94_2");
    BuildTypedAnswerScene(level, "94_Wrong_Answer");
}

}  // namespace Plumwick::Levels
