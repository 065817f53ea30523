#include "app/Game.h"

#include "content/levels/LevelOrders.h"
#include "content/scenes/EngineShowcase.h"
#include "content/scenes/ScreenDemo.h"
#include "content/scenes/Scenes.h"
#include "core/CoreLoadHooks.h"

namespace Plumwick::App {

void RegisterGame() {
    KerboStudio::Core::RegisterLoadHooks();
    Content::RegisterLevelOrders();
    Content::RegisterScenes();
    Content::EngineShowcase::Register();
    Content::ScreenDemo::Register(2);
}

}  // namespace Plumwick::App
