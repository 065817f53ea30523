/*
 * Supplies the milestone offer's configuration from one cache, which is given a getter for the
 * remote text and a maker of defaults. FromJson builds a record from text, and IsValid states
 * which values are usable.
 */
#include "game/offers/MilestoneOfferConfig.h"

#include "game/common/RemoteConfig/FRCController.h"
#include "game/offers/OfferConfigCache.h"
#include "game/offers/OfferConfigJson.h"

namespace Plumwick::Offers {

namespace {

// The cache is a function static, so it is built on first use and does not depend on the order of
// static initialization.
OfferConfigCache<MilestoneOfferConfig>& Cache() {
    static OfferConfigCache<MilestoneOfferConfig> s_cache(
        {.providerName = "MilestoneOfferConfigProvider", .configName = "MilestoneOfferConfig"},
        [] { return Shell::FRCController::MilestoneOfferConfigJson().Value(); },
        &MilestoneOfferConfigProvider::GetDefaultConfig);
    return s_cache;
}

void ClearCache() {
    Cache().Clear();
}

}  // namespace

// Only BottomLayout's own number selects it; undefined numbers fall to CenterPopup.
MilestoneOfferUIType MilestoneOfferConfig::UIType() const {
    return UITypeRaw == static_cast<int32_t>(MilestoneOfferUIType::BottomLayout)
               ? MilestoneOfferUIType::BottomLayout
               : MilestoneOfferUIType::CenterPopup;
}

// A threshold of 0 passes but a visible time of 0 hours does not, unlike the flash pack's window
// length.
bool MilestoneOfferConfig::IsValid() const {
    return Interval >= 1 && CoinThreshold >= 0 && VisibleDurationHours > 0;
}

std::optional<MilestoneOfferConfig> MilestoneOfferConfig::FromJson(const std::string& text) {
    OfferConfigJson json(text);
    if (!json.IsObject()) {
        return std::nullopt;
    }
    MilestoneOfferConfig config;
    json.Read("enabled", config.Enabled);
    json.Read("interval", config.Interval);
    json.Read("coinThreshold", config.CoinThreshold);
    json.Read("uiType", config.UITypeRaw);
    json.Read("visibleDurationHours", config.VisibleDurationHours);
    // Covers the numbers read above, but not their ranges: an interval of 0 is returned in the
    // record and fails only IsValid.
    if (!json.Fits()) {
        return std::nullopt;
    }
    return config;
}

MilestoneOfferConfig MilestoneOfferConfigProvider::GetConfig() {
    return Cache().Get(&ClearCache);
}

// Sets each member that FromJson reads, so the defaults do not rest on a new record's initial
// values, and they satisfy IsValid.
MilestoneOfferConfig MilestoneOfferConfigProvider::GetDefaultConfig() {
    MilestoneOfferConfig config;
    config.Enabled = true;
    config.Interval = 25;
    config.CoinThreshold = 100000000;
    config.UITypeRaw = static_cast<int32_t>(MilestoneOfferUIType::CenterPopup);
    config.VisibleDurationHours = 2;
    return config;
}

void MilestoneOfferConfigProvider::ResetForTests() {
    Cache().ResetForTests();
}

}  // namespace Plumwick::Offers
