/*
 * Creates the Level49 object and hands it to the shared typed-answer builder with the name of its
 * wrong-answer sound.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/001-100/Level49/Level49.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {

void BuildLevel49Scene(Engine::Scene&) {
    BuildTypedAnswerScene(Kit::SceneBuilder::Object("Level49").With<Level49>().Get<Level49>(),
                          "49_Wrong_Answer");
}

}  // namespace Plumwick::Levels
