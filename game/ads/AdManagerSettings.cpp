/*
 * Builds the ad settings from the engine's settings store and answers the questions that combine
 * several fields. FromSettings first registers a default for each id, then reads the ids into the
 * fields; fields without a setting keep the header's values. Current does this on first use and
 * keeps the result in one shared slot, which SetCurrent replaces and ResetForTests empties. The
 * slot has no lock, so its users must stay on one thread.
 */
#include "game/ads/AdManagerSettings.h"

#include <utility>

#include "engine/settings/Settings.h"
#include "game/ads/AdText.h"

namespace Plumwick::Ads {
namespace {

// The game's own ids for the local stand-ins; a real build sets the publisher's through the settings.
struct IdDefault {
    const char* setting;
    const char* value;
};
// A new id needs a row here and a matching read in FromSettings; a row alone is registered but
// reaches no field.
constexpr IdDefault ID_DEFAULTS[] = {
    {AdManagerSettings::MAX_BANNER_SETTING, "plumwick-max-banner"},
    {AdManagerSettings::MAX_INTERSTITIAL_SETTING, "plumwick-max-interstitial"},
    {AdManagerSettings::MAX_REWARDED_SETTING, "plumwick-max-rewarded"},
    {AdManagerSettings::MAX_INTERSTITIAL_B_SETTING, "plumwick-max-interstitial-b"},
    {AdManagerSettings::MAX_REWARDED_B_SETTING, "plumwick-max-rewarded-b"},
    {AdManagerSettings::MAX_INTERSTITIAL_HIGH_SETTING, ""},
    {AdManagerSettings::MAX_INTERSTITIAL_MEDIUM_SETTING, ""},
    {AdManagerSettings::MAX_INTERSTITIAL_MAIN_SETTING, ""},
    {AdManagerSettings::NEFTA_APP_ID_SETTING, "plumwick-nefta"},
    {AdManagerSettings::ADMOB_BANNER_SETTING, AdManagerSettings::AdMobBannerAdTestID},
    {AdManagerSettings::ADMOB_INTERSTITIAL_SETTING, AdManagerSettings::AdMobInterstitialAdTestID},
    {AdManagerSettings::ADMOB_REWARDED_SETTING, AdManagerSettings::AdMobRewardedAdTestID},
    {AdManagerSettings::ADMOB_APP_OPEN_SETTING, AdManagerSettings::AdMobAppOpenAdTestID},
};

// Pieces of a comma list, each trimmed; empty pieces stay, so the rewarded list's check sees them.
std::vector<std::string> CommaList(std::string_view list) {
    std::vector<std::string> pieces;
    // A blank list gives no pieces at all, while a blank piece beside a comma is kept: "a, ,b"
    // gives "a", "" and "b", and "a," gives "a" and "".
    if (TrimWhiteSpace(list).empty()) {
        return pieces;
    }
    while (true) {
        const size_t comma = list.find(',');
        // Without a comma, `comma` is npos and substr takes the whole rest, which becomes the last
        // piece. Pieces are copied into strings because `list` is just a view of the caller's
        // text.
        pieces.emplace_back(TrimWhiteSpace(list.substr(0, comma)));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        list.remove_prefix(comma + 1);
    }
}

std::shared_ptr<const AdManagerSettings>& CurrentSlot() {
    static std::shared_ptr<const AdManagerSettings> current;
    return current;
}

}  // namespace

// FromSettings does not set the switch, so an asset built there keeps the header's false and the
// ids alone cannot turn this on.
bool AdManagerSettings::IsNeftaActive() const {
    return _isNeftaActive4Android && !_neftaAndroidAppId.empty() &&
           !_maxAndroidInterstitialAdUnitIdB.empty() && !_maxAndroidRewardedAdUnitIdB.empty();
}

std::string AdManagerSettings::NeftaAppId() const {
    return std::string(TrimWhiteSpace(_neftaAndroidAppId));
}

std::string AdManagerSettings::MaxInterstitialAdUnitIdB() const {
    return std::string(TrimWhiteSpace(_maxAndroidInterstitialAdUnitIdB));
}

std::string AdManagerSettings::MaxRewardedAdUnitIdB() const {
    return std::string(TrimWhiteSpace(_maxAndroidRewardedAdUnitIdB));
}

bool AdManagerSettings::IsWaterfall3Active() const {
    return _isWaterfall3Active && !_maxIosInterstitialAdHighUnitId.empty() &&
           !_maxIosInterstitialAdMediumUnitId.empty() && !_maxIosInterstitialAdMainUnitId.empty();
}

std::string AdManagerSettings::AdMobBannerAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobBannerAdTestID : _adMobAndroidBannerAdUnitId;
}

std::string AdManagerSettings::AdMobInterstitialAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobInterstitialAdTestID : _adMobAndroidInterstitialAdUnitId;
}

std::string AdManagerSettings::AdMobAppOpenAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobAppOpenAdTestID : _adMobAndroidAppOpenAdUnitId;
}

std::vector<std::string> AdManagerSettings::AdMobRewardedAdUnitIds() const {
    if (_isAdMobTestModeActive) {
        return {AdMobRewardedAdTestID};
    }
    // A copy as configured, with empty and repeated ids still in it;
    // AdMobManager::RewardedAdUnitIds drops those.
    return _adMobAndroidRewardedAdUnitIds;
}

void AdManagerSettings::RegisterSettings() {
    for (const IdDefault& id : ID_DEFAULTS) {
        Engine::Settings::Register(id.setting, id.value);
    }
}

AdManagerSettings AdManagerSettings::FromSettings() {
    // The reads below ask for registered names, so this comes first. The same names are registered
    // again when the asset is rebuilt.
    RegisterSettings();
    const auto get = [](const char* name) { return Engine::Settings::Get(name); };
    AdManagerSettings settings;
    settings._maxAndroidBannerAdUnitId = get(MAX_BANNER_SETTING);
    settings._maxAndroidInterstitialAdUnitId = get(MAX_INTERSTITIAL_SETTING);
    settings._maxAndroidRewardedAdUnitId = get(MAX_REWARDED_SETTING);
    settings._maxAndroidInterstitialAdUnitIdB = get(MAX_INTERSTITIAL_B_SETTING);
    settings._maxAndroidRewardedAdUnitIdB = get(MAX_REWARDED_B_SETTING);
    settings._maxIosInterstitialAdHighUnitId = get(MAX_INTERSTITIAL_HIGH_SETTING);
    settings._maxIosInterstitialAdMediumUnitId = get(MAX_INTERSTITIAL_MEDIUM_SETTING);
    settings._maxIosInterstitialAdMainUnitId = get(MAX_INTERSTITIAL_MAIN_SETTING);
    settings._neftaAndroidAppId = get(NEFTA_APP_ID_SETTING);
    settings._adMobAndroidBannerAdUnitId = get(ADMOB_BANNER_SETTING);
    settings._adMobAndroidInterstitialAdUnitId = get(ADMOB_INTERSTITIAL_SETTING);
    settings._adMobAndroidRewardedAdUnitIds = CommaList(get(ADMOB_REWARDED_SETTING));
    settings._adMobAndroidAppOpenAdUnitId = get(ADMOB_APP_OPEN_SETTING);
    return settings;
}

const AdManagerSettings& AdManagerSettings::Current() {
    std::shared_ptr<const AdManagerSettings>& current = CurrentSlot();
    // The slot is empty on first use, after ResetForTests and after SetCurrent with null; in each
    // case the asset is built from the settings.
    if (!current) {
        current = std::make_shared<const AdManagerSettings>(FromSettings());
    }
    // The reference is good while the slot or another owner holds this asset. SetCurrent and
    // ResetForTests can end that, so read what is needed and do not keep it.
    return *current;
}

void AdManagerSettings::SetCurrent(std::shared_ptr<const AdManagerSettings> settings) {
    CurrentSlot() = std::move(settings);
}

void AdManagerSettings::ResetForTests() {
    CurrentSlot().reset();
}

}  // namespace Plumwick::Ads
