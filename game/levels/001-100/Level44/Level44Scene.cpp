/*
 * Builds the level 44 scene: one object holding the level, whose answer comes from a localized
 * string entry, then the shared typed-answer layout around it.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/001-100/Level44/Level44.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {

void BuildLevel44Scene(Engine::Scene&) {
    Level44& level = Kit::SceneBuilder::Object("Level44").With<Level44>().Get<Level44>();
    level.sheepString = Engine::LocalizedString("MainLevelsStringTable", "text_44_2");
    BuildTypedAnswerScene(level, "44_Wrong_Answer");
}

}  // namespace Plumwick::Levels
