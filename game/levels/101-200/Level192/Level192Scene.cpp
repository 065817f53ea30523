/*
 * Puts the level on its own object and passes it to the shared carousel builder with the four
 * numbers to show.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/101-200/Level192/Level192.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/carousel/NumberCarouselScene.h"

namespace Plumwick::Levels {

void BuildLevel192Scene(Engine::Scene&) {
    Level192& level = Kit::SceneBuilder::Object("Level192").With<Level192>().Get<Level192>();
    BuildNumberCarouselScene(level, {"7", "3", "9", "5"});
}

}  // namespace Plumwick::Levels
