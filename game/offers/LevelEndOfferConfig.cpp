/*
 * Supplies the level-end offer's configuration from one cache, which is given a getter for the
 * remote text and a maker of defaults. FromJson settles the text's shape and whether its numbers
 * fit, while IsValid states the ranges.
 */
#include "game/offers/LevelEndOfferConfig.h"

#include <limits>

#include "game/common/RemoteConfig/FRCController.h"
#include "game/offers/OfferConfigCache.h"
#include "game/offers/OfferConfigJson.h"

namespace Plumwick::Offers {

namespace {

OfferConfigCache<LevelEndOfferConfig>& Cache() {
    static OfferConfigCache<LevelEndOfferConfig> s_cache(
        {.providerName = "LevelEndOfferConfigProvider", .configName = "LevelEndOfferConfig"},
        [] { return Shell::FRCController::LevelEndOfferConfigJson().Value(); },
        &LevelEndOfferConfigProvider::GetDefaultConfig);
    return s_cache;
}

void ClearCache() {
    Cache().Clear();
}

}  // namespace

// 0 gives BottomLayout, 1 and a stray 7 both give CenterPopup. A text without uiType leaves 0,
// hence BottomLayout.
LevelEndOfferUIType LevelEndOfferConfig::UIType() const {
    return UITypeRaw == static_cast<int32_t>(LevelEndOfferUIType::BottomLayout)
               ? LevelEndOfferUIType::BottomLayout
               : LevelEndOfferUIType::CenterPopup;
}

// Interval is tested before the subtraction, which a negative one would overflow. Subtracting also
// avoids overflow in the check itself: an interval of 3 allows a last level up to 2147483644.
bool LevelEndOfferConfig::IsValid() const {
    return StartLevel >= 1 && EndLevel >= StartLevel && CoinThreshold >= 0 && Interval > 0 &&
           EndLevel <= std::numeric_limits<int32_t>::max() - Interval;
}

std::optional<LevelEndOfferConfig> LevelEndOfferConfig::FromJson(const std::string& text) {
    OfferConfigJson json(text);
    if (!json.IsObject()) {
        return std::nullopt;
    }
    LevelEndOfferConfig config;
    json.Read("enabled", config.Enabled);
    json.Read("startLevel", config.StartLevel);
    json.Read("endLevel", config.EndLevel);
    json.Read("coinThreshold", config.CoinThreshold);
    json.Read("uiType", config.UITypeRaw);
    json.Read("interval", config.Interval);
    if (!json.Fits()) {
        return std::nullopt;
    }
    // An empty object gets this far and yields the all-zero record, disabled and failing IsValid.
    return config;
}

LevelEndOfferConfig LevelEndOfferConfigProvider::GetConfig() {
    return Cache().Get(&ClearCache);
}

// Sets each member, since a new record's zeros would not pass IsValid.
LevelEndOfferConfig LevelEndOfferConfigProvider::GetDefaultConfig() {
    LevelEndOfferConfig config;
    config.Enabled = true;
    config.StartLevel = 1;
    config.EndLevel = 300;
    config.CoinThreshold = 2000;
    config.UITypeRaw = static_cast<int32_t>(LevelEndOfferUIType::BottomLayout);
    config.Interval = 3;
    return config;
}

void LevelEndOfferConfigProvider::ResetForTests() {
    Cache().ResetForTests();
}

}  // namespace Plumwick::Offers
