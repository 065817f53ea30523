#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level105/Level105Scene.h"
#include "game/levels/101-200/Level125/Level125Scene.h"
#include "game/levels/101-200/Level145/Level145Scene.h"
#include "game/levels/101-200/Level150/Level150Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {105, &BuildLevel105Scene},
    {125, &BuildLevel125Scene},
    {145, &BuildLevel145Scene},
    {150, &BuildLevel150Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
