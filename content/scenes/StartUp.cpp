#include "content/scenes/StartUp.h"

#include "backend/api/KerboApi.h"
#include "content/settings/ServiceSettings.h"
#include "engine/settings/Settings.h"
#include "game/analytics/AdjustManager.h"
#include "game/shell/StartUp/StartUpScenes.h"

namespace Plumwick::Content {

void BuildStartUp(Engine::Scene& splashScene) {
    ServiceSettings::Register();
    StartUpScenes::Options options;
    options.attributionAppToken = Engine::Settings::Get(Analytics::AdjustManager::APP_TOKEN_SETTING);
    options.backendGameId = Engine::Settings::Get(Kerbo::Api::KerboApi::GAME_ID_SETTING);
    StartUpScenes::Build(splashScene, options);
}

}  // namespace Plumwick::Content
