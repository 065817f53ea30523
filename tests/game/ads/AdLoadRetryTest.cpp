/*
 * Measures how long the ad adapters wait between load attempts when a unit keeps failing, and
 * checks that a success sets the waits back to the start. A unit is scripted in a local SDK to
 * fail, an adapter is started on it, and the engine is stepped while the SDK's request counter is
 * watched; the times at which it rises give the gaps to compare. The local SDKs and the settings
 * are shared by the whole process, so they are reset between cases as well as between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/Utilities/CoroutineManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/LocalNeftaSdk.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/ads/MaxAdManagerW3.h"
#include "tests/game/ads/AdTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace Plumwick::Ads;

AdScript NeverFills() {
    AdScript script;
    script.fill = false;
    return script;
}

// An adapter whose unit never fills, and how many loads that unit has asked for.
struct Started {
    Engine::SceneObject* object = nullptr;
    // Reads the SDK's counter afresh at each call. The closures capture the unit id by value
    // because they outlive the helper that makes them.
    std::function<int()> loads;
};

// `start` is run later, inside the test loop, so that it sees the settings and SDK state left by
// that case's reset. `gaps` holds the expected waits in seconds, in order.
struct RetryCase {
    const char* name;
    std::function<Started()> start;
    std::vector<double> gaps;
};

// A mediation adapter whose unit `unit` never fills.
template <class Adapter>
Started WithFailingMediationUnit(const std::string& unit, bool banner = false) {
    // The script has to be in place before Init, since Init may already send the first load.
    LocalMaxSdk::Instance().Scripts().Set(unit, NeverFills());
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<Adapter>();
    adapter.Init(BannerPosition::BottomCenter, banner, true, std::nullopt, {}, true, false);
    return Started{&adapter.GetSceneObject(),
                   [unit] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; }};
}

// A fallback adapter whose unit `unit` never fills.
Started WithFailingFallbackUnit(const std::string& unit) {
    LocalAdMobSdk::Instance().Scripts().Set(unit, NeverFills());
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<AdMobManager>();
    adapter.Init(BannerPosition::BottomCenter, false, true);
    return Started{&adapter.GetSceneObject(),
                   [unit] { return LocalAdMobSdk::Instance().LoadRequests(unit); }};
}

class AdLoadRetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bidding-insight variant retries on the shared routine host, which an earlier engine's
        // quit in this process switched off.
        KerboStudio::KerboLibs::Utilities::CoroutineManager::OnSubsystemRegistration();
        Reset();
    }
    void TearDown() override {
        // The time scale is global and the retry test leaves it at 0, which would freeze scaled
        // time in later tests.
        Engine::Time::SetTimeScale(1.0f);
        Reset();
    }
    static void Reset() {
        LocalMaxSdk::Instance().ResetForTests();
        LocalAdMobSdk::Instance().ResetForTests();
        LocalNeftaSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(AdLoadRetryTest, FailedLoadsRetryWithoutLimitAfterGrowingDelaysInUnscaledTime) {
    // The wait after failure n is 2^n seconds up to a cap, 2^5 = 32 here and 2^6 = 64 below. The
    // two lists differ only in their sixth entry, so six failures are needed to tell the caps
    // apart.
    const std::vector<double> upTo32 = {2, 4, 8, 16, 32, 32};
    const std::vector<double> upTo64 = {2, 4, 8, 16, 32, 64};
    // Looks the settings up at each use instead of holding a reference, because Reset and
    // SetCurrent can replace the current object between cases.
    const auto settings = []() -> const AdManagerSettings& { return AdManagerSettings::Current(); };
    // Only the unit under test fails.
    const RetryCase cases[] = {
        {"mediation interstitial",
         [&] { return WithFailingMediationUnit<MaxAdManager>(settings().MaxInterstitialAdUnitId()); },
         upTo32},
        {"mediation rewarded",
         [&] { return WithFailingMediationUnit<MaxAdManager>(settings().MaxRewardedAdUnitId()); }, upTo32},
        {"mediation banner",
         [&] { return WithFailingMediationUnit<MaxAdManager>(settings().MaxBannerAdUnitId(), true); },
         upTo32},
        {"fallback interstitial",
         [&] { return WithFailingFallbackUnit(settings().AdMobInterstitialAdUnitId()); }, upTo32},
        {"fallback rewarded",
         [&] { return WithFailingFallbackUnit(settings().AdMobRewardedAdUnitIds().at(0)); }, upTo64},
        {"bidding-insight interstitial B",
         [&] { return WithFailingMediationUnit<MaxAdManagerNefta>(settings().MaxInterstitialAdUnitIdB()); },
         upTo64},
        {"waterfall main",
         [&] {
             // The waterfall has no units by default, so this case installs a copy of the settings
             // with all three filled in, before the adapter is created. The high and medium units
             // are scripted to fail too, so no tier supplies an ad while the main unit's retries
             // are timed.
             auto waterfall = std::make_shared<AdManagerSettings>(AdManagerSettings::FromSettings());
             waterfall->_maxIosInterstitialAdHighUnitId = "high";
             waterfall->_maxIosInterstitialAdMediumUnitId = "medium";
             waterfall->_maxIosInterstitialAdMainUnitId = "main";
             AdManagerSettings::SetCurrent(waterfall);
             LocalMaxSdk::Instance().Scripts().Set("high", NeverFills());
             LocalMaxSdk::Instance().Scripts().Set("medium", NeverFills());
             return WithFailingMediationUnit<MaxAdManagerW3>("main");
         },
         upTo64},
    };
    for (const RetryCase& c : cases) {
        Reset();
        // Retries count real time: a paused game still retries.
        Engine::Time::SetTimeScale(0.0f);
        // Taken before the start, so a load sent from within it gets the right time without a
        // frame having passed.
        const double startedAt = Engine::Time::RealtimeSinceStartupAsDouble();
        const Started started = c.start();
        // A first load that went out inside the start itself.
        std::vector<double> times(static_cast<size_t>(started.loads()), startedAt);
        // The sum of the waits is the time the last expected load needs: 2+4+8+16+32+32 = 94 s, or
        // 126 s with the higher cap. The extra second leaves room for frame rounding.
        const double total = std::accumulate(c.gaps.begin(), c.gaps.end(), 0.0);
        for (const double time : Plumwick::Testing::TimesOfIncrease(_engine, started.loads, total + 1.0)) {
            times.push_back(time);
        }
        // For the lower cap the loads fall at about 0, 2, 6, 14, 30, 62 and 94 s, which gives back
        // the six waits.
        const std::vector<double> gaps = Plumwick::Testing::Gaps(times);
        // Extra loads are tolerated, but too few must end the test here, because the loop below
        // indexes up to the expected count.
        ASSERT_GE(gaps.size(), c.gaps.size()) << c.name;
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            EXPECT_NEAR(gaps[i], c.gaps[i], 0.1) << c.name << ", wait after failure " << i + 1;
        }
        // All cases run in one engine, so an adapter left alive would keep retrying and add its
        // loads to the next case's counters.
        Engine::Destroy(*started.object);
        _engine.Frame();
    }
}

TEST_F(AdLoadRetryTest, ASuccessfulLoadStartsTheDelaysAgain) {
    const std::string unit = AdManagerSettings::Current().MaxInterstitialAdUnitId();
    AdScript twoFailures;
    // Two failures cost waits of 2 and 4 s, so the ad is ready after about 6 s, inside the 10 s
    // limit below.
    twoFailures.loadFailures = 2;
    twoFailures.closeAfterSeconds = 1.0;
    LocalMaxSdk::Instance().Scripts().Set(unit, twoFailures);
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<MaxAdManager>();
    adapter.Init(BannerPosition::BottomCenter, false, true, std::nullopt, {}, true, false);
    ASSERT_TRUE(Plumwick::Testing::StepUntil(
        _engine, [&] { return adapter.IsInterstitialReady(); }, 10.0));

    // From here on new loads fail, while the ad that is already loaded can still be shown. Showing
    // it uses it up, and it closes by itself after a second.
    AdScript failing = twoFailures;
    failing.loadFailures = 0;
    failing.fill = false;
    LocalMaxSdk::Instance().Scripts().Set(unit, failing);
    adapter.ShowInterstitial({});
    const auto loads = [&] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; };
    // Watching starts at the show, so the gaps lie only between loads made after the success. With
    // the next load at the close, they fall at about 1, 3 and 7 s, inside the 8 s window; a
    // failure count carried over would make the first wait 8 s instead of 2.
    const std::vector<double> times = Plumwick::Testing::TimesOfIncrease(_engine, loads, 8.0);
    const std::vector<double> gaps = Plumwick::Testing::Gaps(times);
    ASSERT_GE(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], 2.0, 0.1) << "counted from 1 again, not 3";
    EXPECT_NEAR(gaps[1], 4.0, 0.1);
}

}  // namespace
