/*
 * Prepares what the start-up scenes depend on and then builds them. Settings are registered first
 * because the option values are read back from them, and the templates are registered before the
 * build, as the shop and offer panels require.
 */
#include "content/scenes/StartUp.h"

#include "backend/api/KerboApi.h"
#include "content/dailygift/DailyGiftScreens.h"
#include "content/economy/IapCatalog.h"
#include "content/economy/ShopPanel.h"
#include "content/notifications/NotificationTexts.h"
#include "content/offers/OfferPopups.h"
#include "content/settings/ServiceSettings.h"
#include "engine/content/CultureInfo.h"
#include "engine/settings/Settings.h"
#include "game/analytics/AdjustManager.h"
#include "game/shell/StartUp/StartUpScenes.h"

namespace Plumwick::Content {

void BuildStartUp(Engine::Scene& splashScene) {
    ServiceSettings::Register();
    ShopPanel::Register();
    DailyGiftScreens::Register();
    OfferPopups::Register();
    StartUpScenes::Options options;
    options.attributionAppToken = Engine::Settings::Get(Analytics::AdjustManager::APP_TOKEN_SETTING);
    options.backendGameId = Engine::Settings::Get(Kerbo::Api::KerboApi::GAME_ID_SETTING);
    options.androidCatalogItems = IapCatalog::AndroidCatalog();
    // Passes the function itself, so the texts are applied when the start-up calls it with a
    // manager.
    options.notificationTexts = NotificationTexts::Apply;
    const std::shared_ptr<const Engine::CultureInfo> device = Engine::CultureInfo::DeviceCulture();
    // Without a device culture an empty name goes to StorefrontFor, which then makes the choice.
    // The storefront is set before the scenes are built.
    Kerbo::Purchase::Core::LocalStore::Instance().SetStorefront(
        IapCatalog::StorefrontFor(device != nullptr ? device->Name() : std::string()));
    StartUpScenes::Build(splashScene, options);
}

}  // namespace Plumwick::Content
