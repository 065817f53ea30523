#include "game/levels/201-300/Levels201To300.h"

#include <vector>

#include "game/levels/201-300/Level202/Level202Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const std::vector<LevelScenes::BuiltLevel> BUILT_LEVELS = {
    {202, &BuildLevel202Scene},
};

}  // namespace

void RegisterLevels201To300() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
