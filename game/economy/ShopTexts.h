#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class CultureInfo;
}

namespace Plumwick::ShopTexts {

// A product's coins after the coin table, the catalogue's own amount when the table has none.
int CoinAmount(const std::string& productId, int fallback);
// The culture of the shop's number texts: the selected language's, else the device's.
std::shared_ptr<const Engine::CultureInfo> Culture();
// Null, empty or the localization's missing-text line.
bool IsMissing(std::string_view text);

}  // namespace Plumwick::ShopTexts
