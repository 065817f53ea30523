/*
 * Creates the level component, then hands it to the shared carousel builder with four labels that
 * sum to 1 + 2 + 2 + 3 = 8.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/101-200/Level199/Level199.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/carousel/NumberCarouselScene.h"

namespace Plumwick::Levels {

void BuildLevel199Scene(Engine::Scene&) {
    Level199& level = Kit::SceneBuilder::Object("Level199").With<Level199>().Get<Level199>();
    BuildNumberCarouselScene(level, {"1", "2", "2", "3"});
}

}  // namespace Plumwick::Levels
