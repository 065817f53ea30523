/*
 * Builds the strings and numbers that shop labels show, and switches those labels on or off. Price
 * asks for the culture afresh on each call, so a text built before a language change keeps its old
 * format until it is built again. PackCount relies on RoundToInteger to leave decimal arithmetic.
 */
#include "game/purchase/ShopTexts.h"

#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Formatters.h"
#include "engine/math/Decimal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/FRCController.h"

namespace Plumwick::ShopTexts {

int CoinAmount(const std::string& productId, int fallback) {
    return Shell::FRCController::GetIapCoinAmount(productId, fallback);
}

std::shared_ptr<const Engine::CultureInfo> Culture() {
    std::shared_ptr<const Engine::CultureInfo> culture = LocalizationHelper::CurrentCulture();
    return culture != nullptr ? culture : Engine::CultureInfo::DeviceCulture();
}

bool IsMissing(std::string_view text) {
    return text.empty() || text.find("No translation found") != std::string_view::npos;
}

std::string Price(const Engine::Decimal& price) {
    return Engine::Formatters::FormatDecimal(price, "0.00", *Culture());
}

int PackCount(int bundleCoins, int baseCoins) {
    // A started pack counts as whole: 2500 coins over a base of 1000 give 2.5, hence 3.
    const int64_t count =
        RoundToInteger(Engine::Decimal::Ceiling(Engine::Decimal(bundleCoins) / Engine::Decimal(baseCoins)));
    return count < 2 ? 1 : static_cast<int>(count);
}

int64_t RoundToInteger(const Engine::Decimal& value) {
    // Goes through text: the part before the point is parsed, and with no point find gives npos,
    // so substr keeps the whole string.
    const std::string text = Engine::Decimal::Round(value, 0).ToString();
    return std::stoll(text.substr(0, text.find('.')));
}

void Show(Engine::UIText* label, bool shown) {
    // Touches the object just when its state differs, so repeated calls cause no extra activation.
    if (label != nullptr && label->GetSceneObject().ActiveSelf() != shown) {
        label->GetSceneObject().SetActive(shown);
    }
}

void ShowLine(Engine::UIText& label, const std::string& line) {
    KerboStudio::LocalizationExtensions::FontLocalizer::Localize(&label, line, nullptr);
    Show(&label, true);
}

}  // namespace Plumwick::ShopTexts
