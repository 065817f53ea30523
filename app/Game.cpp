#include "app/Game.h"

#include "backend/runtime/BackendSettings.h"
#include "content/levels/LevelOrders.h"
#include "content/scenes/Scenes.h"
#include "core/CoreLoadHooks.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::App {

void RegisterGame() {
    KerboStudio::Core::RegisterLoadHooks();
    // Known before boot, like the core's hosts, so fixtures can check they point at loopback.
    Kerbo::Api::Client::BackendSettings::Register();
    Content::RegisterLevelOrders();
    Levels::RegisterBuiltLevels();
    // Question texts mark their trick words with it.
    Tools::TrickyPlaceSetter::DefineTrickyStyle();
    Content::RegisterScenes();
}

}  // namespace Plumwick::App
