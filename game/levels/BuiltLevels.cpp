/*
 * Expands the level list into a table of ids and scene builders, which RegisterBuiltLevels hands
 * over in one call.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
#define PLUMWICK_LEVEL(idNo) {idNo, &BuildLevel##idNo##Scene},
#include "game/levels/LevelList.inc"
#undef PLUMWICK_LEVEL
};

}  // namespace

void RegisterBuiltLevels() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
