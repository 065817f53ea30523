#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level102/Level102Scene.h"
#include "game/levels/101-200/Level116/Level116Scene.h"
#include "game/levels/101-200/Level124/Level124Scene.h"
#include "game/levels/101-200/Level143/Level143Scene.h"
#include "game/levels/101-200/Level147/Level147Scene.h"
#include "game/levels/101-200/Level148/Level148Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {102, &BuildLevel102Scene},
    {116, &BuildLevel116Scene},
    {124, &BuildLevel124Scene},
    {143, &BuildLevel143Scene},
    {147, &BuildLevel147Scene},
    {148, &BuildLevel148Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
