#include "app/Game.h"

#include "content/levels/LevelOrders.h"
#include "content/scenes/Scenes.h"
#include "core/CoreLoadHooks.h"
#include "game/levels/001-100/Levels001To100.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::App {

void RegisterGame() {
    KerboStudio::Core::RegisterLoadHooks();
    Content::RegisterLevelOrders();
    Levels::RegisterLevels001To100();
    // Question texts mark their trick words with it.
    Tools::TrickyPlaceSetter::DefineTrickyStyle();
    Content::RegisterScenes();
}

}  // namespace Plumwick::App
