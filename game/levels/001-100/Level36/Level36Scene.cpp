/*
 * Builds the typed-answer scene around one Level36 object, naming its wrong-answer sound, and
 * gives the level the localised string that ResolveAnswer returns as the expected word.
 */
#include "game/levels/BuiltLevels.h"

#include "engine/content/LocalizedString.h"
#include "game/levels/001-100/Level36/Level36.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {

void BuildLevel36Scene(Engine::Scene&) {
    Level36& level = Kit::SceneBuilder::Object("Level36").With<Level36>().Get<Level36>();
    BuildTypedAnswerScene(level, "36_Wrong_Answer");
    level.sheepString = Engine::LocalizedString("MainLevelsStringTable", "text_36_2");
}

}  // namespace Plumwick::Levels
