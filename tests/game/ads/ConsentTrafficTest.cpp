/*
 * Boots the whole game once for each consent path and judges the consent rules by what the local
 * service logs recorded. The fixture picks the path through a settings override before the boot.
 * The test body then steps frames up to a fixed run time, asserting silence from the waiting
 * services until the flow settles. After that it reads the finished logs for analytics, profile
 * and attribution calls. The logs are the evidence, so run state and overrides are reset on both
 * sides of each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/KerboApi.h"
#include "engine/app/Runtime.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/LocalNeftaSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/CleverTap/LocalCleverTapSdk.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "game/analytics/LocalFacebookSdk.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "game/levels/framework/LevelManager.h"
#include "game/shell/Services/GameRunState.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "tests/support/HeadlessGame.h"

namespace {

using Plumwick::Ads::ConsentPath;
using Plumwick::Ads::KerboGdprManager;
using Plumwick::Ads::LocalConsentSdk;
using Plumwick::Analytics::LocalAdjustSdk;

// The two flags are separate because settling does not imply consent: an update or form error
// settles the flow, yet identifiers stay on the device.
struct PathCase {
    ConsentPath path;
    // The flow settles: advertisements, and 2 s later the social SDK, start.
    bool settles;
    // The player's consent allows identifiers to leave the device.
    bool allowsIdentifiers;
};

const PathCase PATHS[] = {
    {ConsentPath::NotRequired, true, true},     {ConsentPath::FormObtained, true, true},
    {ConsentPath::UpdateError, true, false},    {ConsentPath::FormError, true, false},
    {ConsentPath::FormDismissed, false, false},
};

// Past the attribution hold's 50 s watchdog and the attribution step's longest wait for analytics.
constexpr double RUN_SECONDS = 80.0;

// Reads the log afresh on each call, so a result is a snapshot and later calls by the game do not
// appear in it.
std::vector<nlohmann::json> Records(const char* service) {
    return Engine::ServiceCallLog(service).Records();
}

// Keeps the order of the log. A record without a "call" field throws from at() and fails the test
// rather than being skipped.
std::vector<nlohmann::json> Calls(const char* service, const char* call) {
    std::vector<nlohmann::json> calls;
    for (const nlohmann::json& record : Records(service)) {
        if (record.at("call") == call) {
            calls.push_back(record);
        }
    }
    return calls;
}

// The parameter's value in an analytics event record; none when it has no such parameter.
std::optional<std::string> Parameter(const nlohmann::json& event, const char* name) {
    for (const nlohmann::json& parameter : event.at("parameters")) {
        if (parameter.at("name") == name) {
            return parameter.at("value").get<std::string>();
        }
    }
    return std::nullopt;
}

// Runs both before and after a test, so neither an earlier test's state nor this one's path
// override reaches the next.
void ResetTheRun() {
    Plumwick::ResetRunState();
    Engine::Settings::ClearOverrides();
}

// The whole game booted on each consent path, read back through what its stand-ins were asked:
// advertisements and the social SDK wait for the flow to settle, and no identifier leaves the
// device without the player's consent, while the events themselves still go out.
class ConsentTrafficTest : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override {
        ResetTheRun();
        LocalConsentSdk::RegisterSettings();
        // The path goes in as a setting because the game boots later, in the test body, and must
        // find the choice already made.
        Engine::Settings::Override(LocalConsentSdk::PATH_SETTING, LocalConsentSdk::PathName(GetParam().path));
    }
    void TearDown() override {
        // The game is destroyed first, so the state is reset with no running game left to use it.
        _game.reset();
        ResetTheRun();
    }

    // The SDK's own device id, as the stand-in answers it.
    static std::string DeviceAdid() {
        // The answer comes through a callback that may need some frames to arrive. After 60 frames
        // without one the result is empty, which the caller's length check turns into a failure.
        std::optional<std::string> adid;
        LocalAdjustSdk::Instance().GetAdid([&adid](std::string id) { adid = std::move(id); });
        for (int frame = 0; frame < 60 && !adid; ++frame) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
        return adid.value_or("");
    }

    // Empty until the test body has chosen its options; TearDown can then end the game at a
    // definite point.
    std::optional<Plumwick::Testing::HeadlessGame> _game;
};

TEST_P(ConsentTrafficTest, AdsSocialAndIdentifiersWaitForWhatConsentAllows) {
    const PathCase& c = GetParam();
    Plumwick::Testing::HeadlessEngine::Options options;
    // Frames of 0.05 s keep the long run short: 80 s of game time is about 1600 frames.
    options.frameSeconds = 1.0 / 20.0;
    _game.emplace(options);

    const char* waiting[] = {
        Plumwick::Ads::LocalMaxSdk::SERVICE_NAME, Plumwick::Ads::LocalAdMobSdk::SERVICE_NAME,
        Plumwick::Ads::LocalNeftaSdk::SERVICE_NAME, Plumwick::Analytics::LocalFacebookSdk::SERVICE_NAME};
    std::optional<double> settledAt;
    std::optional<double> socialAt;
    while (Engine::Time::RealtimeSinceStartupAsDouble() < RUN_SECONDS) {
        Engine::Runtime::FrameAfterPendingJobs();
        const double now = Engine::Time::RealtimeSinceStartupAsDouble();
        if (KerboGdprManager::IsInitialized()) {
            // Keeps the first time seen: value_or returns the stored time on later frames, so the
            // settling moment does not move.
            settledAt = settledAt.value_or(now);
            if (!socialAt && !Records(Plumwick::Analytics::LocalFacebookSdk::SERVICE_NAME).empty()) {
                socialAt = now;
            }
            // Once the flow has settled the services below may be called, so the checks for
            // silence are skipped from here on.
            continue;
        }
        // Checked on each frame before settling, so a failure names the service and the time at
        // which it spoke too early. On the dismissed path this covers the whole run.
        for (const char* service : waiting) {
            ASSERT_TRUE(Records(service).empty())
                << service << " was called before the consent flow settled, at " << now << " s";
        }
        ASSERT_FALSE(Kerbo::Api::KerboApi::IsInitStarted())
            << "the backend started before consent, at " << now;
    }
    EXPECT_EQ(KerboGdprManager::IsInitialized(), c.settles);
    // Without both times there is no gap to measure. Whether the social SDK started at all is
    // checked separately below.
    if (settledAt && socialAt) {
        // Both times are sampled once a frame, so the measured gap may fall short by up to one
        // frame: with 0.05 s frames the limit is 1.95 s.
        EXPECT_GE(*socialAt - *settledAt, 2.0 - options.frameSeconds)
            << "the social SDK starts 2 s after consent";
    }
    EXPECT_EQ(KerboGdprManager::AllowsIdentifiers(), c.allowsIdentifiers);
    EXPECT_EQ(Calls(Plumwick::Ads::LocalMaxSdk::SERVICE_NAME, "initializeSdk").size(), c.settles ? 1u : 0u);
    EXPECT_EQ(Records(Plumwick::Analytics::LocalFacebookSdk::SERVICE_NAME).empty(), !c.settles);

    // The attribution goes out on every path (the watchdog ends the hold where consent does not);
    // its device id only with consent.
    const std::string adid = DeviceAdid();
    // Must hold before the search below: an empty id is found in any string, which would make each
    // event look as if it carried the id.
    ASSERT_EQ(adid.size(), 32u);
    std::vector<nlohmann::json> attribution;
    for (const nlohmann::json& event :
         Calls(Plumwick::Analytics::LocalFirebaseAnalytics::SERVICE_NAME, "event")) {
        // One comparison covers both directions: the id must be in the attribution event when
        // consent allows it, and in no other event on any path. Searching the dumped record finds
        // it under any parameter name.
        EXPECT_EQ(event.dump().find(adid) != std::string::npos,
                  c.allowsIdentifiers && event.at("name") == "c_adjust_attribution")
            << event.dump();
        if (event.at("name") == "c_adjust_attribution") {
            attribution.push_back(event);
        }
    }
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(Parameter(attribution[0], "network"), "Organic");
    // Without consent the parameter is still expected, with an empty value. A missing parameter
    // would give no value, which does not equal an empty string.
    EXPECT_EQ(Parameter(attribution[0], "adid"), c.allowsIdentifiers ? adid : "");

    // The profile gets the player's login and the ids only with consent; attribution gets this
    // user's profile id only with consent.
    const char* profile = CleverTapController::Runtime::LocalCleverTapSdk::SERVICE_NAME;
    EXPECT_EQ(Calls(profile, "login").size(), 1u);
    std::vector<std::string> pushedIds;
    for (const nlohmann::json& push : Calls(profile, "profilePush")) {
        for (const char* id : {"Identity", "AdjustAdId", "GoogleAdId", "IDFA"}) {
            if (push.at("properties").contains(id)) {
                pushedIds.push_back(id);
            }
        }
    }
    // Sorted so that the order of the pushes does not matter. Duplicates remain, so an id pushed
    // twice fails the comparison.
    std::sort(pushedIds.begin(), pushedIds.end());
    // IDFA is looked for above but is missing here, so a push of it fails on each path.
    const std::vector<std::string> ids = {"AdjustAdId", "GoogleAdId", "Identity"};
    EXPECT_EQ(pushedIds, c.allowsIdentifiers ? ids : std::vector<std::string>{});
    const std::vector<nlohmann::json> partner =
        Calls(LocalAdjustSdk::SERVICE_NAME, "addGlobalPartnerParameter");
    // Stops the test on a wrong count, since the key check below reads the first element.
    ASSERT_EQ(partner.size(), c.allowsIdentifiers ? 1u : 0u);
    if (c.allowsIdentifiers) {
        EXPECT_EQ(partner[0].at("key"), "clevertapId");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ConsentTrafficTest, ::testing::ValuesIn(PATHS),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             // Test names may not contain dashes, so they are dropped from the
                             // path's name: "a-b" becomes "ab".
                             std::string name;
                             for (const char* at = LocalConsentSdk::PathName(info.param.path); *at != '\0';
                                  ++at) {
                                 if (*at != '-') {
                                     name += *at;
                                 }
                             }
                             return name;
                         });

}  // namespace
