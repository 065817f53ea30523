#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level166/Level166Scene.h"
#include "game/levels/101-200/Level169/Level169Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {166, &BuildLevel166Scene},
    {169, &BuildLevel169Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
