#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level101/Level101Scene.h"
#include "game/levels/101-200/Level121/Level121Scene.h"
#include "game/levels/101-200/Level133/Level133Scene.h"
#include "game/levels/101-200/Level137/Level137Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {101, &BuildLevel101Scene},
    {121, &BuildLevel121Scene},
    {133, &BuildLevel133Scene},
    {137, &BuildLevel137Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
