#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level120/Level120Scene.h"
#include "game/levels/101-200/Level140/Level140Scene.h"
#include "game/levels/101-200/Level160/Level160Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {120, &BuildLevel120Scene},
    {140, &BuildLevel140Scene},
    {160, &BuildLevel160Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
