#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

// The mediation SDK's record of a loaded or shown advertisement.
struct MaxAdInfo final {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0.0;
};

struct MaxErrorInfo final {
    int Code = 0;
    std::string Message;
};

struct MaxReward final {
    std::string Label;
    int Amount = 0;
};

// The callbacks of one ad format; each carries the ad unit id. A format raises only those the
// mediation SDK has for it.
struct MaxFormatEvents final {
    Engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    Engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    Engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    Engine::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    Engine::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    Engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    Engine::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
    Engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

// What the advertisement layer calls of the mediation SDK. Its callbacks come on the main thread.
// For every shown interstitial exactly one of hidden or display failed follows; a shown rewarded
// advertisement reports its reward at most once (possibly before hidden), then hidden, or display
// failed. Main thread.
class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    Engine::Event<> OnSdkInitializedEvent;
    MaxFormatEvents Banner;
    MaxFormatEvents Interstitial;
    MaxFormatEvents Rewarded;

    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    // Starts in the background, then raises OnSdkInitializedEvent once.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const Engine::Color& color) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

// The mediation SDK in use: this machine's stand-in.
IMaxSdk& MaxSdk();

}  // namespace Plumwick::Ads
