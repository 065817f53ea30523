#pragma once

#include <map>
#include <string>

#include "game/ads/AdMobSdk.h"
#include "game/ads/AdStandIn.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Ads {

// The fallback network SDK on this machine, as the service "fallback-ads": loads answer as each
// unit's script says, a shown advertisement is the full-screen placeholder, and callbacks come on a
// worker of the job pool as the real SDK's may. Told to fail, every load fails; told to throw, loads
// raise. Records name no ad unit id. Calls on the main thread; callbacks on the answer thread.
class LocalAdMobSdk final : public IAdMobSdk {
public:
    static constexpr const char* SERVICE_NAME = "fallback-ads";

    static LocalAdMobSdk& Instance();

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const AdMobRequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onInitialized) override;
    std::shared_ptr<IAdMobBannerView> CreateBannerView(const std::string& adUnitId,
                                                       BannerPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, AdLoaded loaded) override;
    void LoadRewardedAd(const std::string& adUnitId, AdLoaded loaded) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdLoaded loaded) override;

    Analytics::ServiceStandIn& StandIn() { return _standIn; }
    AdScriptBook& Scripts() { return _scripts; }
    // Loads asked for and advertisements shown, per unit (tests read them).
    int LoadRequests(const std::string& adUnitId) const;
    int Shows(const std::string& adUnitId) const;
    // Tests only: nothing loaded or scripted; answers on the main thread at once.
    void ResetForTests();

private:
    class FullScreenAd;
    class BannerView;
    friend class FullScreenAd;
    friend class BannerView;
    enum class Format { Interstitial, Rewarded, AppOpen };

    LocalAdMobSdk();
    friend class Plumwick::OutsideServices;
    void Load(const std::string& adUnitId, Format format, AdLoaded loaded);

    Analytics::ServiceStandIn _standIn{SERVICE_NAME};
    AdScriptBook _scripts;
    std::map<std::string, int> _loadRequests;
    std::map<std::string, int> _shows;
};

}  // namespace Plumwick::Ads
