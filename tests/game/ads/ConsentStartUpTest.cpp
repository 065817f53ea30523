/*
 * Runs the game's start-up once for each consent path and checks that advertising, attribution,
 * the backend and the consent manager either all start or all stay off. It then reads the recorded
 * consent calls to confirm what was asked of the consent SDK.
 */
#include <gtest/gtest.h>

#include "backend/api/KerboApi.h"
#include "engine/settings/Settings.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace {

using Plumwick::Ads::ConsentPath;
using Plumwick::Ads::LocalConsentSdk;
using Plumwick::Testing::StartUp::StartUpFixture;

class ConsentStartUpTest : public StartUpFixture {};

// The game's own start-up through each consent path: advertisements, the end of the attribution
// hold and, 2 s later, the backend follow consent, except when the form is closed while
// advertisements still may not be requested.
TEST_F(ConsentStartUpTest, TheSdksAfterConsentStartUnlessTheFormLeavesAdsUnallowed) {
    struct Case {
        ConsentPath path;
        bool starts;
    };
    const Case cases[] = {
        {ConsentPath::UpdateError, true},
        {ConsentPath::NotRequired, true},
        {ConsentPath::FormObtained, true},
        {ConsentPath::FormDismissed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalConsentSdk::PathName(c.path));
        // The setting is registered before it is overridden, and the path and answer thread are
        // chosen before Start, so the start-up's consent request meets them.
        LocalConsentSdk::RegisterSettings();
        Engine::Settings::Override(LocalConsentSdk::PATH_SETTING, LocalConsentSdk::PathName(c.path));
        LocalConsentSdk::Instance().StandIn().SetAnswerThread(Plumwick::Analytics::AnswerThread::Worker);
        Start();
        ASSERT_TRUE(RunStartUp());
        // The condition is never true, so this runs all 200 steps.
        StepUntil([] { return false; }, 200);  // past the SDKs' 2 s pause
        EXPECT_EQ(Plumwick::Ads::MyAdManager::IsInitialized(), c.starts);
        EXPECT_EQ(Plumwick::Analytics::AdjustManager::IsFirstSessionDelayEnded(), c.starts);
        EXPECT_EQ(Kerbo::Api::KerboApi::IsInitStarted(), c.starts);
        EXPECT_EQ(Plumwick::Ads::KerboGdprManager::IsInitialized(), c.starts);

        const auto records = Plumwick::Ads::KerboGdprManager::CallLog().Records();
        ASSERT_FALSE(records.empty());
        size_t updates = 0;
        // Other calls may be recorded as well; the update requests are the ones counted and
        // checked.
        for (const auto& record : records) {
            if (record.at("call") == "requestConsentInfoUpdate") {
                ++updates;
                EXPECT_EQ(record.at("path"), LocalConsentSdk::PathName(c.path));
                EXPECT_EQ(record.at("underAgeOfConsent"), false);
            }
        }
        EXPECT_EQ(updates, 1u) << "one update per start, recorded in the data folder";
        Stop();
        // Gives the next path a fresh fixture. GoogleTest makes the first SetUp and the last
        // TearDown itself, so the calls stay paired.
        TearDown();
        SetUp();
    }
}

}  // namespace
