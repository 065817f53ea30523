/*
 * Plays a whole headless game against a local server with canned replies, then launches it again
 * over the same data folder. The first launch registers an account, reads the profile and tag,
 * solves a level and reports it; the second has to get by with the stored token. The server
 * records the requests of both launches, and nearly all checks read that record. The order
 * matters, since the second launch proves something only after the first has stored its account.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "backend/api/KerboApi.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/backend/auth/AuthTestSupport.h"
#include "tests/support/BackendLoopback.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Kerbo::Api::KerboApi;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::LoopbackServer;
using Plumwick::Testing::RecordedRequest;

// The harness's virtual clock starts at 1'800'000'000 s; the token stays valid well past it.
constexpr int64_t TOKEN_EXPIRY = 1'900'000'000;

// The two tokens are built with different names, so a request that carried the refresh token by
// mistake would fail the comparison with the access token.
const std::string ACCESS = Plumwick::Testing::JwtExpiringAt(TOKEN_EXPIRY, "access");
const std::string REFRESH = Plumwick::Testing::JwtExpiringAt(TOKEN_EXPIRY, "refresh");

// The server and the folder belong to the fixture while each game is a local of the test, so both
// launches share them and both games are gone before they are.
class BackendEndToEndTest : public ::testing::Test {
protected:
    BackendEndToEndTest() {
        // The JSON is put together from adjacent raw strings with the two tokens spliced in
        // between. An edit has to keep the quotes on both sides of each splice.
        server.Reply(
            "/v1/users",
            CannedReply{.body = R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"p",)"
                                R"("deviceId":"d","vendorAdId":"v"},"token":{"access_token":")" +
                                ACCESS + R"(","refresh_token":")" + REFRESH + R"("}})"});
        server.Reply(
            "/v1/profiles",
            CannedReply{.body = R"({"displayName":"P","avatarIconUrl":"","gender":"UNKNOWN","age":0,)"
                                R"("region":"OTHER","platform":"ANDROID","avatarIconIndex":0,"data":{}})"});
        server.Reply("/v1/user-tags", CannedReply{.body = R"({"tag":"t","company":"c"})"});
        // The body is a JSON string with its own quotes, because a bare ok would not parse as
        // JSON.
        server.Reply("/v2/progress", CannedReply{.body = "\"ok\""});
    }
    // The overrides and backend configurations outlive the test, and a later one would otherwise
    // still be pointed at this server after it has closed.
    ~BackendEndToEndTest() override {
        Engine::Settings::ClearOverrides();
        Plumwick::Testing::ResetBackendConfigurations();
    }

    // The game's backend addresses point at this test's server.
    LevelHarness::Options Options() {
        LevelHarness::Options options = LevelHarness::Level(1, "en");
        // The same folder for every launch of a test is what lets the second one find the account.
        options.dataDir = data.Path();
        // Runs when the harness calls it, not here, and captures the fixture, so the options must
        // not be used after the fixture is gone.
        options.beforeBoot = [this] { Plumwick::Testing::PointBackendAt(server.Url()); };
        return options;
    }

    // Frames of the game, waiting on the HTTP worker between them (bounded by frames and a
    // generous wall-clock limit, never a sleep).
    static bool RunUntil(LevelHarness& harness, const std::function<bool()>& done, int maxFrames = 60 * 60) {
        // Whichever comes first ends the loop: the condition, the frame count or the 60 seconds.
        // With the default of 3600 frames and waits of 5 ms, an idle run spends about 18 seconds
        // waiting and so normally stops on the frame count.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; frame < maxFrames && !done() && std::chrono::steady_clock::now() < deadline;
             ++frame) {
            // Network replies arrive in real time while the game's clock is virtual. Without this
            // wait the frames could all be used up before a reply came in.
            Engine::HttpClient::WaitForActivity(std::chrono::milliseconds(5));
            harness.Frames(1);
        }
        // Asked once more, so a condition that became true in the last allowed frame still counts
        // as success.
        return done();
    }

    // Builds a new list on each call, so a caller that waits for a request must ask again rather
    // than keep an earlier result.
    std::vector<RecordedRequest> Requests(const std::string& methodAndPath) const {
        return Plumwick::Testing::RequestsTo(server, methodAndPath);
    }

    LoopbackServer server;
    Plumwick::Testing::TemporaryFolder data;
};

TEST_F(BackendEndToEndTest, AHeadlessGameRegistersReadsAndReportsTheSolvedLevelThenReusesItsToken) {
    {
        // The inner scope ends the first game before the second is built over the same folder.
        LevelHarness harness(Options());
        ASSERT_TRUE(harness.LevelOpen());
        // Waits for the tag and the profile as well as the services, because the checks below read
        // requests that are sent on the way there.
        ASSERT_TRUE(RunUntil(harness, [] {
            return KerboApi::IsServicesCreated() && KerboApi::UserTagService().HasTag() &&
                   KerboApi::ProfileService().Profile.has_value();
        })) << "consent settles, then the facade starts";
        EXPECT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
        // Fatal on purpose, since the next line reads the first element. The exact count also
        // gives the second launch its baseline.
        ASSERT_EQ(Requests("POST /v1/users").size(), 1u);
        const auto registration = nlohmann::json::parse(Requests("POST /v1/users")[0].body);
        EXPECT_EQ(registration.at("brand"), Engine::DeviceInfo::DeviceModel());
        EXPECT_FALSE(registration.at("deviceId").get<std::string>().empty()) << "the attribution ad id";
        EXPECT_EQ(Requests("GET /v1/profiles")[0].Header("Authorization"), "Bearer " + ACCESS);

        // Level 1 as a player solves it: the triangle into the circle, then play.
        harness.Drag("Triangle", harness.ScreenPointOf(harness.Get("Circle")));
        harness.RunFor(0.5);
        harness.Tap("PlayButton");
        ASSERT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
        // The report goes out after the level has finished, so the game has to keep running until
        // the server has seen it.
        ASSERT_TRUE(RunUntil(harness, [this] { return !Requests("POST /v2/progress").empty(); }));
        const RecordedRequest report = Requests("POST /v2/progress")[0];
        EXPECT_EQ(report.Header("Authorization"), "Bearer " + ACCESS);
        const auto body = nlohmann::json::parse(report.body);
        EXPECT_EQ(body.at("levelType"), "TYPE_1");
        EXPECT_EQ(body.at("level"), 1) << "the solved level's number";
        EXPECT_EQ(body.at("platform"), "ANDROID");
        // The report must carry the same ids as the registration, or the backend could not tie the
        // two together.
        EXPECT_EQ(body.at("deviceId"), registration.at("deviceId"));
        EXPECT_EQ(body.at("vendorAdId"), registration.at("vendorAdId"));
        EXPECT_EQ(body.at("appVersion"), Engine::DeviceInfo::AppVersion());
        // Only the presence of these three is checked, not their values.
        EXPECT_TRUE(body.contains("network") && body.contains("campaign") && body.contains("channel"));
    }

    // The next launch over the same data folder keeps the stored account. The SDKs start afresh, as
    // in a new process.
    Plumwick::Analytics::AdjustManager::ResetForTests();
    Plumwick::Analytics::FirebaseManager::ResetForTests();
    Plumwick::Analytics::FirebaseRemoteConfigManager::ResetForTests();
    Plumwick::Ads::KerboGdprManager::ResetForTests();
    Plumwick::Ads::MyAdManager::ResetForTests();
    LevelHarness again(Options());
    ASSERT_TRUE(
        RunUntil(again, [] { return KerboApi::IsServicesCreated() && KerboApi::UserTagService().HasTag(); }));
    EXPECT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
    // The server has counted since the first launch, so a total still at one means this launch
    // registered nothing.
    EXPECT_EQ(Requests("POST /v1/users").size(), 1u) << "no second registration";
    // One read per launch. The second carries the first launch's access token, which it can only
    // have from the data folder.
    ASSERT_EQ(Requests("GET /v1/profiles").size(), 2u);
    EXPECT_EQ(Requests("GET /v1/profiles")[1].Header("Authorization"), "Bearer " + ACCESS);
}

}  // namespace
