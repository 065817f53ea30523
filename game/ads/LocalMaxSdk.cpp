/*
 * Runs mediation loads and shows against scripts and raises the same events a listener of the SDK
 * would get. A load waits out its scripted delay, takes a fill from the script and marks the unit
 * ready; a show uses up that readiness and passes the placeholder's callbacks on as events. Units
 * of all formats share one map keyed by ad unit id. Each answer goes through AnswerOnMain, which
 * ties it to the current generation so that a reset cuts off whatever is still pending.
 */
#include "game/ads/LocalMaxSdk.h"

#include <stdexcept>
#include <utility>

namespace Plumwick::Ads {
namespace {

using Analytics::StandInFailure;

constexpr int NO_FILL_CODE = 204;
constexpr int NOT_READY_CODE = -24;
constexpr int DISPLAY_FAILED_CODE = -23;
// Keys whose values are unit ids; only the key is recorded.
constexpr const char* ID_LIST_KEY = "disable_b2b_ad_unit_ids";

// Takes flags because the Format enum is private to the class and cannot be named here. Both flags
// false means rewarded.
const char* FormatName(bool banner, bool interstitial) {
    return banner ? "BANNER" : interstitial ? "INTER" : "REWARDED";
}

}  // namespace

IMaxSdk& MaxSdk() {
    return LocalMaxSdk::Instance();
}

void LocalMaxSdk::AnswerOnMain(std::function<void()> answer) {
    // The generation is captured when the answer is queued and compared when it runs. An answer
    // queued in generation 3 is dropped if a reset has raised the number to 4 by then.
    AnswerOnMainThread(_standIn, [generation = _generation, answer = std::move(answer)] {
        if (generation == Instance()._generation) {
            answer();
        }
    });
}

// Callers record first and change state afterwards, so a raising call appears in the records but
// leaves the units untouched.
void LocalMaxSdk::ThrowIfToldToThrow(const char* call) const {
    if (_standIn.Failure() == StandInFailure::Throws) {
        throw std::runtime_error(std::string("the mediation SDK was told to fail its ") + call);
    }
}

MaxAdInfo LocalMaxSdk::InfoFor(Format format, const std::string& adUnitId) const {
    // Looks the unit up without creating it; an unknown unit reports a revenue of 0.
    const auto found = _units.find(adUnitId);
    return MaxAdInfo{NETWORK_NAME, adUnitId,
                     FormatName(format == Format::Banner, format == Format::Interstitial),
                     found != _units.end() ? found->second.revenue : 0.0};
}

MaxFormatEvents& LocalMaxSdk::EventsOf(Format format) {
    switch (format) {
        case Format::Banner:
            return Banner;
        case Format::Interstitial:
            return Interstitial;
        case Format::Rewarded:
            return Rewarded;
    }
    return Interstitial;
}

void LocalMaxSdk::SetHasUserConsent(bool hasUserConsent) {
    _standIn.Record("setHasUserConsent", {{"value", hasUserConsent}});
}

void LocalMaxSdk::SetDoNotSell(bool doNotSell) {
    _standIn.Record("setDoNotSell", {{"value", doNotSell}});
}

void LocalMaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
    _standIn.Record("setCreativeDebuggerEnabled", {{"value", enabled}});
}

void LocalMaxSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    _standIn.Record("initializeSdk", {{"adUnits", adUnitIds.size()}});
    ThrowIfToldToThrow("start");
    AnswerOnMain([this] {
        // Set before the event, so a listener that asks IsInitialized gets true.
        _initialized = true;
        OnSdkInitializedEvent.Invoke();
    });
}

void LocalMaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    nlohmann::json fields{{"key", key}};
    if (key != ID_LIST_KEY) {
        fields["value"] = value;
    }
    _standIn.Record("setExtraParameter", fields);
    // The value is kept even when the record leaves it out, so ExtraParameter can still return it.
    _extraParameters[key] = value;
}

void LocalMaxSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
    _standIn.Record("setInterstitialExtraParameter", {{"key", key}, {"value", value}});
    // Creates the unit if it is new. A later load works on the same entry, so parameters set
    // before it are kept.
    _units[adUnitId].extraParameters[key] = value;
}

void LocalMaxSdk::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
    _standIn.Record("setRewardedAdExtraParameter", {{"key", key}, {"value", value}});
    _units[adUnitId].extraParameters[key] = value;
}

void LocalMaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _standIn.Record("createBanner", {{"position", BannerPositionName(position)}});
    _units[adUnitId].created = true;
}

void LocalMaxSdk::SetBannerBackgroundColor(const std::string&, const Engine::Color& color) {
    _standIn.Record("setBannerBackgroundColor", {{"color", {color.r, color.g, color.b, color.a}}});
}

void LocalMaxSdk::LoadBanner(const std::string& adUnitId) {
    Load(Format::Banner, adUnitId);
}

void LocalMaxSdk::ShowBanner(const std::string&) {
    _standIn.Record("showBanner");
}

void LocalMaxSdk::HideBanner(const std::string&) {
    _standIn.Record("hideBanner");
}

void LocalMaxSdk::DestroyBanner(const std::string& adUnitId) {
    _standIn.Record("destroyBanner");
    // Drops everything known of the unit, load counts and extra parameters included; UnitState
    // then returns a default one.
    _units.erase(adUnitId);
}

void LocalMaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(Format::Interstitial, adUnitId);
}

bool LocalMaxSdk::IsInterstitialReady(const std::string& adUnitId) const {
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.ready;
}

void LocalMaxSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(Format::Interstitial, adUnitId);
}

void LocalMaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(Format::Rewarded, adUnitId);
}

bool LocalMaxSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    // Readiness is held per unit id whatever the format, so the same lookup serves.
    return IsInterstitialReady(adUnitId);
}

void LocalMaxSdk::ShowRewardedAd(const std::string& adUnitId) {
    Show(Format::Rewarded, adUnitId);
}

void LocalMaxSdk::ShowMediationDebugger() {
    _standIn.Record("showMediationDebugger");
}

void LocalMaxSdk::Load(Format format, const std::string& adUnitId) {
    const char* name = FormatName(format == Format::Banner, format == Format::Interstitial);
    _standIn.Record("load", {{"format", name}});
    ThrowIfToldToThrow("load");
    Unit& unit = _units[adUnitId];
    ++unit.loadRequests;
    unit.loading = true;
    const AdScript script = _scripts.For(adUnitId);
    AfterUnscaledSeconds(script.loadDelaySeconds, [this, format, adUnitId, generation = _generation] {
        // The delay does not pass through AnswerOnMain, so it needs its own check. Without it a
        // load from before a reset would use up a fill scripted for the next test.
        if (generation != _generation) {
            return;
        }
        const bool filled = _scripts.TakeLoadFill(adUnitId) && _standIn.Failure() == StandInFailure::None;
        AnswerOnMain([this, format, adUnitId, filled] {
            // Looked up again by id, because a reference taken at the request would dangle if the
            // unit had been erased in between.
            Unit& unit = _units[adUnitId];
            unit.loading = false;
            // Set before the events, so a listener may show the advertisement from within its
            // loaded handler. A load without a fill also clears an earlier readiness.
            unit.ready = filled;
            if (filled) {
                // Has to precede InfoFor, which reads the revenue from the unit.
                unit.revenue = _scripts.For(adUnitId).revenue;
                EventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
            } else {
                EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, MaxErrorInfo{NO_FILL_CODE, "No fill"});
            }
        });
    });
}

void LocalMaxSdk::Show(Format format, const std::string& adUnitId) {
    const bool rewarded = format == Format::Rewarded;
    _standIn.Record("show", {{"format", rewarded ? "REWARDED" : "INTER"}});
    ThrowIfToldToThrow("show");
    Unit& unit = _units[adUnitId];
    const MaxAdInfo info = InfoFor(format, adUnitId);
    const AdScript script = _scripts.For(adUnitId);
    MaxFormatEvents& events = EventsOf(format);
    if (!unit.ready || script.displayFails) {
        // Readiness decides the error and so must be read before it is cleared. A ready unit
        // scripted to fail gives -23; a unit that is not ready gives -24, whatever its script
        // says.
        const MaxErrorInfo error = unit.ready ? MaxErrorInfo{DISPLAY_FAILED_CODE, "Display failed"}
                                              : MaxErrorInfo{NOT_READY_CODE, "Ad not ready"};
        unit.ready = false;
        AnswerOnMain([&events, adUnitId, error, info] {
            events.OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        });
        return;
    }
    // One fill serves one show: a second show without a new load ends in "Ad not ready". Shows
    // that fail are not counted.
    unit.ready = false;
    ++unit.shows;
    ShownAdCallbacks callbacks;
    callbacks.displayed = [this, &events, adUnitId, info] {
        // Both events go out in one answer, so the revenue always follows the display directly.
        AnswerOnMain([&events, adUnitId, info] {
            events.OnAdDisplayedEvent.Invoke(adUnitId, info);
            events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
        });
    };
    callbacks.reward = [this, &events, adUnitId, info] {
        AnswerOnMain([&events, adUnitId, info] {
            events.OnAdReceivedRewardEvent.Invoke(adUnitId, MaxReward{"coins", 1}, info);
        });
    };
    callbacks.hidden = [this, &events, adUnitId, info] {
        AnswerOnMain([&events, adUnitId, info] { events.OnAdHiddenEvent.Invoke(adUnitId, info); });
    };
    // The callbacks queue their events through AnswerOnMain, so a placeholder closed after a reset
    // raises nothing.
    PresentAd(rewarded ? "Rewarded" : "Interstitial", script, rewarded, std::move(callbacks));
}

LocalMaxSdk::Unit LocalMaxSdk::UnitState(const std::string& adUnitId) const {
    const auto found = _units.find(adUnitId);
    return found != _units.end() ? found->second : Unit{};
}

std::string LocalMaxSdk::ExtraParameter(const std::string& key) const {
    const auto found = _extraParameters.find(key);
    return found != _extraParameters.end() ? found->second : std::string();
}

void LocalMaxSdk::ResetForTests() {
    // Raised before anything is cleared, so answers and delayed loads of the old generation cannot
    // write to the emptied maps.
    ++_generation;
    _standIn.ResetForTests();
    _scripts.Reset();
    _units.clear();
    _extraParameters.clear();
    _initialized = false;
}

}  // namespace Plumwick::Ads
