#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class CultureInfo;
class Decimal;
class UIText;
}  // namespace Engine

namespace Plumwick::ShopTexts {

// A product's coins after the coin table, the catalogue's own amount when the table has none.
int CoinAmount(const std::string& productId, int fallback);
// The culture of the shop's number texts: the selected language's, else the device's.
std::shared_ptr<const Engine::CultureInfo> Culture();
// Null, empty or the localization's missing-text line.
bool IsMissing(std::string_view text);
// A price as "0.00" in the shop's culture: two decimals, no grouping, no currency.
std::string Price(const Engine::Decimal& price);
// How many base packs a bundle's coins stand for: the ceiling of the ratio, at least 1.
int PackCount(int bundleCoins, int baseCoins);
// Rounded to a whole number, halves away from zero.
int64_t RoundToInteger(const Engine::Decimal& value);
// Shows or hides a label's object (none: nothing).
void Show(Engine::UIText* label, bool shown);
// Writes the line with the font and right-to-left shaping of the selected language, and shows it.
void ShowLine(Engine::UIText& label, const std::string& line);

}  // namespace Plumwick::ShopTexts
