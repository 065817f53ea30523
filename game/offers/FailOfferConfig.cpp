/*
 * Parses the fail offer's remote JSON into a record and hands it out through one shared cache,
 * which is also given the code defaults. Reading and subscribing both pass the same callback,
 * which empties that cache.
 */
#include "game/offers/FailOfferConfig.h"

#include "game/common/RemoteConfig/FRCController.h"
#include "game/offers/OfferConfigCache.h"
#include "game/offers/OfferConfigJson.h"

namespace Plumwick::Offers {

namespace {

OfferConfigCache<FailOfferConfig>& Cache() {
    static OfferConfigCache<FailOfferConfig> s_cache(
        {.providerName = "FailOfferConfigProvider", .configName = "FailOfferConfig"},
        [] { return Shell::FRCController::FailOfferConfigJson().Value(); },
        &FailOfferConfigProvider::GetDefaultConfig);
    return s_cache;
}

void ClearCache() {
    Cache().Clear();
}

}  // namespace

FailOfferUIType FailOfferConfig::UIType() const {
    // The raw number is kept as read and mapped on each call; anything but Banner's value gives
    // Popup.
    return UITypeRaw == static_cast<int32_t>(FailOfferUIType::Banner) ? FailOfferUIType::Banner
                                                                      : FailOfferUIType::Popup;
}

bool FailOfferConfig::IsValid() const {
    // With bounds 50 and 100 there must be three multipliers; with no bounds, exactly one. A new
    // record fails at once, as its start level is 0.
    return StartLevel >= 1 && EndLevel >= StartLevel && CoinThreshold >= 0 && DefaultTimeSeconds > 0 &&
           !Multipliers.empty() && Multipliers.size() == Durations.size() + 1;
}

std::optional<FailOfferConfig> FailOfferConfig::FromJson(const std::string& text) {
    OfferConfigJson json(text);
    if (!json.IsObject()) {
        return std::nullopt;
    }
    FailOfferConfig config;
    json.Read("enabled", config.Enabled);
    json.Read("startLevel", config.StartLevel);
    json.Read("endLevel", config.EndLevel);
    json.Read("coinThreshold", config.CoinThreshold);
    json.Read("defaultTimeSeconds", config.DefaultTimeSeconds);
    json.Read("durations", config.Durations);
    json.Read("multipliers", config.Multipliers);
    json.Read("uiType", config.UITypeRaw);
    // Asked once after all reads, so a single number that does not fit rejects the whole record
    // instead of leaving a mix. Ranges are not checked here but in IsValid.
    if (!json.Fits()) {
        return std::nullopt;
    }
    return config;
}

FailOfferConfig FailOfferConfigProvider::GetConfig() {
    return Cache().Get(&ClearCache);
}

FailOfferConfig FailOfferConfigProvider::GetDefaultConfig() {
    FailOfferConfig config;
    config.Enabled = true;
    config.StartLevel = 1;
    config.EndLevel = 300;
    config.CoinThreshold = 2500;
    config.UITypeRaw = 0;
    config.DefaultTimeSeconds = 60;
    config.Durations = {50, 100};
    config.Multipliers = {1.5f, 1.25f, 1.1f};
    return config;
}

void FailOfferConfigProvider::EnsureSubscribed() {
    Cache().EnsureSubscribed(&ClearCache);
}

void FailOfferConfigProvider::ResetForTests() {
    Cache().ResetForTests();
}

}  // namespace Plumwick::Offers
