#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level101/Level101Scene.h"
#include "game/levels/101-200/Level103/Level103Scene.h"
#include "game/levels/101-200/Level106/Level106Scene.h"
#include "game/levels/101-200/Level109/Level109Scene.h"
#include "game/levels/101-200/Level112/Level112Scene.h"
#include "game/levels/101-200/Level113/Level113Scene.h"
#include "game/levels/101-200/Level114/Level114Scene.h"
#include "game/levels/101-200/Level121/Level121Scene.h"
#include "game/levels/101-200/Level126/Level126Scene.h"
#include "game/levels/101-200/Level129/Level129Scene.h"
#include "game/levels/101-200/Level133/Level133Scene.h"
#include "game/levels/101-200/Level137/Level137Scene.h"
#include "game/levels/101-200/Level141/Level141Scene.h"
#include "game/levels/101-200/Level157/Level157Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {101, &BuildLevel101Scene},
    {103, &BuildLevel103Scene},
    {106, &BuildLevel106Scene},
    {109, &BuildLevel109Scene},
    {112, &BuildLevel112Scene},
    {113, &BuildLevel113Scene},
    {114, &BuildLevel114Scene},
    {121, &BuildLevel121Scene},
    {126, &BuildLevel126Scene},
    {129, &BuildLevel129Scene},
    {133, &BuildLevel133Scene},
    {137, &BuildLevel137Scene},
    {141, &BuildLevel141Scene},
    {157, &BuildLevel157Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
