/*
 * Holds the hand-written table of built levels in the 201 to 300 range and hands it over for
 * registration. Each row pairs a level id with the address of the function that builds its scene,
 * and each of those functions is declared by the scene header included for that level. Nothing is
 * registered until RegisterLevels201To300 is called, which passes the whole table on in one go.
 * The ids have gaps, for example 240 is followed by 264, so a row's position says nothing about
 * its id.
 */
#include "game/levels/201-300/Levels201To300.h"

#include "game/levels/201-300/Level201/Level201Scene.h"
#include "game/levels/201-300/Level202/Level202Scene.h"
#include "game/levels/201-300/Level203/Level203Scene.h"
#include "game/levels/201-300/Level204/Level204Scene.h"
#include "game/levels/201-300/Level205/Level205Scene.h"
#include "game/levels/201-300/Level206/Level206Scene.h"
#include "game/levels/201-300/Level207/Level207Scene.h"
#include "game/levels/201-300/Level208/Level208Scene.h"
#include "game/levels/201-300/Level209/Level209Scene.h"
#include "game/levels/201-300/Level210/Level210Scene.h"
#include "game/levels/201-300/Level211/Level211Scene.h"
#include "game/levels/201-300/Level212/Level212Scene.h"
#include "game/levels/201-300/Level213/Level213Scene.h"
#include "game/levels/201-300/Level214/Level214Scene.h"
#include "game/levels/201-300/Level215/Level215Scene.h"
#include "game/levels/201-300/Level216/Level216Scene.h"
#include "game/levels/201-300/Level217/Level217Scene.h"
#include "game/levels/201-300/Level218/Level218Scene.h"
#include "game/levels/201-300/Level219/Level219Scene.h"
#include "game/levels/201-300/Level220/Level220Scene.h"
#include "game/levels/201-300/Level221/Level221Scene.h"
#include "game/levels/201-300/Level222/Level222Scene.h"
#include "game/levels/201-300/Level223/Level223Scene.h"
#include "game/levels/201-300/Level224/Level224Scene.h"
#include "game/levels/201-300/Level225/Level225Scene.h"
#include "game/levels/201-300/Level226/Level226Scene.h"
#include "game/levels/201-300/Level227/Level227Scene.h"
#include "game/levels/201-300/Level228/Level228Scene.h"
#include "game/levels/201-300/Level229/Level229Scene.h"
#include "game/levels/201-300/Level230/Level230Scene.h"
#include "game/levels/201-300/Level231/Level231Scene.h"
#include "game/levels/201-300/Level232/Level232Scene.h"
#include "game/levels/201-300/Level233/Level233Scene.h"
#include "game/levels/201-300/Level234/Level234Scene.h"
#include "game/levels/201-300/Level235/Level235Scene.h"
#include "game/levels/201-300/Level236/Level236Scene.h"
#include "game/levels/201-300/Level237/Level237Scene.h"
#include "game/levels/201-300/Level238/Level238Scene.h"
#include "game/levels/201-300/Level239/Level239Scene.h"
#include "game/levels/201-300/Level240/Level240Scene.h"
#include "game/levels/201-300/Level264/Level264Scene.h"
#include "game/levels/201-300/Level265/Level265Scene.h"
#include "game/levels/201-300/Level266/Level266Scene.h"
#include "game/levels/201-300/Level267/Level267Scene.h"
#include "game/levels/201-300/Level268/Level268Scene.h"
#include "game/levels/201-300/Level269/Level269Scene.h"
#include "game/levels/201-300/Level272/Level272Scene.h"
#include "game/levels/201-300/Level273/Level273Scene.h"
#include "game/levels/201-300/Level274/Level274Scene.h"
#include "game/levels/201-300/Level277/Level277Scene.h"
#include "game/levels/201-300/Level278/Level278Scene.h"
#include "game/levels/201-300/Level279/Level279Scene.h"
#include "game/levels/201-300/Level283/Level283Scene.h"
#include "game/levels/201-300/Level289/Level289Scene.h"
#include "game/levels/201-300/Level292/Level292Scene.h"
#include "game/levels/201-300/Level293/Level293Scene.h"
#include "game/levels/201-300/Level294/Level294Scene.h"
#include "game/levels/201-300/Level295/Level295Scene.h"
#include "game/levels/201-300/Level296/Level296Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

// Each level of this range adds its scene's entry here, in id order.
const LevelScenes::BuiltLevel BUILT_LEVELS[] = {
    {201, &BuildLevel201Scene},
    {202, &BuildLevel202Scene},
    {203, &BuildLevel203Scene},
    {204, &BuildLevel204Scene},
    {205, &BuildLevel205Scene},
    {206, &BuildLevel206Scene},
    {207, &BuildLevel207Scene},
    {208, &BuildLevel208Scene},
    {209, &BuildLevel209Scene},
    {210, &BuildLevel210Scene},
    {211, &BuildLevel211Scene},
    {212, &BuildLevel212Scene},
    {213, &BuildLevel213Scene},
    {214, &BuildLevel214Scene},
    {215, &BuildLevel215Scene},
    {216, &BuildLevel216Scene},
    {217, &BuildLevel217Scene},
    {218, &BuildLevel218Scene},
    {219, &BuildLevel219Scene},
    {220, &BuildLevel220Scene},
    {221, &BuildLevel221Scene},
    {222, &BuildLevel222Scene},
    {223, &BuildLevel223Scene},
    {224, &BuildLevel224Scene},
    {225, &BuildLevel225Scene},
    {226, &BuildLevel226Scene},
    {227, &BuildLevel227Scene},
    {228, &BuildLevel228Scene},
    {229, &BuildLevel229Scene},
    {230, &BuildLevel230Scene},
    {231, &BuildLevel231Scene},
    {232, &BuildLevel232Scene},
    {233, &BuildLevel233Scene},
    {234, &BuildLevel234Scene},
    {235, &BuildLevel235Scene},
    {236, &BuildLevel236Scene},
    {237, &BuildLevel237Scene},
    {238, &BuildLevel238Scene},
    {239, &BuildLevel239Scene},
    {240, &BuildLevel240Scene},
    {264, &BuildLevel264Scene},
    {265, &BuildLevel265Scene},
    {266, &BuildLevel266Scene},
    {267, &BuildLevel267Scene},
    {268, &BuildLevel268Scene},
    {269, &BuildLevel269Scene},
    {272, &BuildLevel272Scene},
    {273, &BuildLevel273Scene},
    {274, &BuildLevel274Scene},
    {277, &BuildLevel277Scene},
    {278, &BuildLevel278Scene},
    {279, &BuildLevel279Scene},
    {283, &BuildLevel283Scene},
    {289, &BuildLevel289Scene},
    {292, &BuildLevel292Scene},
    {293, &BuildLevel293Scene},
    {294, &BuildLevel294Scene},
    {295, &BuildLevel295Scene},
    {296, &BuildLevel296Scene},
};

}  // namespace

// Adding a level takes two edits above: the include of its scene header, without which the
// builder's name does not compile, and a row in the table, without which this call does not
// register it. The id and the function in a row are tied only by hand: {202, &BuildLevel203Scene}
// would compile just as well and put the wrong scene under 202. Every row also needs its builder
// to be defined somewhere in the program, because taking the address makes the linker look for it.
void RegisterLevels201To300() {
    // The table is passed as a whole with no separate count, so a new row needs no change here. It
    // has static storage, so its rows stay valid for as long as the program runs, also after this
    // call returns.
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
