#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Plumwick::Analytics {
class ServiceStandIn;
}

namespace Plumwick::Ads {

// When a shown rewarded advertisement of a stand-in pays out.
enum class RewardTiming {
    WhileShown,  // rewardAfterSeconds after it appeared, if it is still on screen then
    AfterClose,  // just after it closed, as a late network would
    Never,
};

// How a stand-in ad unit behaves: whether and when its loads answer, whether a show fails to
// display, when a shown advertisement closes and when it pays out. Times are seconds of the
// engine's unscaled clock.
struct AdScript final {
    bool fill = true;
    // The next this many loads fail whatever `fill` says.
    int loadFailures = 0;
    double loadDelaySeconds = 0.0;
    bool displayFails = false;
    // Closes by itself this long after it appeared; none: a headless run closes it after
    // HEADLESS_CLOSE_SECONDS, the window waits for the player's close button.
    std::optional<double> closeAfterSeconds;
    RewardTiming reward = RewardTiming::WhileShown;
    double rewardAfterSeconds = 1.0;
    // Reported with a load, in dollars.
    double revenue = 0.01;

    static constexpr double HEADLESS_CLOSE_SECONDS = 2.0;
};

// The scripts of a stand-in's ad units: one per unit id, else the default. Any thread.
class AdScriptBook final {
public:
    void SetDefault(const AdScript& script);
    void Set(const std::string& adUnitId, const AdScript& script);
    AdScript For(const std::string& adUnitId) const;
    // Whether this load of the unit finds an advertisement; uses up one scripted failure.
    bool TakeLoadFill(const std::string& adUnitId);
    void Reset();

private:
    mutable std::mutex _mutex;
    AdScript _default;
    std::map<std::string, AdScript> _units;
};

// What a shown advertisement reports back; each runs at most once, on the main thread.
struct ShownAdCallbacks final {
    std::function<void()> displayed;
    std::function<void()> reward;
    std::function<void()> hidden;
};

// Puts the placeholder up for one shown advertisement and plays its script: displayed at once,
// the reward as scripted (rewarded units only), hidden when it closes. Main thread.
void PresentAd(const std::string& title, const AdScript& script, bool rewarded, ShownAdCallbacks callbacks);

// Answers through the stand-in (its delay, hold and thread), then moves on to the main thread when
// the answer thread was another, for SDKs that promise main-thread callbacks.
void AnswerOnMainThread(Analytics::ServiceStandIn& standIn, std::function<void()> answer);

// Runs `action` on the main thread after `seconds` of the engine's unscaled clock (0: at the next
// task step). Started from the main thread; dropped when the engine shuts down first.
void AfterUnscaledSeconds(double seconds, std::function<void()> action);

}  // namespace Plumwick::Ads
