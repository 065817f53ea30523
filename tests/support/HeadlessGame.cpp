#include "tests/support/HeadlessGame.h"

#include <stdexcept>

#include "app/Game.h"
#include "backend/api/BackendRunState.h"
#include "content/scenes/Scenes.h"
#include "engine/settings/Settings.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"

namespace Plumwick::Testing {

void RequireLoopbackSettings() {
    for (const auto& name : Engine::Settings::Names(Engine::SettingKind::OutsideHost)) {
        if (!Engine::Settings::IsLoopback(Engine::Settings::Get(name))) {
            throw std::logic_error("setting " + name + " does not point at loopback in tests");
        }
    }
}

HeadlessGame::HeadlessGame() : HeadlessGame(HeadlessEngine::Options{}) {}

HeadlessGame::HeadlessGame(HeadlessEngine::Options options) : HeadlessGame(std::move(options), {}) {}

HeadlessGame::HeadlessGame(HeadlessEngine::Options options, const std::function<void()>& beforeBoot) {
    App::RegisterGame();
    if (beforeBoot) {
        beforeBoot();
    }
    RequireLoopbackSettings();
    if (!options.firstScene) {
        options.firstScene = Content::SPLASH_SCENE;
    }
    _engine = std::make_unique<HeadlessEngine>(options);
}

HeadlessGame::~HeadlessGame() {
    _engine.reset();
    // The shutdown forgot the level scenes; a level list left behind would name scenes the next
    // test in the process never registered.
    Levels::LevelScenes::ResetForTests();
    // The backend facade starts once a process; the next game in the process starts it anew, over
    // its own data folder.
    Kerbo::Api::ResetRunState();
}

bool HomeScreenShowing() {
    const GameServices* services = GameServices::Instance();
    const auto* home = services != nullptr && services->UIManager() != nullptr
                           ? services->UIManager()->GetUIIfInstantiated<Plumwick::HomeLayoutController>()
                           : nullptr;
    return home != nullptr && home->IsVisible();
}

}  // namespace Plumwick::Testing
