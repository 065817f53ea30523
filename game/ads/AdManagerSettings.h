#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Plumwick::Ads {

// The designer-set ad unit ids and network switches. Every property reads the Android field or a
// shared one (the phone build this game is written for); the iOS fields are kept and not read. An
// empty text or list is a field without a value. The adapters read the asset in force at each use.
class AdManagerSettings final {
public:
    bool _isUseMaxAndroid = true;
    bool _isUseAdMobAndroid = true;
    bool _isUseMaxiOS = true;
    bool _isUseAdMobiOS = true;
    std::string _maxAndroidBannerAdUnitId;
    std::string _maxAndroidInterstitialAdUnitId;
    std::string _maxAndroidRewardedAdUnitId;
    std::string _maxIosBannerAdUnitId;
    std::string _maxIosInterstitialAdUnitId;
    std::string _maxIosRewardedAdUnitId;
    bool _isWaterfall3Active = true;
    std::string _maxIosInterstitialAdHighUnitId;
    std::string _maxIosInterstitialAdMediumUnitId;
    std::string _maxIosInterstitialAdMainUnitId;
    bool _isNeftaActive4Android = false;
    std::string _neftaAndroidAppId;
    std::string _maxAndroidInterstitialAdUnitIdB;
    std::string _maxAndroidRewardedAdUnitIdB;
    bool _isNeftaActive4Ios = false;
    std::string _neftaIosAppId;
    std::string _maxIosInterstitialAdUnitIdB;
    std::string _maxIosRewardedAdUnitIdB;
    bool _isAdMobTestModeActive = false;
    std::string _adMobAndroidBannerAdUnitId;
    std::string _adMobAndroidInterstitialAdUnitId;
    std::vector<std::string> _adMobAndroidRewardedAdUnitIds;
    std::string _adMobAndroidAppOpenAdUnitId;
    std::string _adMobIosBannerAdUnitId;
    std::string _adMobIosInterstitialAdUnitId;
    std::vector<std::string> _adMobIosRewardedAdUnitIds;
    std::string _adMobIosAppOpenAdUnitId;
    bool _isAmazonTestModeActive = false;
    std::string _amazonAndroidAppId;
    std::string _amazonAndroidBannerSlotId;
    std::string _amazonAndroidVideoInterstitialSlotId;
    std::string _amazonAndroidRewardedVideoSlotId;
    std::string _amazonIosAppId;
    std::string _amazonIosBannerSlotId;
    std::string _amazonIosVideoInterstitialSlotId;
    std::string _amazonIosRewardedVideoSlotId;

    // Google's published sample units.
    static constexpr const char* AdMobBannerAdTestID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* AdMobInterstitialAdTestID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* AdMobRewardedAdTestID = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* AdMobAppOpenAdTestID = "ca-app-pub-3940256099942544/9257395921";

    // The ad unit id settings (PLUMWICK_<NAME>); the rewarded units are one comma list.
    static constexpr const char* MAX_BANNER_SETTING = "MAX_BANNER_AD_UNIT_ID";
    static constexpr const char* MAX_INTERSTITIAL_SETTING = "MAX_INTERSTITIAL_AD_UNIT_ID";
    static constexpr const char* MAX_REWARDED_SETTING = "MAX_REWARDED_AD_UNIT_ID";
    static constexpr const char* MAX_INTERSTITIAL_B_SETTING = "MAX_INTERSTITIAL_AD_UNIT_ID_B";
    static constexpr const char* MAX_REWARDED_B_SETTING = "MAX_REWARDED_AD_UNIT_ID_B";
    static constexpr const char* MAX_INTERSTITIAL_HIGH_SETTING = "MAX_INTERSTITIAL_AD_HIGH_UNIT_ID";
    static constexpr const char* MAX_INTERSTITIAL_MEDIUM_SETTING = "MAX_INTERSTITIAL_AD_MEDIUM_UNIT_ID";
    static constexpr const char* MAX_INTERSTITIAL_MAIN_SETTING = "MAX_INTERSTITIAL_AD_MAIN_UNIT_ID";
    static constexpr const char* NEFTA_APP_ID_SETTING = "NEFTA_APP_ID";
    static constexpr const char* ADMOB_BANNER_SETTING = "ADMOB_BANNER_AD_UNIT_ID";
    static constexpr const char* ADMOB_INTERSTITIAL_SETTING = "ADMOB_INTERSTITIAL_AD_UNIT_ID";
    static constexpr const char* ADMOB_REWARDED_SETTING = "ADMOB_REWARDED_AD_UNIT_IDS";
    static constexpr const char* ADMOB_APP_OPEN_SETTING = "ADMOB_APP_OPEN_AD_UNIT_ID";

    bool IsUseMax() const { return _isUseMaxAndroid; }
    bool IsUseAdMob() const { return _isUseAdMobAndroid; }
    bool IsAmazonTestModeActive() const { return _isAmazonTestModeActive; }
    const std::string& MaxBannerAdUnitId() const { return _maxAndroidBannerAdUnitId; }
    const std::string& MaxInterstitialAdUnitId() const { return _maxAndroidInterstitialAdUnitId; }
    const std::string& MaxRewardedAdUnitId() const { return _maxAndroidRewardedAdUnitId; }
    // The switch, and an app id and both second units present (as stored, untrimmed).
    bool IsNeftaActive() const;
    // Trimmed of white space.
    std::string NeftaAppId() const;
    std::string MaxInterstitialAdUnitIdB() const;
    std::string MaxRewardedAdUnitIdB() const;
    // The switch, and all three waterfall units present.
    bool IsWaterfall3Active() const;
    const std::string& MaxInterstitialAdHighUnitId() const { return _maxIosInterstitialAdHighUnitId; }
    const std::string& MaxInterstitialAdMediumUnitId() const { return _maxIosInterstitialAdMediumUnitId; }
    const std::string& MaxInterstitialAdMainUnitId() const { return _maxIosInterstitialAdMainUnitId; }
    // In test mode the sample units, else the fields.
    std::string AdMobBannerAdUnitId() const;
    std::string AdMobInterstitialAdUnitId() const;
    std::string AdMobAppOpenAdUnitId() const;
    // In test mode a fresh one-element list of the rewarded sample unit.
    std::vector<std::string> AdMobRewardedAdUnitIds() const;
    const std::string& AmazonAppId() const { return _amazonAndroidAppId; }
    const std::string& AmazonBannerSlotId() const { return _amazonAndroidBannerSlotId; }
    const std::string& AmazonVideoInterstitialSlotId() const { return _amazonAndroidVideoInterstitialSlotId; }
    const std::string& AmazonRewardedVideoSlotId() const { return _amazonAndroidRewardedVideoSlotId; }

    static void RegisterSettings();
    // The game's asset: the construction switches and the ad unit ids of the settings.
    static AdManagerSettings FromSettings();

    // The asset in force; the game's asset until one is set. Main thread.
    static const AdManagerSettings& Current();
    static void SetCurrent(std::shared_ptr<const AdManagerSettings> settings);
    // Tests only: back to the game's asset, read again from the settings.
    static void ResetForTests();
};

}  // namespace Plumwick::Ads
