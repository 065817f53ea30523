#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

// The fallback network SDK's paid value: micro-units of the currency.
struct AdMobAdValue final {
    int64_t Value = 0;
    std::string CurrencyCode;
};

struct AdMobAdError final {
    int Code = 0;
    std::string Message;
};

struct AdMobReward final {
    double Amount = 0.0;
    std::string Type;
};

enum class TagForChildDirectedTreatment { Unspecified, False, True };

struct AdMobRequestConfiguration final {
    TagForChildDirectedTreatment ChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
};

// The callbacks of a loaded interstitial, rewarded or app-open advertisement. Any thread.
struct AdMobFullScreenHandlers final {
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdMobAdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdMobAdValue&)> OnAdPaid;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdImpressionRecorded;
};

// A loaded interstitial, rewarded or app-open advertisement. Setting empty handlers unsubscribes them.
class IAdMobFullScreenAd {
public:
    virtual ~IAdMobFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // A rewarded advertisement calls `rewardHandler` when it pays out; an interstitial never does.
    virtual void Show(std::function<void(const AdMobReward&)> rewardHandler = {}) = 0;
    virtual void SetHandlers(AdMobFullScreenHandlers handlers) = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

struct AdMobBannerHandlers final {
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdMobAdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdMobAdValue&)> OnAdPaid;
};

// A banner view of the current orientation's anchored adaptive size at full width.
class IAdMobBannerView {
public:
    virtual ~IAdMobBannerView() = default;
    virtual void SetHandlers(AdMobBannerHandlers handlers) = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

// What the fallback network adapter calls of the fallback network SDK. Its completions and callbacks
// may come on any thread.
class IAdMobSdk {
public:
    using AdLoaded =
        std::function<void(std::shared_ptr<IAdMobFullScreenAd> ad, std::optional<AdMobAdError> error)>;

    virtual ~IAdMobSdk() = default;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdMobRequestConfiguration& configuration) = 0;
    // `onInitialized` runs once, when the SDK has started.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<IAdMobBannerView> CreateBannerView(const std::string& adUnitId,
                                                               BannerPosition position) = 0;
    // `loaded` runs once, with an advertisement or an error.
    virtual void LoadInterstitialAd(const std::string& adUnitId, AdLoaded loaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, AdLoaded loaded) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, AdLoaded loaded) = 0;
};

// The fallback network SDK in use: this machine's stand-in.
IAdMobSdk& AdMobSdk();

}  // namespace Plumwick::Ads
