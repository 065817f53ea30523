#include "game/levels/201-300/Levels201To300.h"

#include "game/levels/201-300/Level202/Level202Scene.h"
#include "game/levels/201-300/Level206/Level206Scene.h"
#include "game/levels/201-300/Level211/Level211Scene.h"
#include "game/levels/201-300/Level216/Level216Scene.h"
#include "game/levels/201-300/Level227/Level227Scene.h"
#include "game/levels/201-300/Level233/Level233Scene.h"
#include "game/levels/201-300/Level237/Level237Scene.h"
#include "game/levels/201-300/Level238/Level238Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {202, &BuildLevel202Scene},
    {206, &BuildLevel206Scene},
    {211, &BuildLevel211Scene},
    {216, &BuildLevel216Scene},
    {227, &BuildLevel227Scene},
    {233, &BuildLevel233Scene},
    {237, &BuildLevel237Scene},
    {238, &BuildLevel238Scene},
};

}  // namespace

void RegisterLevels201To300() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
