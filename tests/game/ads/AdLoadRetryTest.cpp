#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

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

void StartMediation(MaxAdManager& adapter, bool banner = false) {
    adapter.Init(BannerPosition::BottomCenter, banner, true, std::nullopt, {}, true, false);
}

// An adapter whose unit never fills, and how many loads that unit has asked for.
struct Started {
    Engine::SceneObject* object = nullptr;
    std::function<int()> loads;
};

struct RetryCase {
    const char* name;
    std::function<Started()> start;
    std::vector<double> gaps;
};

template <class Adapter>
Adapter& NewAdapter() {
    return Engine::SceneObject::Create("Ads").AddComponent<Adapter>();
}

class AdLoadRetryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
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
    const std::vector<double> upTo32 = {2, 4, 8, 16, 32, 32};
    const std::vector<double> upTo64 = {2, 4, 8, 16, 32, 64};
    const auto max = [] { return &LocalMaxSdk::Instance(); };
    // Only the unit under test fails.
    const RetryCase cases[] = {
        {"mediation interstitial",
         [&] {
             const std::string unit = AdManagerSettings::Current().MaxInterstitialAdUnitId();
             max()->Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<MaxAdManager>();
             StartMediation(adapter);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; }};
         },
         upTo32},
        {"mediation rewarded",
         [&] {
             const std::string unit = AdManagerSettings::Current().MaxRewardedAdUnitId();
             max()->Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<MaxAdManager>();
             StartMediation(adapter);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; }};
         },
         upTo32},
        {"mediation banner",
         [&] {
             const std::string unit = AdManagerSettings::Current().MaxBannerAdUnitId();
             max()->Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<MaxAdManager>();
             StartMediation(adapter, true);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; }};
         },
         upTo32},
        {"fallback interstitial",
         [&] {
             const std::string unit = AdManagerSettings::Current().AdMobInterstitialAdUnitId();
             LocalAdMobSdk::Instance().Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<AdMobManager>();
             adapter.Init(BannerPosition::BottomCenter, false, true);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalAdMobSdk::Instance().LoadRequests(unit); }};
         },
         upTo32},
        {"fallback rewarded",
         [&] {
             const std::string unit = AdManagerSettings::Current().AdMobRewardedAdUnitIds().at(0);
             LocalAdMobSdk::Instance().Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<AdMobManager>();
             adapter.Init(BannerPosition::BottomCenter, false, true);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalAdMobSdk::Instance().LoadRequests(unit); }};
         },
         upTo64},
        {"bidding-insight interstitial B",
         [&] {
             const std::string unit = AdManagerSettings::Current().MaxInterstitialAdUnitIdB();
             max()->Scripts().Set(unit, NeverFills());
             auto& adapter = NewAdapter<MaxAdManagerNefta>();
             StartMediation(adapter);
             return Started{&adapter.GetSceneObject(),
                            [=] { return LocalMaxSdk::Instance().UnitState(unit).loadRequests; }};
         },
         upTo64},
        {"waterfall main",
         [&] {
             auto settings = std::make_shared<AdManagerSettings>(AdManagerSettings::FromSettings());
             settings->_maxIosInterstitialAdHighUnitId = "high";
             settings->_maxIosInterstitialAdMediumUnitId = "medium";
             settings->_maxIosInterstitialAdMainUnitId = "main";
             AdManagerSettings::SetCurrent(settings);
             for (const char* unit : {"high", "medium", "main"}) {
                 max()->Scripts().Set(unit, NeverFills());
             }
             auto& adapter = NewAdapter<MaxAdManagerW3>();
             StartMediation(adapter);
             return Started{&adapter.GetSceneObject(),
                            [] { return LocalMaxSdk::Instance().UnitState("main").loadRequests; }};
         },
         upTo64},
    };
    for (const RetryCase& c : cases) {
        Reset();
        // Retries count real time: a paused game still retries.
        Engine::Time::SetTimeScale(0.0f);
        const double startedAt = Engine::Time::RealtimeSinceStartupAsDouble();
        const Started started = c.start();
        // A first load that went out inside the start itself.
        std::vector<double> times(static_cast<size_t>(started.loads()), startedAt);
        const double total = std::accumulate(c.gaps.begin(), c.gaps.end(), 0.0);
        for (const double time : Plumwick::Testing::TimesOfIncrease(_engine, started.loads, total + 1.0)) {
            times.push_back(time);
        }
        const std::vector<double> gaps = Plumwick::Testing::Gaps(times);
        ASSERT_GE(gaps.size(), c.gaps.size()) << c.name;
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            EXPECT_NEAR(gaps[i], c.gaps[i], 0.1) << c.name << ", wait after failure " << i + 1;
        }
        Engine::Destroy(*started.object);
        _engine.Frame();
    }
}

}  // namespace
