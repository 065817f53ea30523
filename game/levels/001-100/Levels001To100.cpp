/*
 * Hands the scene builders of the levels from 1 to 100 to LevelScenes as one table of id and
 * function pairs. The includes bring in the builders' declarations, the table stores their
 * addresses next to the ids, and RegisterLevels001To100 passes the whole table on in a single
 * call. No scene is built here, because no builder is called. Nothing is registered until that
 * function runs, so it has to run before a level of this range is looked up.
 */
#include "game/levels/001-100/Levels001To100.h"

#include "game/levels/001-100/Level1/Level1Scene.h"
#include "game/levels/001-100/Level2/Level2Scene.h"
#include "game/levels/001-100/Level3/Level3Scene.h"
#include "game/levels/001-100/Level4/Level4Scene.h"
#include "game/levels/001-100/Level5/Level5Scene.h"
#include "game/levels/001-100/Level6/Level6Scene.h"
#include "game/levels/001-100/Level7/Level7Scene.h"
#include "game/levels/001-100/Level8/Level8Scene.h"
#include "game/levels/001-100/Level9/Level9Scene.h"
#include "game/levels/001-100/Level10/Level10Scene.h"
#include "game/levels/001-100/Level11/Level11Scene.h"
#include "game/levels/001-100/Level12/Level12Scene.h"
#include "game/levels/001-100/Level13/Level13Scene.h"
#include "game/levels/001-100/Level14/Level14Scene.h"
#include "game/levels/001-100/Level15/Level15Scene.h"
#include "game/levels/001-100/Level16/Level16Scene.h"
#include "game/levels/001-100/Level17/Level17Scene.h"
#include "game/levels/001-100/Level18/Level18Scene.h"
#include "game/levels/001-100/Level19/Level19Scene.h"
#include "game/levels/001-100/Level20/Level20Scene.h"
#include "game/levels/001-100/Level21/Level21Scene.h"
#include "game/levels/001-100/Level22/Level22Scene.h"
#include "game/levels/001-100/Level23/Level23Scene.h"
#include "game/levels/001-100/Level24/Level24Scene.h"
#include "game/levels/001-100/Level25/Level25Scene.h"
#include "game/levels/001-100/Level26/Level26Scene.h"
#include "game/levels/001-100/Level27/Level27Scene.h"
#include "game/levels/001-100/Level28/Level28Scene.h"
#include "game/levels/001-100/Level29/Level29Scene.h"
#include "game/levels/001-100/Level30/Level30Scene.h"
#include "game/levels/001-100/Level31/Level31Scene.h"
#include "game/levels/001-100/Level32/Level32Scene.h"
#include "game/levels/001-100/Level33/Level33Scene.h"
#include "game/levels/001-100/Level41/Level41Scene.h"
#include "game/levels/001-100/Level42/Level42Scene.h"
#include "game/levels/001-100/Level43/Level43Scene.h"
#include "game/levels/001-100/Level44/Level44Scene.h"
#include "game/levels/001-100/Level45/Level45Scene.h"
#include "game/levels/001-100/Level46/Level46Scene.h"
#include "game/levels/001-100/Level47/Level47Scene.h"
#include "game/levels/001-100/Level48/Level48Scene.h"
#include "game/levels/001-100/Level49/Level49Scene.h"
#include "game/levels/001-100/Level81/Level81Scene.h"
#include "game/levels/001-100/Level82/Level82Scene.h"
#include "game/levels/001-100/Level83/Level83Scene.h"
#include "game/levels/001-100/Level84/Level84Scene.h"
#include "game/levels/001-100/Level85/Level85Scene.h"
#include "game/levels/001-100/Level86/Level86Scene.h"
#include "game/levels/001-100/Level87/Level87Scene.h"
#include "game/levels/001-100/Level100/Level100Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// The ids run from 1 to 33, 41 to 49 and 81 to 87, then 100, which makes 50 rows; ids such as 34
// or 80 have none. An id is not the row's position: the row after 33 holds 41. The compiler cannot
// catch a wrong pairing, since {12, &BuildLevel11Scene} would fit the type just as well. A new
// level needs its include above and a row here, with an id that no other row uses.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {1, &BuildLevel1Scene},
    {2, &BuildLevel2Scene},
    {3, &BuildLevel3Scene},
    {4, &BuildLevel4Scene},
    {5, &BuildLevel5Scene},
    {6, &BuildLevel6Scene},
    {7, &BuildLevel7Scene},
    {8, &BuildLevel8Scene},
    {9, &BuildLevel9Scene},
    {10, &BuildLevel10Scene},
    {11, &BuildLevel11Scene},
    {12, &BuildLevel12Scene},
    {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},
    {15, &BuildLevel15Scene},
    {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},
    {18, &BuildLevel18Scene},
    {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},
    {21, &BuildLevel21Scene},
    {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},
    {24, &BuildLevel24Scene},
    {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},
    {27, &BuildLevel27Scene},
    {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},
    {30, &BuildLevel30Scene},
    {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},
    {33, &BuildLevel33Scene},
    {41, &BuildLevel41Scene},
    {42, &BuildLevel42Scene},
    {43, &BuildLevel43Scene},
    {44, &BuildLevel44Scene},
    {45, &BuildLevel45Scene},
    {46, &BuildLevel46Scene},
    {47, &BuildLevel47Scene},
    {48, &BuildLevel48Scene},
    {49, &BuildLevel49Scene},
    {81, &BuildLevel81Scene},
    {82, &BuildLevel82Scene},
    {83, &BuildLevel83Scene},
    {84, &BuildLevel84Scene},
    {85, &BuildLevel85Scene},
    {86, &BuildLevel86Scene},
    {87, &BuildLevel87Scene},
    {100, &BuildLevel100Scene},
};

}  // namespace

// The table stays private to this source file through the unnamed namespace, so callers include
// only the small header and do not depend on the scene headers.
void RegisterLevels001To100() {
    // The array goes in without a count beside it, so adding or removing a row needs no change
    // here. Its static storage outlives the call.
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
