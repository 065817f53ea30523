#include "game/ads/KerboGdprManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AdjustManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::KerboGdprManager;
using Plumwick::Analytics::AdjustManager;

class KerboGdprManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KerboGdprManager::ResetForTests();
        AdjustManager::ResetForTests();
    }
    void TearDown() override {
        KerboGdprManager::ResetForTests();
        AdjustManager::ResetForTests();
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(KerboGdprManagerTest, InstanceIsMadeOnceOnAPersistentObject) {
    KerboGdprManager& first = KerboGdprManager::Instance();
    EXPECT_EQ(first.GetSceneObject().Name(), "KerboGdprManager");
    _engine.Frame();
    EXPECT_EQ(&KerboGdprManager::Instance(), &first) << "the one in the scene is found again";
}

TEST_F(KerboGdprManagerTest, NoFormIsNeededSoTheAdManagerStartsAndThenTheAttributionDelayEnds) {
    std::vector<bool> delayEndedAtCallback;
    KerboGdprManager::Instance().Init([&] { delayEndedAtCallback.push_back(AdjustManager::IsFirstSessionDelayEnded()); });
    EXPECT_EQ(delayEndedAtCallback, std::vector<bool>{false}) << "the ad manager starts first";
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());

    int again = 0;
    KerboGdprManager::Instance().Init([&] { ++again; });
    _engine.Frames(2);
    EXPECT_EQ(again, 0) << "the callback path runs once per process";

    const auto records = KerboGdprManager::CallLog().Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().at("call"), "requestConsentInfoUpdate");
    EXPECT_EQ(records.back().at("formRequired"), false);
}

TEST_F(KerboGdprManagerTest, AMissingCallbackStillEndsTheDelay) {
    KerboGdprManager::Instance().Init(nullptr);
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());
}

}  // namespace
