#include "app/Game.h"

#include "backend/runtime/BackendSettings.h"
#include "content/levels/LevelOrders.h"
#include "content/scenes/EngineShowcase.h"
#include "content/scenes/ScreenDemo.h"
#include "content/scenes/Scenes.h"
#include "core/CoreLoadHooks.h"
#include "game/levels/001-100/Levels001To100.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::App {

void RegisterGame() {
    KerboStudio::Core::RegisterLoadHooks();
    // Known before boot, like the core's hosts, so fixtures can check they point at loopback.
    Kerbo::Api::Client::BackendSettings::Register();
    Content::RegisterLevelOrders();
    Levels::RegisterLevels001To100();
    // Question texts mark their trick words with it.
    Tools::TrickyPlaceSetter::DefineTrickyStyle();
    Content::RegisterScenes();
    Content::EngineShowcase::Register();
    Content::ScreenDemo::Register(2);
}

}  // namespace Plumwick::App
