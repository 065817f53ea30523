/*
 * Maps level ids to the functions that build their scenes and hands the whole table to LevelScenes
 * in one call. A row pairs an id with a function's address, so no builder is called here. The
 * builders' declarations come from the headers included below; a row without a declaration does
 * not compile, and one whose function is never defined does not link. Adding a level thus takes an
 * include and a row, while the registering function stays as it is. The table is private to this
 * source file, which leaves RegisterLevels101To200 as the way to reach it.
 */
#include "game/levels/101-200/Levels101To200.h"

#include "game/levels/101-200/Level101/Level101Scene.h"
#include "game/levels/101-200/Level102/Level102Scene.h"
#include "game/levels/101-200/Level103/Level103Scene.h"
#include "game/levels/101-200/Level104/Level104Scene.h"
#include "game/levels/101-200/Level105/Level105Scene.h"
#include "game/levels/101-200/Level106/Level106Scene.h"
#include "game/levels/101-200/Level107/Level107Scene.h"
#include "game/levels/101-200/Level108/Level108Scene.h"
#include "game/levels/101-200/Level109/Level109Scene.h"
#include "game/levels/101-200/Level110/Level110Scene.h"
#include "game/levels/101-200/Level111/Level111Scene.h"
#include "game/levels/101-200/Level112/Level112Scene.h"
#include "game/levels/101-200/Level113/Level113Scene.h"
#include "game/levels/101-200/Level114/Level114Scene.h"
#include "game/levels/101-200/Level115/Level115Scene.h"
#include "game/levels/101-200/Level116/Level116Scene.h"
#include "game/levels/101-200/Level117/Level117Scene.h"
#include "game/levels/101-200/Level118/Level118Scene.h"
#include "game/levels/101-200/Level119/Level119Scene.h"
#include "game/levels/101-200/Level120/Level120Scene.h"
#include "game/levels/101-200/Level121/Level121Scene.h"
#include "game/levels/101-200/Level122/Level122Scene.h"
#include "game/levels/101-200/Level123/Level123Scene.h"
#include "game/levels/101-200/Level124/Level124Scene.h"
#include "game/levels/101-200/Level125/Level125Scene.h"
#include "game/levels/101-200/Level126/Level126Scene.h"
#include "game/levels/101-200/Level127/Level127Scene.h"
#include "game/levels/101-200/Level128/Level128Scene.h"
#include "game/levels/101-200/Level129/Level129Scene.h"
#include "game/levels/101-200/Level130/Level130Scene.h"
#include "game/levels/101-200/Level131/Level131Scene.h"
#include "game/levels/101-200/Level132/Level132Scene.h"
#include "game/levels/101-200/Level133/Level133Scene.h"
#include "game/levels/101-200/Level134/Level134Scene.h"
#include "game/levels/101-200/Level135/Level135Scene.h"
#include "game/levels/101-200/Level136/Level136Scene.h"
#include "game/levels/101-200/Level137/Level137Scene.h"
#include "game/levels/101-200/Level138/Level138Scene.h"
#include "game/levels/101-200/Level139/Level139Scene.h"
#include "game/levels/101-200/Level140/Level140Scene.h"
#include "game/levels/101-200/Level141/Level141Scene.h"
#include "game/levels/101-200/Level143/Level143Scene.h"
#include "game/levels/101-200/Level144/Level144Scene.h"
#include "game/levels/101-200/Level145/Level145Scene.h"
#include "game/levels/101-200/Level146/Level146Scene.h"
#include "game/levels/101-200/Level147/Level147Scene.h"
#include "game/levels/101-200/Level148/Level148Scene.h"
#include "game/levels/101-200/Level149/Level149Scene.h"
#include "game/levels/101-200/Level150/Level150Scene.h"
#include "game/levels/101-200/Level151/Level151Scene.h"
#include "game/levels/101-200/Level152/Level152Scene.h"
#include "game/levels/101-200/Level153/Level153Scene.h"
#include "game/levels/101-200/Level154/Level154Scene.h"
#include "game/levels/101-200/Level155/Level155Scene.h"
#include "game/levels/101-200/Level156/Level156Scene.h"
#include "game/levels/101-200/Level157/Level157Scene.h"
#include "game/levels/101-200/Level158/Level158Scene.h"
#include "game/levels/101-200/Level160/Level160Scene.h"
#include "game/levels/101-200/Level161/Level161Scene.h"
#include "game/levels/101-200/Level162/Level162Scene.h"
#include "game/levels/101-200/Level163/Level163Scene.h"
#include "game/levels/101-200/Level164/Level164Scene.h"
#include "game/levels/101-200/Level165/Level165Scene.h"
#include "game/levels/101-200/Level166/Level166Scene.h"
#include "game/levels/101-200/Level167/Level167Scene.h"
#include "game/levels/101-200/Level168/Level168Scene.h"
#include "game/levels/101-200/Level169/Level169Scene.h"
#include "game/levels/101-200/Level170/Level170Scene.h"
#include "game/levels/101-200/Level177/Level177Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {101, &BuildLevel101Scene},
    {102, &BuildLevel102Scene},
    {103, &BuildLevel103Scene},
    {104, &BuildLevel104Scene},
    {105, &BuildLevel105Scene},
    {106, &BuildLevel106Scene},
    {107, &BuildLevel107Scene},
    {108, &BuildLevel108Scene},
    {109, &BuildLevel109Scene},
    {110, &BuildLevel110Scene},
    {111, &BuildLevel111Scene},
    {112, &BuildLevel112Scene},
    {113, &BuildLevel113Scene},
    {114, &BuildLevel114Scene},
    {115, &BuildLevel115Scene},
    {116, &BuildLevel116Scene},
    {117, &BuildLevel117Scene},
    {118, &BuildLevel118Scene},
    {119, &BuildLevel119Scene},
    {120, &BuildLevel120Scene},
    {121, &BuildLevel121Scene},
    {122, &BuildLevel122Scene},
    {123, &BuildLevel123Scene},
    {124, &BuildLevel124Scene},
    {125, &BuildLevel125Scene},
    {126, &BuildLevel126Scene},
    {127, &BuildLevel127Scene},
    {128, &BuildLevel128Scene},
    {129, &BuildLevel129Scene},
    {130, &BuildLevel130Scene},
    {131, &BuildLevel131Scene},
    {132, &BuildLevel132Scene},
    {133, &BuildLevel133Scene},
    {134, &BuildLevel134Scene},
    {135, &BuildLevel135Scene},
    {136, &BuildLevel136Scene},
    {137, &BuildLevel137Scene},
    {138, &BuildLevel138Scene},
    {139, &BuildLevel139Scene},
    {140, &BuildLevel140Scene},
    {141, &BuildLevel141Scene},
    {143, &BuildLevel143Scene},
    {144, &BuildLevel144Scene},
    {145, &BuildLevel145Scene},
    {146, &BuildLevel146Scene},
    {147, &BuildLevel147Scene},
    {148, &BuildLevel148Scene},
    {149, &BuildLevel149Scene},
    {150, &BuildLevel150Scene},
    {151, &BuildLevel151Scene},
    {152, &BuildLevel152Scene},
    {153, &BuildLevel153Scene},
    {154, &BuildLevel154Scene},
    {155, &BuildLevel155Scene},
    {156, &BuildLevel156Scene},
    {157, &BuildLevel157Scene},
    {158, &BuildLevel158Scene},
    {160, &BuildLevel160Scene},
    {161, &BuildLevel161Scene},
    {162, &BuildLevel162Scene},
    {163, &BuildLevel163Scene},
    {164, &BuildLevel164Scene},
    {165, &BuildLevel165Scene},
    {166, &BuildLevel166Scene},
    {167, &BuildLevel167Scene},
    {168, &BuildLevel168Scene},
    {169, &BuildLevel169Scene},
    {170, &BuildLevel170Scene},
    {177, &BuildLevel177Scene},
};

}  // namespace

// The id in a row, not its position, says which level it is, because the ids have gaps. Row 0 is
// level 101 and row 40 is level 141, but row 41 is level 143, row 57 is level 160 and the last,
// row 68, is level 177. Subtracting 101 from an id would therefore pick the wrong row from 143 on:
// 143 - 101 is 42, which holds level 144. The compiler does not check that an id is unique or
// agrees with its builder, so a copied row needs both numbers changed.
void RegisterLevels101To200() {
    // The array goes over by name with no count beside it, so a new row is included without a
    // change to this call. Only ids in the table are registered by it; an id without a row, such
    // as 142, gets nothing from here. The table has static storage, so it stays valid until the
    // program ends, even if the callee keeps a reference to it. Registration happens when this
    // function is called and not through a static initializer, so the caller decides the moment,
    // which has to come before a level of this range is looked up.
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
