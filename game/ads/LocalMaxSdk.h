#pragma once

#include <map>
#include <string>

#include "game/ads/AdStandIn.h"
#include "game/ads/MaxSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Ads {

// The mediation SDK on this machine, as the service "mediation-sdk": loads answer as each unit's
// script says, a shown advertisement is the full-screen placeholder. Told to fail, every load fails;
// told to throw, loads and shows raise. Records name no ad unit id. Main thread.
class LocalMaxSdk final : public IMaxSdk {
public:
    static constexpr const char* SERVICE_NAME = "mediation-sdk";
    static constexpr const char* NETWORK_NAME = "Local";

    // What the stand-in knows of one ad unit (tests read it).
    struct Unit final {
        bool created = false;  // banners only
        bool loading = false;
        bool ready = false;
        double revenue = 0.0;
        int loadRequests = 0;
        int shows = 0;
        std::map<std::string, std::string> extraParameters;
    };

    static LocalMaxSdk& Instance();

    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) override;
    void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const Engine::Color& color) override;
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;

    Analytics::ServiceStandIn& StandIn() { return _standIn; }
    AdScriptBook& Scripts() { return _scripts; }
    Unit UnitState(const std::string& adUnitId) const;
    std::string ExtraParameter(const std::string& key) const;
    bool IsInitialized() const { return _initialized; }
    // Tests only: nothing started, loaded or scripted, the stand-in's controls reset.
    void ResetForTests();

private:
    enum class Format { Banner, Interstitial, Rewarded };

    LocalMaxSdk() = default;
    friend class Plumwick::OutsideServices;
    MaxFormatEvents& EventsOf(Format format);
    void Load(Format format, const std::string& adUnitId);
    void Show(Format format, const std::string& adUnitId);
    // Answers through the stand-in, always ending on the main thread as the SDK promises.
    void AnswerOnMain(std::function<void()> answer);
    void ThrowIfToldToThrow(const char* call) const;
    MaxAdInfo InfoFor(Format format, const std::string& adUnitId) const;

    Analytics::ServiceStandIn _standIn{SERVICE_NAME};
    AdScriptBook _scripts;
    std::map<std::string, Unit> _units;
    std::map<std::string, std::string> _extraParameters;
    bool _initialized = false;
    // Raised on each reset, so answers of an earlier test are dropped.
    unsigned _generation = 0;
};

}  // namespace Plumwick::Ads
