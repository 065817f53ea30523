/*
 * Plays the part of the AdMob SDK locally, with a script per ad unit deciding delay, fill, revenue
 * and display failure. A full-screen load waits out the delay and then hands its callback either
 * an ad object or a no-fill error; that ad can be shown once. Calls are recorded and answers are
 * sent through the shared _standIn, which the ad and banner objects reach through Instance().
 * Handlers are looked up when an answer arrives, so they should be set before the load or show
 * whose results they are to receive.
 */
#include "game/ads/LocalAdMobSdk.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace Plumwick::Ads {
namespace {

using Analytics::AnswerThread;
using Analytics::StandInFailure;

constexpr int NO_FILL_CODE = 3;
constexpr int DISPLAY_FAILED_CODE = 1;
constexpr const char* RESPONSE_INFO = "{ \"MediationAdapterClassName\": \"local\" }";
const AdMobReward REWARD{1.0, "coins"};

// The format as records and the placeholder name it.
const char* FormatName(bool rewarded, bool appOpen) {
    // Rewarded is tested first. Callers derive both flags from a single Format, so at most one of
    // them is true.
    return rewarded ? "rewarded" : appOpen ? "appOpen" : "interstitial";
}

// Micro-units of a dollar revenue.
int64_t Micros(double dollars) {
    // The cast drops what is left below one micro-unit: 0.25 dollars become 250000, while
    // 0.0000005 become 0.
    return static_cast<int64_t>(dollars * 1'000'000.0);
}

}  // namespace

// One loaded advertisement; its handlers are read under a lock, since its callbacks come on the
// answer thread while the adapter may replace them on the main thread.
class LocalAdMobSdk::FullScreenAd final : public IAdMobFullScreenAd,
                                          public std::enable_shared_from_this<FullScreenAd> {
public:
    // The format is kept as two flags; both false means an interstitial.
    FullScreenAd(std::string adUnitId, Format format)
        : _adUnitId(std::move(adUnitId)),
          _rewarded(format == Format::Rewarded),
          _appOpen(format == Format::AppOpen) {}

    bool CanShowAd() const override {
        const std::lock_guard lock(_mutex);
        // True from loading until the first Show or Destroy, whichever comes first; nothing turns
        // it true again.
        return !_used && !_destroyed;
    }

    void Show(std::function<void(const AdMobReward&)> rewardHandler) override {
        LocalAdMobSdk& sdk = Instance();
        sdk._standIn.Record("show", {{"format", FormatName(_rewarded, _appOpen)}});
        const AdScript script = sdk._scripts.For(_adUnitId);
        bool usable = false;
        {
            // Test and mark happen under one lock, so of two calls to Show a single one finds the
            // ad usable. The block ends before Send because the answer takes the same mutex, which
            // a thread may not lock twice.
            const std::lock_guard lock(_mutex);
            usable = !_used && !_destroyed;
            // Marked even when the script makes the display fail, so a failed ad cannot be tried
            // again; a new one must be loaded.
            _used = true;
        }
        // An ad already used or destroyed gets the same failure answer as a scripted one, and the
        // reward handler is not called.
        if (!usable || script.displayFails) {
            Send([](const AdMobFullScreenHandlers& h) {
                if (h.OnAdFullScreenContentFailed) {
                    h.OnAdFullScreenContentFailed(
                        AdMobAdError{DISPLAY_FAILED_CODE, "The ad could not be shown"});
                }
            });
            return;
        }
        // Counts just the shows that reach the presentation, not refused or failed ones.
        ++sdk._shows[_adUnitId];
        // The callbacks share ownership, so the ad lives until they are released even if the
        // adapter lets go of it. This needs an ad owned by a shared_ptr, as Load creates it.
        const auto self = shared_from_this();
        ShownAdCallbacks callbacks;
        // Opened, impression and paid go out in this order within one answer. The revenue is taken
        // at the time of Show: a script with 0.25 reports 250000 micro-units of USD.
        callbacks.displayed = [self, value = AdMobAdValue{Micros(script.revenue), "USD"}] {
            self->Send([value](const AdMobFullScreenHandlers& h) {
                if (h.OnAdFullScreenContentOpened) {
                    h.OnAdFullScreenContentOpened();
                }
                if (h.OnAdImpressionRecorded) {
                    h.OnAdImpressionRecorded();
                }
                if (h.OnAdPaid) {
                    h.OnAdPaid(value);
                }
            });
        };
        // The reward goes to the handler passed to Show and not to the stored handlers, so neither
        // SetHandlers nor Destroy affects it.
        callbacks.reward = [rewardHandler = std::move(rewardHandler)] {
            if (rewardHandler) {
                Instance()._standIn.Answer([rewardHandler] { rewardHandler(REWARD); });
            }
        };
        callbacks.hidden = [self] {
            self->Send([](const AdMobFullScreenHandlers& h) {
                if (h.OnAdFullScreenContentClosed) {
                    h.OnAdFullScreenContentClosed();
                }
            });
        };
        PresentAd(_rewarded  ? "Rewarded"
                  : _appOpen ? "App open"
                             : "Interstitial",
                  script, _rewarded, std::move(callbacks));
    }

    void SetHandlers(AdMobFullScreenHandlers handlers) override {
        const std::lock_guard lock(_mutex);
        _handlers = std::move(handlers);
    }

    void Destroy() override {
        Instance()._standIn.Record("destroy", {{"format", FormatName(_rewarded, _appOpen)}});
        const std::lock_guard lock(_mutex);
        _destroyed = true;
        // Answers still under way find empty handlers and call nothing, since each handler is
        // tested before its call.
        _handlers = {};
    }

    std::string GetResponseInfo() const override { return RESPONSE_INFO; }

private:
    // Calls `call` with the handlers as they stand when the answer arrives.
    template <typename Call>
    void Send(Call call) {
        // The handlers are copied under the lock and called outside it, so a handler may itself
        // call SetHandlers, Destroy or CanShowAd without deadlock. The captured pointer keeps the
        // ad alive until then.
        Instance()._standIn.Answer([self = shared_from_this(), call] {
            AdMobFullScreenHandlers handlers;
            {
                const std::lock_guard lock(self->_mutex);
                handlers = self->_handlers;
            }
            call(handlers);
        });
    }

    const std::string _adUnitId;
    const bool _rewarded;
    const bool _appOpen;
    mutable std::mutex _mutex;
    AdMobFullScreenHandlers _handlers;
    bool _used = false;
    bool _destroyed = false;
};

// A banner view: it loads as its unit's script says and draws nothing.
class LocalAdMobSdk::BannerView final : public IAdMobBannerView,
                                        public std::enable_shared_from_this<BannerView> {
public:
    explicit BannerView(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    void SetHandlers(AdMobBannerHandlers handlers) override {
        const std::lock_guard lock(_mutex);
        _handlers = std::move(handlers);
    }

    // May be called again on the same view; each call is recorded and counted and gets its own
    // answer.
    void LoadAd() override {
        LocalAdMobSdk& sdk = Instance();
        sdk._standIn.Record("load", {{"format", "banner"}});
        ++sdk._loadRequests[_adUnitId];
        const AdScript script = sdk._scripts.For(_adUnitId);
        // The pointer keeps the view alive through the delay and the answer, even if its owner
        // drops it meanwhile.
        AfterUnscaledSeconds(script.loadDelaySeconds, [self = shared_from_this()] {
            LocalAdMobSdk& sdk = Instance();
            // Decided when the delay ends, so a failure mode set during the wait still counts.
            // TakeLoadFill stands first and therefore runs for each load, whatever the failure
            // mode. A mode of Throws does not throw for a banner; it arrives as "No fill".
            const bool filled =
                sdk._scripts.TakeLoadFill(self->_adUnitId) && sdk._standIn.Failure() == StandInFailure::None;
            sdk._standIn.Answer([self, filled] {
                AdMobBannerHandlers handlers;
                {
                    const std::lock_guard lock(self->_mutex);
                    handlers = self->_handlers;
                }
                if (filled && handlers.OnBannerAdLoaded) {
                    handlers.OnBannerAdLoaded();
                } else if (!filled && handlers.OnBannerAdLoadFailed) {
                    handlers.OnBannerAdLoadFailed(AdMobAdError{NO_FILL_CODE, "No fill"});
                }
            });
        });
    }

    void Show() override { Instance()._standIn.Record("showBanner"); }
    void Hide() override { Instance()._standIn.Record("hideBanner"); }
    void Destroy() override {
        Instance()._standIn.Record("destroyBanner");
        const std::lock_guard lock(_mutex);
        // A load still waiting runs to its end but then finds no handler to call.
        _handlers = {};
    }
    std::string GetResponseInfo() const override { return RESPONSE_INFO; }

private:
    const std::string _adUnitId;
    std::mutex _mutex;
    AdMobBannerHandlers _handlers;
};

IAdMobSdk& AdMobSdk() {
    return LocalAdMobSdk::Instance();
}

LocalAdMobSdk::LocalAdMobSdk() {
    // Answers come on a worker thread, so callers must move to the main thread themselves before
    // touching anything that belongs there.
    _standIn.SetAnswerThread(AnswerThread::Worker);
}

void LocalAdMobSdk::SetiOSAppPauseOnBackground(bool pause) {
    _standIn.Record("setiOSAppPauseOnBackground", {{"value", pause}});
}

void LocalAdMobSdk::SetRequestConfiguration(const AdMobRequestConfiguration& configuration) {
    // Unspecified and True are named; whatever is left is recorded as "False".
    const char* tag = configuration.ChildDirectedTreatment == TagForChildDirectedTreatment::Unspecified
                          ? "Unspecified"
                      : configuration.ChildDirectedTreatment == TagForChildDirectedTreatment::True ? "True"
                                                                                                   : "False";
    _standIn.Record("setRequestConfiguration", {{"tagForChildDirectedTreatment", tag}});
}

void LocalAdMobSdk::Initialize(std::function<void()> onInitialized) {
    _standIn.Record("initialize");
    _standIn.Answer([onInitialized = std::move(onInitialized)] {
        if (onInitialized) {
            onInitialized();
        }
    });
}

std::shared_ptr<IAdMobBannerView> LocalAdMobSdk::CreateBannerView(const std::string& adUnitId,
                                                                  BannerPosition position) {
    _standIn.Record("createBannerView",
                    {{"position", BannerPositionName(position)}, {"size", "anchoredAdaptiveFullWidth"}});
    // The position goes into the record alone; the view itself keeps just its ad unit.
    return std::make_shared<BannerView>(adUnitId);
}

void LocalAdMobSdk::LoadInterstitialAd(const std::string& adUnitId, AdLoaded loaded) {
    Load(adUnitId, Format::Interstitial, std::move(loaded));
}

void LocalAdMobSdk::LoadRewardedAd(const std::string& adUnitId, AdLoaded loaded) {
    Load(adUnitId, Format::Rewarded, std::move(loaded));
}

void LocalAdMobSdk::LoadAppOpenAd(const std::string& adUnitId, AdLoaded loaded) {
    Load(adUnitId, Format::AppOpen, std::move(loaded));
}

// Shared by the three full-screen formats. Unless it throws, the outcome comes later through
// `loaded`, with either an ad and no error or a null ad and an error.
void LocalAdMobSdk::Load(const std::string& adUnitId, Format format, AdLoaded loaded) {
    _standIn.Record("load", {{"format", FormatName(format == Format::Rewarded, format == Format::AppOpen)}});
    // Thrown to the caller after the call is recorded but before it is counted: LoadRequests stays
    // as it was and `loaded` is not called.
    if (_standIn.Failure() == StandInFailure::Throws) {
        throw std::runtime_error("the fallback ad network was told to fail its load");
    }
    ++_loadRequests[adUnitId];
    const AdScript script = _scripts.For(adUnitId);
    AfterUnscaledSeconds(script.loadDelaySeconds, [this, adUnitId, format, loaded = std::move(loaded)] {
        // Both conditions are read after the delay, not at the time of the request, and the ad
        // object is not created until they hold.
        const bool filled = _scripts.TakeLoadFill(adUnitId) && _standIn.Failure() == StandInFailure::None;
        std::shared_ptr<IAdMobFullScreenAd> ad;
        if (filled) {
            ad = std::make_shared<FullScreenAd>(adUnitId, format);
        }
        _standIn.Answer([loaded, ad] {
            if (ad) {
                loaded(ad, std::nullopt);
            } else {
                loaded(nullptr, AdMobAdError{NO_FILL_CODE, "No fill"});
            }
        });
    });
}

int LocalAdMobSdk::LoadRequests(const std::string& adUnitId) const {
    // find is used because operator[] would add an entry and is not available in a const method; a
    // unit never asked for gives 0.
    const auto found = _loadRequests.find(adUnitId);
    return found != _loadRequests.end() ? found->second : 0;
}

int LocalAdMobSdk::Shows(const std::string& adUnitId) const {
    const auto found = _shows.find(adUnitId);
    return found != _shows.end() ? found->second : 0;
}

void LocalAdMobSdk::ResetForTests() {
    _standIn.ResetForTests();
    _scripts.Reset();
    // With both maps empty, LoadRequests and Shows report 0 for each unit again.
    _loadRequests.clear();
    _shows.clear();
}

}  // namespace Plumwick::Ads
