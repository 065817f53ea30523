/*
 * Gives the shop's texts their coin amounts, their number culture and a test for missing
 * translations.
 */
#include "game/economy/ShopTexts.h"

#include "engine/content/CultureInfo.h"
#include "game/shell/Managers/LocalizationHelper.h"
#include "game/shell/RemoteConfig/FRCController.h"

namespace Plumwick::ShopTexts {

int CoinAmount(const std::string& productId, int fallback) {
    return Shell::FRCController::GetIapCoinAmount(productId, fallback);
}

std::shared_ptr<const Engine::CultureInfo> Culture() {
    std::shared_ptr<const Engine::CultureInfo> culture = LocalizationHelper::CurrentCulture();
    return culture != nullptr ? culture : Engine::CultureInfo::DeviceCulture();
}

// The marker is searched for anywhere in the text, so a line with other words around it counts as
// missing too.
bool IsMissing(std::string_view text) {
    return text.empty() || text.find("No translation found") != std::string_view::npos;
}

}  // namespace Plumwick::ShopTexts
