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
#include "game/levels/001-100/Level34/Level34Scene.h"
#include "game/levels/001-100/Level35/Level35Scene.h"
#include "game/levels/001-100/Level36/Level36Scene.h"
#include "game/levels/001-100/Level37/Level37Scene.h"
#include "game/levels/001-100/Level38/Level38Scene.h"
#include "game/levels/001-100/Level39/Level39Scene.h"
#include "game/levels/001-100/Level40/Level40Scene.h"
#include "game/levels/001-100/Level41/Level41Scene.h"
#include "game/levels/001-100/Level42/Level42Scene.h"
#include "game/levels/001-100/Level43/Level43Scene.h"
#include "game/levels/001-100/Level44/Level44Scene.h"
#include "game/levels/001-100/Level45/Level45Scene.h"
#include "game/levels/001-100/Level46/Level46Scene.h"
#include "game/levels/001-100/Level47/Level47Scene.h"
#include "game/levels/001-100/Level48/Level48Scene.h"
#include "game/levels/001-100/Level49/Level49Scene.h"
#include "game/levels/001-100/Level50/Level50Scene.h"
#include "game/levels/001-100/Level51/Level51Scene.h"
#include "game/levels/001-100/Level52/Level52Scene.h"
#include "game/levels/001-100/Level53/Level53Scene.h"
#include "game/levels/001-100/Level54/Level54Scene.h"
#include "game/levels/001-100/Level55/Level55Scene.h"
#include "game/levels/001-100/Level56/Level56Scene.h"
#include "game/levels/001-100/Level57/Level57Scene.h"
#include "game/levels/001-100/Level64/Level64Scene.h"
#include "game/levels/001-100/Level65/Level65Scene.h"
#include "game/levels/001-100/Level66/Level66Scene.h"
#include "game/levels/001-100/Level67/Level67Scene.h"
#include "game/levels/001-100/Level68/Level68Scene.h"
#include "game/levels/001-100/Level69/Level69Scene.h"
#include "game/levels/001-100/Level70/Level70Scene.h"
#include "game/levels/001-100/Level71/Level71Scene.h"
#include "game/levels/001-100/Level72/Level72Scene.h"
#include "game/levels/001-100/Level73/Level73Scene.h"
#include "game/levels/001-100/Level74/Level74Scene.h"
#include "game/levels/001-100/Level75/Level75Scene.h"
#include "game/levels/001-100/Level76/Level76Scene.h"
#include "game/levels/001-100/Level77/Level77Scene.h"
#include "game/levels/001-100/Level78/Level78Scene.h"
#include "game/levels/001-100/Level100/Level100Scene.h"
#include "game/levels/framework/LevelScenes.h"

namespace Plumwick::Levels {
namespace {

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
    {34, &BuildLevel34Scene},
    {35, &BuildLevel35Scene},
    {36, &BuildLevel36Scene},
    {37, &BuildLevel37Scene},
    {38, &BuildLevel38Scene},
    {39, &BuildLevel39Scene},
    {40, &BuildLevel40Scene},
    {41, &BuildLevel41Scene},
    {42, &BuildLevel42Scene},
    {43, &BuildLevel43Scene},
    {44, &BuildLevel44Scene},
    {45, &BuildLevel45Scene},
    {46, &BuildLevel46Scene},
    {47, &BuildLevel47Scene},
    {48, &BuildLevel48Scene},
    {49, &BuildLevel49Scene},
    {50, &BuildLevel50Scene},
    {51, &BuildLevel51Scene},
    {52, &BuildLevel52Scene},
    {53, &BuildLevel53Scene},
    {54, &BuildLevel54Scene},
    {55, &BuildLevel55Scene},
    {56, &BuildLevel56Scene},
    {57, &BuildLevel57Scene},
    {64, &BuildLevel64Scene},
    {65, &BuildLevel65Scene},
    {66, &BuildLevel66Scene},
    {67, &BuildLevel67Scene},
    {68, &BuildLevel68Scene},
    {69, &BuildLevel69Scene},
    {70, &BuildLevel70Scene},
    {71, &BuildLevel71Scene},
    {72, &BuildLevel72Scene},
    {73, &BuildLevel73Scene},
    {74, &BuildLevel74Scene},
    {75, &BuildLevel75Scene},
    {76, &BuildLevel76Scene},
    {77, &BuildLevel77Scene},
    {78, &BuildLevel78Scene},
    {100, &BuildLevel100Scene},
    {1, &BuildLevel1Scene},     {2, &BuildLevel2Scene},     {2, &BuildLevel2Scene},     {3, &BuildLevel3Scene},     {5, &BuildLevel5Scene},     {6, &BuildLevel6Scene},     {8, &BuildLevel8Scene},     {9, &BuildLevel9Scene},     {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},
    {65, &BuildLevel65Scene},   {66, &BuildLevel66Scene},   {67, &BuildLevel67Scene},
    {68, &BuildLevel68Scene},   {69, &BuildLevel69Scene},   {70, &BuildLevel70Scene},
    {71, &BuildLevel71Scene},   {100, &BuildLevel100Scene}, {2, &BuildLevel2Scene},
    {3, &BuildLevel3Scene},     {4, &BuildLevel4Scene},     {6, &BuildLevel6Scene},     {7, &BuildLevel7Scene},     {9, &BuildLevel9Scene},     {10, &BuildLevel10Scene},   {11, &BuildLevel11Scene},
    {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},   {14, &BuildLevel14Scene},
    {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},   {17, &BuildLevel17Scene},
    {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},   {20, &BuildLevel20Scene},
    {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},   {23, &BuildLevel23Scene},
    {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},   {26, &BuildLevel26Scene},
    {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},   {29, &BuildLevel29Scene},
    {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},   {32, &BuildLevel32Scene},
    {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},   {66, &BuildLevel66Scene},
    {67, &BuildLevel67Scene},   {68, &BuildLevel68Scene},   {69, &BuildLevel69Scene},
    {70, &BuildLevel70Scene},   {71, &BuildLevel71Scene},   {100, &BuildLevel100Scene},
    {2, &BuildLevel2Scene},     {3, &BuildLevel3Scene},     {5, &BuildLevel5Scene},     {6, &BuildLevel6Scene},     {8, &BuildLevel8Scene},     {9, &BuildLevel9Scene},     {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},
    {66, &BuildLevel66Scene},   {67, &BuildLevel67Scene},   {68, &BuildLevel68Scene},
    {70, &BuildLevel70Scene},   {71, &BuildLevel71Scene},   {100, &BuildLevel100Scene},
    {1, &BuildLevel1Scene},     {2, &BuildLevel2Scene},     {4, &BuildLevel4Scene},     {5, &BuildLevel5Scene},     {7, &BuildLevel7Scene},     {8, &BuildLevel8Scene},     {10, &BuildLevel10Scene},   {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},
    {13, &BuildLevel13Scene},   {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},
    {16, &BuildLevel16Scene},   {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},
    {19, &BuildLevel19Scene},   {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},
    {22, &BuildLevel22Scene},   {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},
    {25, &BuildLevel25Scene},   {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},
    {28, &BuildLevel28Scene},   {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},
    {31, &BuildLevel31Scene},   {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},
    {64, &BuildLevel64Scene},   {66, &BuildLevel66Scene},   {68, &BuildLevel68Scene},
    {70, &BuildLevel70Scene},   {71, &BuildLevel71Scene},   {100, &BuildLevel100Scene},
    {2, &BuildLevel2Scene},     {3, &BuildLevel3Scene},     {5, &BuildLevel5Scene},     {6, &BuildLevel6Scene},     {8, &BuildLevel8Scene},     {9, &BuildLevel9Scene},     {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},
    {71, &BuildLevel71Scene},   {100, &BuildLevel100Scene}, {5, &BuildLevel5Scene},
    {6, &BuildLevel6Scene},     {7, &BuildLevel7Scene},     {9, &BuildLevel9Scene},     {10, &BuildLevel10Scene},   {11, &BuildLevel11Scene},
    {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},   {14, &BuildLevel14Scene},
    {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},   {17, &BuildLevel17Scene},
    {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},   {20, &BuildLevel20Scene},
    {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},   {23, &BuildLevel23Scene},
    {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},   {26, &BuildLevel26Scene},
    {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},   {29, &BuildLevel29Scene},
    {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},   {32, &BuildLevel32Scene},
    {33, &BuildLevel33Scene},   {71, &BuildLevel71Scene},   {1, &BuildLevel1Scene},
    {2, &BuildLevel2Scene},     {3, &BuildLevel3Scene},     {5, &BuildLevel5Scene},     {6, &BuildLevel6Scene},     {8, &BuildLevel8Scene},     {9, &BuildLevel9Scene},     {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},
    {70, &BuildLevel70Scene},   {71, &BuildLevel71Scene},   {1, &BuildLevel1Scene},
    {2, &BuildLevel2Scene},     {3, &BuildLevel3Scene},     {5, &BuildLevel5Scene},     {6, &BuildLevel6Scene},     {8, &BuildLevel8Scene},     {9, &BuildLevel9Scene},     {11, &BuildLevel11Scene},   {12, &BuildLevel12Scene},   {13, &BuildLevel13Scene},
    {14, &BuildLevel14Scene},   {15, &BuildLevel15Scene},   {16, &BuildLevel16Scene},
    {17, &BuildLevel17Scene},   {18, &BuildLevel18Scene},   {19, &BuildLevel19Scene},
    {20, &BuildLevel20Scene},   {21, &BuildLevel21Scene},   {22, &BuildLevel22Scene},
    {23, &BuildLevel23Scene},   {24, &BuildLevel24Scene},   {25, &BuildLevel25Scene},
    {26, &BuildLevel26Scene},   {27, &BuildLevel27Scene},   {28, &BuildLevel28Scene},
    {29, &BuildLevel29Scene},   {30, &BuildLevel30Scene},   {31, &BuildLevel31Scene},
    {32, &BuildLevel32Scene},   {33, &BuildLevel33Scene},   {64, &BuildLevel64Scene},
    {66, &BuildLevel66Scene},   {70, &BuildLevel70Scene},   {71, &BuildLevel71Scene},
};

}  // namespace

void RegisterLevels001To100() {
    LevelScenes::RegisterBuilt(BUILT_LEVELS);
}

}  // namespace Plumwick::Levels
