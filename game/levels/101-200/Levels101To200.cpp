#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level101/Level101Scene.h"
#include "game/levels/101-200/Level102/Level102Scene.h"
#include "game/levels/101-200/Level105/Level105Scene.h"
#include "game/levels/101-200/Level106/Level106Scene.h"
#include "game/levels/101-200/Level108/Level108Scene.h"
#include "game/levels/101-200/Level109/Level109Scene.h"
#include "game/levels/101-200/Level113/Level113Scene.h"
#include "game/levels/101-200/Level114/Level114Scene.h"
#include "game/levels/101-200/Level116/Level116Scene.h"
#include "game/levels/101-200/Level118/Level118Scene.h"
#include "game/levels/101-200/Level120/Level120Scene.h"
#include "game/levels/101-200/Level121/Level121Scene.h"
#include "game/levels/101-200/Level124/Level124Scene.h"
#include "game/levels/101-200/Level125/Level125Scene.h"
#include "game/levels/101-200/Level126/Level126Scene.h"
#include "game/levels/101-200/Level127/Level127Scene.h"
#include "game/levels/101-200/Level129/Level129Scene.h"
#include "game/levels/101-200/Level133/Level133Scene.h"
#include "game/levels/101-200/Level135/Level135Scene.h"
#include "game/levels/101-200/Level137/Level137Scene.h"
#include "game/levels/101-200/Level138/Level138Scene.h"
#include "game/levels/101-200/Level140/Level140Scene.h"
#include "game/levels/101-200/Level141/Level141Scene.h"
#include "game/levels/101-200/Level143/Level143Scene.h"
#include "game/levels/101-200/Level145/Level145Scene.h"
#include "game/levels/101-200/Level147/Level147Scene.h"
#include "game/levels/101-200/Level148/Level148Scene.h"
#include "game/levels/101-200/Level150/Level150Scene.h"
#include "game/levels/101-200/Level151/Level151Scene.h"
#include "game/levels/101-200/Level157/Level157Scene.h"
#include "game/levels/101-200/Level160/Level160Scene.h"
#include "game/levels/101-200/Level162/Level162Scene.h"
#include "game/levels/101-200/Level164/Level164Scene.h"
#include "game/levels/101-200/Level166/Level166Scene.h"
#include "game/levels/101-200/Level169/Level169Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {101, &BuildLevel101Scene},
    {102, &BuildLevel102Scene},
    {105, &BuildLevel105Scene},
    {106, &BuildLevel106Scene},
    {108, &BuildLevel108Scene},
    {109, &BuildLevel109Scene},
    {113, &BuildLevel113Scene},
    {114, &BuildLevel114Scene},
    {116, &BuildLevel116Scene},
    {118, &BuildLevel118Scene},
    {120, &BuildLevel120Scene},
    {121, &BuildLevel121Scene},
    {124, &BuildLevel124Scene},
    {125, &BuildLevel125Scene},
    {126, &BuildLevel126Scene},
    {127, &BuildLevel127Scene},
    {129, &BuildLevel129Scene},
    {133, &BuildLevel133Scene},
    {135, &BuildLevel135Scene},
    {137, &BuildLevel137Scene},
    {138, &BuildLevel138Scene},
    {140, &BuildLevel140Scene},
    {141, &BuildLevel141Scene},
    {143, &BuildLevel143Scene},
    {145, &BuildLevel145Scene},
    {147, &BuildLevel147Scene},
    {148, &BuildLevel148Scene},
    {150, &BuildLevel150Scene},
    {151, &BuildLevel151Scene},
    {157, &BuildLevel157Scene},
    {160, &BuildLevel160Scene},
    {162, &BuildLevel162Scene},
    {164, &BuildLevel164Scene},
    {166, &BuildLevel166Scene},
    {169, &BuildLevel169Scene},
};

}  // namespace

void RegisterLevels101To200() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
