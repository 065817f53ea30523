/*
 * Runs the sample component inside a headless engine against a loopback backend, and judges it by
 * its log lines and the requests it causes. The fixture points the backend at the server, sets the
 * replies and registers the scene; a test then loads the scene, starts the backend and pumps
 * frames until a condition holds. The backend facade, its configuration, the preferences, the
 * scene registry and the settings are process-wide, so the fixture resets state both before and
 * after a test.
 */
#include "backend/api/SampleKerboApi.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "backend/api/ApiUtil.h"
#include "backend/api/KerboApi.h"
#include "engine/content/Addressables.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "tests/backend/api/FakeAttributionSdk.h"
#include "tests/backend/auth/AuthTestSupport.h"
#include "tests/support/BackendLoopback.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TheComponent.h"

namespace {

using Kerbo::Api::ApiUtil;
using Kerbo::Api::KerboApi;
using Kerbo::Api::Demo::SampleKerboApi;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::RecordedRequest;

constexpr const char* SCENE_KEY = "SampleKerboApi";
constexpr const char* GAME_ID = "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5b";
// Seconds since the epoch. The engine's clock starts at this value times 1000, and the tokens'
// expiry is counted from it, so the two must move together.
constexpr int64_t NOW_SECONDS = 1'800'000'000;

// The demo's test scene: one object carrying the sample component.
void BuildSampleScene(Engine::Scene&) {
    Engine::SceneObject::Create("Backend Sample").AddComponent<SampleKerboApi>();
}

// The reply to the user registration. Both tokens expire after the clock's start, the access token
// by 7200 seconds and the refresh token by 99999, so the session begins with neither of them
// expired.
std::string Registered() {
    return R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"ann","deviceId":"adid-1",)"
           R"("vendorAdId":"gaid-1"},"token":{"access_token":")" +
           Plumwick::Testing::JwtExpiringAt(NOW_SECONDS + 7200, "access") + R"(","refresh_token":")" +
           Plumwick::Testing::JwtExpiringAt(NOW_SECONDS + 99999, "refresh") + R"("}})";
}

const std::string PROFILE =
    R"({"displayName":"Ann","avatarIconUrl":"a.png","gender":"FEMALE","age":30,"region":"WORLD_WIDE",)"
    R"("platform":"ANDROID","avatarIconIndex":2,"data":{"k":{"v":1}}})";

class SampleKerboApiTest : public ::testing::Test {
protected:
    SampleKerboApiTest() {
        // The server member is already running when this body executes, so its address can be
        // used. The replies below are in place before a test calls Init.
        Plumwick::Testing::PointBackendAt(server.Url());
        Engine::detail::PlayerPrefsControl::Reset();
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        server.Reply("/v1/users", CannedReply{.body = Registered()});
        server.Reply("/v1/profiles", CannedReply{.body = PROFILE});
        server.Reply(
            "/v1/user-tags",
            CannedReply{
                .body = R"({"id":"00000000-0000-0000-0000-000000000007","tag":"gold","company":"acme"})"});
        // The inner quotes are part of the body: the reply is a JSON string, not bare text.
        server.Reply("/v2/progress", CannedReply{.body = "\"ok\""});
        Engine::Addressables::RegisterScene(SCENE_KEY, BuildSampleScene);
    }
    ~SampleKerboApiTest() override {
        // The body of the destructor runs before the members are destroyed, so the backend is shut
        // down while the engine and the server still exist.
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        Kerbo::Utils::AttributionSdk::Set(nullptr);
        Engine::detail::PlayerPrefsControl::Reset();
        Engine::Addressables::ResetForTests();
        Engine::Settings::ClearOverrides();
        Plumwick::Testing::ResetBackendConfigurations();
    }

    // Frames on the virtual clock, waiting on the HTTP worker between them (bounded by a generous
    // wall-clock limit, never a sleep).
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is measured on the steady clock, since the engine's clock is virtual and moves
        // only with the frames. Each pass waits up to 50 ms of real time for HTTP activity, then
        // advances the engine by 0.1 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Engine::HttpClient::WaitForActivity(std::chrono::milliseconds(50));
            engine.Frame(0.1);
        }
        // Asked once more after the loop, so that a condition met by the very last frame still
        // counts.
        return done();
    }

    // Uses EXPECT checks because the ASSERT forms return without a value and do not compile in a
    // function that returns a reference.
    SampleKerboApi& LoadSampleScene() {
        auto handle = Engine::Addressables::LoadSceneAsync(SCENE_KEY);
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        EXPECT_EQ(handle.Status(), Engine::AsyncOperationStatus::Succeeded) << handle.Error();
        return Plumwick::Testing::TheComponent<SampleKerboApi>();
    }

    // Init only begins the work; the frames that follow carry it through. The services are tested
    // first because the profile service is asked for its profile only once they have been created.
    bool StartBackend() {
        KerboApi::Init(GAME_ID);
        return RunUntil(
            [] { return KerboApi::IsServicesCreated() && KerboApi::ProfileService().Profile.has_value(); });
    }

    // The log so far, for a failure's message.
    std::string LogText() const {
        std::string text;
        for (const std::string& line : log.Texts()) {
            text += line + "\n";
        }
        return text;
    }

    std::vector<RecordedRequest> Requests(const std::string& methodAndPath) const {
        return Plumwick::Testing::RequestsTo(server, methodAndPath);
    }

    // Declared first, so the virtual clock is set before the other members are built, and the
    // engine is destroyed after them.
    Plumwick::Testing::HeadlessEngine engine{
        Plumwick::Testing::HeadlessEngine::Options{.startUtcMilliseconds = NOW_SECONDS * 1000}};
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::LoopbackServer server;
    std::shared_ptr<Plumwick::Testing::FakeAttributionSdk> sdk =
        Plumwick::Testing::FakeAttributionSdk::Install();
};

TEST_F(SampleKerboApiTest, LogsTheAuthenticationAndTheProfileThenRunsOneCallOfEachKind) {
    // The scene is loaded before the backend starts, so the component is already listening when
    // the authentication and the profile arrive.
    SampleKerboApi& sample = LoadSampleScene();
    ASSERT_TRUE(StartBackend()) << LogText();
    EXPECT_EQ(log.Count("Player authenticated!"), 1u);
    EXPECT_EQ(log.Count("Profile updated: " + KerboApi::ProfileService().Profile->ToString()), 1u);

    // A baseline taken before the call, so that only the lines it adds are measured: two are
    // expected on top of it.
    const size_t tagLines = log.Count("User Tag is : ");
    const Engine::Task<> task = sample.SampleMethods();
    // The progress report is sent without being awaited, so it may land after the tag's save.
    ASSERT_TRUE(RunUntil([&] {
        return task.IsCompleted() && Requests("POST /v1/user-tags").size() == 1 &&
               !Requests("POST /v2/progress").empty();
    })) << LogText();
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    const auto reports = Requests("POST /v2/progress");
    ASSERT_EQ(reports.size(), 1u);
    // A missing level reads as 0 rather than throwing, so it shows up as a failed comparison.
    EXPECT_EQ(nlohmann::json::parse(reports[0].body).value("level", 0), SampleKerboApi::SAMPLE_LEVEL);
    EXPECT_EQ(log.Count("User Tag is : class UserTag {"), tagLines + 2)
        << "the service's line and the sample's";
    const RecordedRequest save = Requests("POST /v1/user-tags")[0];
    // The company is sent even though it is empty, as a key with nothing after the equals sign.
    EXPECT_EQ(save.query, std::string("tag=") + SampleKerboApi::SAMPLE_TAG + "&company=");
}

TEST_F(SampleKerboApiTest, ListensOnlyWhileEnabled) {
    SampleKerboApi& sample = LoadSampleScene();
    // Switched off before the backend starts, so both events pass while the component is not
    // listening.
    sample.GetSceneObject().SetActive(false);
    ASSERT_TRUE(StartBackend()) << LogText();
    EXPECT_EQ(log.Count("Player authenticated!"), 0u);
    EXPECT_EQ(log.Count("Profile updated: "), 0u);

    // Enabled after the authentication: told at once.
    sample.GetSceneObject().SetActive(true);
    // No frame runs between enabling and this check, so the late notice must come within SetActive
    // itself.
    EXPECT_EQ(log.Count("Player authenticated!"), 1u);
    sample.GetSceneObject().SetActive(false);
    KerboApi::ProfileService().ProfileUpdated.Invoke(*KerboApi::ProfileService().Profile);
    // Still zero after the enabled stretch as well: enabling repeats the authentication but not
    // the profile, and the event raised by hand finds no listener.
    EXPECT_EQ(log.Count("Profile updated: "), 0u);
}

}  // namespace
