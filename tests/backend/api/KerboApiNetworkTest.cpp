/*
 * Drives the `KerboApi` facade from start-up to its services against a loopback server and checks
 * the requests, events and log lines that result. `Init` starts a task that registers the device,
 * creates the services and triggers their first reads; frames on a virtual clock move it along
 * while HTTP runs on a worker. Tests therefore act, run frames until a condition holds, and then
 * look at the recorded requests. The server keeps its record through a simulated restart, so
 * counts are totals for the test. Preferences, settings and configurations are process-wide and
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/api/AdjustHelper.h"
#include "backend/api/ApiUtil.h"
#include "backend/api/KerboApi.h"
#include "backend/auth/Authentication.h"
#include "backend/services/config/ConfigEndpoints.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/backend/api/FakeAttributionSdk.h"
#include "tests/backend/auth/AuthTestSupport.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/BackendLoopback.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Kerbo::Api::AdjustHelper;
using Kerbo::Api::ApiUtil;
using Kerbo::Api::KerboApi;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FakeAttributionSdk;
using Plumwick::Testing::JwtExpiringAt;
using Plumwick::Testing::LoopbackServer;
using Plumwick::Testing::RecordedRequest;
using Plumwick::Testing::TemporaryFolder;

constexpr const char* GAME_ID = "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5b";
constexpr const char* OTHER_GAME_ID = "11111111-2222-3333-4444-555555555555";
// In seconds, as token expiry times are; the virtual clock takes milliseconds, hence the factor of
// 1000 in the fixture.
constexpr int64_t NOW = 1797582996;
// Expires 7200 seconds after the clock's start. Frames advance that clock by a tenth of a second,
// so the token stays valid through a test.
const std::string ACCESS = JwtExpiringAt(NOW + 7200, "access");
const std::string REFRESH = JwtExpiringAt(NOW + 99999, "refresh");

// The ids go into the JSON as they are, so they must not hold characters that need escaping. The
// user's name and id stay the same for every registration.
std::string Registered(const std::string& deviceId, const std::string& vendorAdId) {
    return R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"ann","deviceId":")" +
           deviceId + R"(","vendorAdId":")" + vendorAdId + R"("},"token":{"access_token":")" + ACCESS +
           R"(","refresh_token":")" + REFRESH + R"("}})";
}

// The region is spelled WORLD_WIDE on the wire, while the enum value it is read into is WORLDWIDE.
const std::string PROFILE =
    R"({"displayName":"Ann","avatarIconUrl":"a.png","gender":"FEMALE","age":30,"region":"WORLD_WIDE",)"
    R"("platform":"ANDROID","avatarIconIndex":2,"data":{"k":{"v":1}}})";
const std::string TAG = R"({"id":"00000000-0000-0000-0000-000000000007","tag":"gold","company":"acme"})";
const char* LEVEL_REFUSED = "Cannot run SendLevelCompleteEventAsync. Authentication is not completed.";

// The server and the folder are members, so they exist before the constructor body points the
// backend and the data folder at them.
class KerboApiNetworkTest : public ::testing::Test {
protected:
    KerboApiNetworkTest() {
        Engine::detail::TimeControl::Reset();
        // Started at the moment the tokens are built around, so their validity does not depend on
        // the machine's date.
        Engine::Clock::UseVirtualClock(NOW * 1000);
        Plumwick::Testing::PointBackendAt(server.Url());
        Engine::DataFolder::SetPath(folder.Path());
        Engine::detail::PlayerPrefsControl::Reset();
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        // These replies make a start-up succeed. A test that wants another outcome sets a new
        // reply for the same path before it acts.
        server.Reply("/v1/users", CannedReply{.body = Registered("adid-1", "gaid-1")});
        server.Reply("/v1/profiles", CannedReply{.body = PROFILE});
        server.Reply("/v1/user-tags", CannedReply{.body = TAG});
        server.Reply("/v2/progress", CannedReply{.body = "\"ok\""});
    }
    ~KerboApiNetworkTest() override {
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        Kerbo::Utils::AttributionSdk::Set(nullptr);
        Engine::detail::PlayerPrefsControl::Reset();
        Engine::DataFolder::SetPath({});
        // The overrides go before the configurations are reset, so the new ones do not take over
        // this server's address.
        Engine::Settings::ClearOverrides();
        Plumwick::Testing::ResetBackendConfigurations();
        Engine::Clock::UseSystemClock();
    }

    // Frames on the virtual clock, waiting on the HTTP worker between them (bounded by a generous
    // wall-clock limit, never a sleep).
    static bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Gives the worker up to 50 ms of real time for a reply, and the step then lets the
            // main thread handle it. The virtual clock moves 0.1 seconds a turn, which also lets
            // retry waits pass.
            Engine::HttpClient::WaitForActivity(std::chrono::milliseconds(50));
            AsyncLoop::Step(0.1);
        }
        // Asks once more, so a condition met by the last step before the deadline still counts.
        return done();
    }

    // A few frames for whatever is still under way.
    static void Settle() {
        // Twenty frames are 2 virtual seconds. Tests call this before they assert that something
        // did not happen, to give a late request or log line the time to appear.
        for (int frame = 0; frame < 20; ++frame) {
            Engine::HttpClient::WaitForActivity(std::chrono::milliseconds(10));
            AsyncLoop::Step(0.1);
        }
    }

    // Runs until the start-up has set up the services and their first reads have answered.
    bool StartUp(const char* gameId = GAME_ID) {
        KerboApi::Init(gameId);
        const bool read = RunUntil([this] {
            // Waits for the two reads to reach the server, whatever the answer, so a start-up
            // whose reads are refused also returns true.
            return KerboApi::IsServicesCreated() && Sent("GET /v1/profiles") == 1 + _earlierReads &&
                   Sent("GET /v1/user-tags") == 1 + _earlierReads;
        });
        // The answers of the reads.
        Settle();
        return read;
    }

    std::vector<RecordedRequest> Requests(const std::string& methodAndPath) const {
        return Plumwick::Testing::RequestsTo(server, methodAndPath);
    }
    size_t Sent(const std::string& methodAndPath) const { return Requests(methodAndPath).size(); }

    // A new process over the same data folder: the files stay, the facade starts afresh.
    void Restart() {
        // The server still holds the reads from before the restart. After one start-up this is 1,
        // so the next `StartUp` waits until it has seen 2 of each read. The profile count serves
        // for both, as a start-up sends one of each.
        _earlierReads = Sent("GET /v1/profiles");
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        Engine::detail::PlayerPrefsControl::Reset();
    }

    AsyncLoop loop;
    CapturingLogSink log;
    LoopbackServer server;
    TemporaryFolder folder;
    std::shared_ptr<FakeAttributionSdk> sdk = FakeAttributionSdk::Install();
    size_t _earlierReads = 0;
};

TEST_F(KerboApiNetworkTest, StartUpRegistersReadsProfileAndTagAndAnnouncesEach) {
    int authenticated = 0;
    int servicesCreated = 0;
    int profileEvents = 0;
    int tagEvents = 0;
    // The listeners are added before `Init` so that they see the events of the start-up itself.
    KerboApi::AuthenticationService().AddAuthenticated([&] { ++authenticated; });
    KerboApi::AddServicesCreated([&] { ++servicesCreated; });
    KerboApi::ProfileService().ProfileUpdated.Subscribe([&](const auto& profile) {
        ++profileEvents;
        // Equal addresses show that listeners get the service's own stored profile and not a copy.
        EXPECT_EQ(&profile, &*KerboApi::ProfileService().Profile);
    });
    KerboApi::UserTagService().UserTagUpdated.Subscribe([&](const auto&) { ++tagEvents; });

    ASSERT_TRUE(StartUp());
    ASSERT_EQ(Sent("POST /v1/users"), 1u);
    const RecordedRequest registration = Requests("POST /v1/users")[0];
    EXPECT_EQ(registration.Header("X-GAME-ID"), GAME_ID);
    const auto body = nlohmann::json::parse(registration.body);
    const std::string device = Engine::DeviceInfo::DeviceModel();
    // Comparing the whole object also catches a field too many. Brand and model both carry the
    // device model, and `idfv` is sent empty instead of being left out.
    EXPECT_EQ(body, (nlohmann::json{{"platform", "ANDROID"},
                                    {"brand", device},
                                    {"model", device},
                                    {"osVersion", Engine::DeviceInfo::OperatingSystem()},
                                    {"deviceId", "adid-1"},
                                    {"vendorAdId", "gaid-1"},
                                    {"idfv", ""}}));
    for (const char* read : {"GET /v1/profiles", "GET /v1/user-tags"}) {
        const RecordedRequest request = Requests(read)[0];
        // The token in the registration's answer is already used by the first reads, so they have
        // to follow the registration.
        EXPECT_EQ(request.Header("Authorization"), "Bearer " + ACCESS) << read;
        EXPECT_EQ(request.Header("X-GAME-ID"), GAME_ID) << read;
    }

    EXPECT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
    EXPECT_EQ(authenticated, 1);
    EXPECT_EQ(servicesCreated, 1);
    EXPECT_EQ(log.Count("AuthService → Raising Authenticated event..."), 1u);
    EXPECT_EQ(log.Count("Authenticated : True"), 1u);
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "adid-1") << "the ad id is kept";

    ASSERT_TRUE(KerboApi::ProfileService().Profile.has_value());
    EXPECT_EQ(KerboApi::ProfileService().Profile->DisplayName, "Ann");
    EXPECT_EQ(KerboApi::ProfileService().Profile->Region,
              Kerbo::BProfileApi::Model::Profile::RegionEnum::WORLDWIDE);
    EXPECT_EQ(profileEvents, 1);
    EXPECT_TRUE(KerboApi::UserTagService().HasTag());
    EXPECT_EQ(KerboApi::UserTagService().Tag(), "gold");
    EXPECT_EQ(KerboApi::UserTagService().Company(), "acme");
    EXPECT_EQ(tagEvents, 1);

    // Late subscribers: Authenticated runs at once and is not kept; ServicesCreated never runs.
    int late = 0;
    // The returned 0 means that no subscription was kept; the handler has already run by the time
    // the call returns.
    EXPECT_EQ(KerboApi::AuthenticationService().AddAuthenticated([&] { ++late; }), 0u);
    EXPECT_EQ(late, 1);
    KerboApi::AddServicesCreated([&] { ++late; });
    EXPECT_TRUE(KerboApi::IsServicesCreated());
    // Still 1: the listener added after the services were created was not called.
    EXPECT_EQ(late, 1);
}

TEST_F(KerboApiNetworkTest, EachSenderPostsOneReportWithTheIdsAndTheAttribution) {
    ASSERT_TRUE(StartUp());
    using Sender = Engine::Task<> (Kerbo::Api::ProgressService::*)(int32_t);
    // A pointer to the sender lets one loop check all three, which differ in the level type they
    // report.
    struct Case {
        Sender send;
        int32_t value;
        const char* levelType;
    };
    const Case cases[] = {
        {&Kerbo::Api::ProgressService::SendLevelCompleteEventAsync, 12, "TYPE_1"},
        {&Kerbo::Api::ProgressService::SendExtraLevelCompleteEventAsync, 3, "TYPE_2"},
        {&Kerbo::Api::ProgressService::SendRewardedWatchedInfoEventAsync, 7, "TYPE_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        // Reports of earlier cases stay in the server's record, so each case waits for one more
        // than it found.
        const size_t before = Sent("POST /v2/progress");
        const Engine::Task<> sent = (KerboApi::ProgressService().*c.send)(c.value);
        // The task is complete before the report has gone out, so its result says nothing about
        // delivery. The server's record is what shows that.
        EXPECT_TRUE(sent.IsCompletedSuccessfully()) << "the sender returns at once";
        ASSERT_TRUE(RunUntil([&] { return Sent("POST /v2/progress") == before + 1; }));
        const RecordedRequest report = Requests("POST /v2/progress").back();
        EXPECT_EQ(report.Header("Authorization"), "Bearer " + ACCESS);
        EXPECT_EQ(report.Header("X-GAME-ID"), GAME_ID);
        // The fake has no attribution record, so the three attribution fields hold the unknown
        // defaults. The tracker name travels under the key "channel".
        EXPECT_EQ(nlohmann::json::parse(report.body),
                  (nlohmann::json{{"levelType", c.levelType},
                                  {"platform", "ANDROID"},
                                  {"level", c.value},
                                  {"network", "KerboUnknownNetwork"},
                                  {"campaign", "KerboUnknownCampaign"},
                                  {"channel", "KerboUnknownTrackerName"},
                                  {"deviceId", "adid-1"},
                                  {"vendorAdId", "gaid-1"},
                                  {"appVersion", Engine::DeviceInfo::AppVersion()}}));
    }
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(KerboApiNetworkTest, AFailedReportLogsTheStatusAndACappedBodyAsDataAndNothingElse) {
    ASSERT_TRUE(StartUp());
    // The line break checks that the body is logged unchanged, and the length checks that it is
    // cut at `MAX_BODY_IN_MESSAGE`.
    const std::string body = "bad\nline " + std::string(2000, 'x');
    server.Reply("/v2/progress", CannedReply{.status = 500, .body = body});
    log.Clear();
    EXPECT_TRUE(KerboApi::ProgressService().SendLevelCompleteEventAsync(4).IsCompletedSuccessfully());
    // One failed report gives two error lines: the first describes the call, the second has the
    // status and the body.
    ASSERT_TRUE(RunUntil([&] { return log.Lines(Engine::LogSeverity::Error).size() == 2; }));
    const auto errors = log.Lines(Engine::LogSeverity::Error);
    // The log writes the type as TYPE1, while the request body spells it TYPE_1.
    EXPECT_TRUE(errors[0].starts_with("[KerboAPI] Exception ProgressLog send failed (type=TYPE1, value=4): "))
        << errors[0];
    EXPECT_NE(errors[0].find("Error calling SubmitProgress"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "[KerboAPI] ProgressLogException : 500 - " +
                             body.substr(0, Kerbo::Api::Client::ApiException::MAX_BODY_IN_MESSAGE));
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning).size(), 0u);
    EXPECT_EQ(Sent("POST /v2/progress"), 1u) << "no retry";
}

TEST_F(KerboApiNetworkTest, AFailedRegistrationStillCreatesTheServicesAndDropsReports) {
    server.Reply("/v1/users", CannedReply{.status = 503, .body = "down"});
    server.Reply("/v1/profiles", CannedReply{.status = 401, .body = "no token"});
    server.Reply("/v1/user-tags", CannedReply{.status = 401, .body = "no token"});
    // Passes although the registration was refused, because the services are created and their
    // reads sent in any case.
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Sent("POST /v1/users"), 1u) << "one registration attempt";
    EXPECT_FALSE(KerboApi::AuthenticationService().IsAuthenticated());
    EXPECT_EQ(log.Count("Authenticated : False"), 1u);
    EXPECT_EQ(log.Count("AuthService → Raising Authenticated event..."), 0u);
    for (const char* read : {"GET /v1/profiles", "GET /v1/user-tags"}) {
        EXPECT_FALSE(Requests(read)[0].HasHeader("Authorization")) << read << " goes out without a token";
    }
    // The reads fail on their own after `StartUp` has seen them arrive, so their log lines may
    // need more frames.
    ASSERT_TRUE(RunUntil([&] { return log.Count("Error calling Get") >= 2; }));
    EXPECT_EQ(log.Count("(ProfileService.InitializeProfile) :: Error calling Get: no token"), 1u);
    EXPECT_EQ(log.Count("(UserTagService.Initialize) :: Error calling Get1: no token"), 1u);
    EXPECT_FALSE(KerboApi::ProfileService().Profile.has_value());
    EXPECT_FALSE(KerboApi::UserTagService().HasTag());
    EXPECT_EQ(KerboApi::UserTagService().Tag(), "");
    EXPECT_EQ(KerboApi::UserTagService().Company(), "");

    // A refused report looks like a sent one to the caller, as the task completes either way. The
    // log line is the one sign of it, and it is there as soon as the call returns.
    EXPECT_TRUE(KerboApi::ProgressService().SendLevelCompleteEventAsync(1).IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(LEVEL_REFUSED), 1u);
    Settle();
    EXPECT_EQ(Sent("POST /v2/progress"), 0u);
}

TEST_F(KerboApiNetworkTest, ADeviceWithoutAnAdvertisingIdRegistersWithAnEmptyOne) {
    sdk->googleAdId.reset();
    // The fake repeats its single empty answer, so all ten tries miss. Their waits pass on the
    // virtual clock while `StartUp` runs frames.
    sdk->adIds = {std::string()};
    ASSERT_TRUE(StartUp());
    const auto body = nlohmann::json::parse(Requests("POST /v1/users")[0].body);
    EXPECT_EQ(body.at("vendorAdId"), "");
    EXPECT_EQ(body.at("deviceId"), "") << "no ad id within its tries";
    // Both ids are empty here, and the registration still counts as a full one.
    EXPECT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
}

// Either thread may come first, so the test accepts both ids but insists on one registration. That
// request and `ApiUtil` must agree on the id that won.
TEST_F(KerboApiNetworkTest, InitFromTwoThreadsAndAgainStartsOnceWithTheFirstId) {
    std::thread a([] { KerboApi::Init(GAME_ID); });
    std::thread b([] { KerboApi::Init(OTHER_GAME_ID); });
    a.join();
    b.join();
    // Called before any frame has run, while the start-up is still under way; the call further
    // down comes after the services exist. Neither may start a second one.
    KerboApi::Init(GAME_ID);
    ASSERT_TRUE(RunUntil([] { return KerboApi::IsServicesCreated(); }));
    KerboApi::Init(OTHER_GAME_ID);
    RunUntil([this] { return Sent("GET /v1/user-tags") == 1; });
    ASSERT_EQ(Sent("POST /v1/users"), 1u);
    const std::string gameId = Requests("POST /v1/users")[0].Header("X-GAME-ID");
    EXPECT_TRUE(gameId == GAME_ID || gameId == OTHER_GAME_ID) << gameId;
    EXPECT_EQ(ApiUtil::GameId(), gameId);
}

TEST_F(KerboApiNetworkTest, ARestartKeepsTheStoredTokenAndRegistersNoMore) {
    ASSERT_TRUE(StartUp());
    Restart();
    ASSERT_TRUE(StartUp());
    // Still the one registration of the first start. The second start took its token from the data
    // folder, which the restart leaves alone.
    EXPECT_EQ(Sent("POST /v1/users"), 1u);
    EXPECT_EQ(Requests("GET /v1/profiles").back().Header("Authorization"), "Bearer " + ACCESS);
    EXPECT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
}

TEST_F(KerboApiNetworkTest, TheMigrationKeyLogsOutBeforeTheFlowOnce) {
    ASSERT_TRUE(StartUp());
    Restart();
    // Set after `Restart`, which resets the preferences, and before `StartUp`, which has to find
    // the key.
    Engine::PlayerPrefs::SetInt(Kerbo::Api::AuthService::MIGRATION_KEY, 1);
    ASSERT_TRUE(StartUp());
    // One registration from the first start and one after the logout.
    EXPECT_EQ(Sent("POST /v1/users"), 2u) << "the stored account was dropped and the device registered anew";
    // The key is removed once it has been acted on, so a later start keeps its account.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Kerbo::Api::AuthService::MIGRATION_KEY));
}

TEST_F(KerboApiNetworkTest, AFailedStartUpIsFinalForTheProcess) {
    // This folder does not exist, which makes the start-up fail before anything is sent.
    Engine::DataFolder::SetPath(folder / "gone");
    KerboApi::Init(GAME_ID);
    // The task is optional and absent until a start-up has been launched, so it is checked before
    // it is read.
    RunUntil([] { return KerboApi::InitTask() && KerboApi::InitTask()->IsCompleted(); });
    ASSERT_TRUE(KerboApi::InitTask().has_value());
    EXPECT_TRUE(KerboApi::InitTask()->IsFaulted());
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Exception).size(), 1u);
    Engine::DataFolder::SetPath(folder.Path());
    // The folder is usable again, yet this `Init` must not try a second time: no services appear
    // and the server has no request at all.
    KerboApi::Init(GAME_ID);
    Settle();
    EXPECT_FALSE(KerboApi::IsServicesCreated());
    EXPECT_EQ(server.RequestCount(), 0u);
}

// A run whose authentication address is still a built-in placeholder sends nothing and says once
// that the backend is not configured; the addresses it does have stay untouched.
TEST_F(KerboApiNetworkTest, APlaceholderAuthenticationAddressSendsNothing) {
    // One address has a subdomain and the other is the bare domain; both must be recognised as
    // placeholders.
    for (const char* placeholder : {"https://auth.example.com", "https://example.com"}) {
        SCOPED_TRACE(placeholder);
        // A start-up runs once per process, so each address needs a fresh one.
        Restart();
        log.Clear();
        Engine::Settings::Override("AUTH_URL", placeholder);
        KerboApi::Init(GAME_ID);
        ASSERT_TRUE(RunUntil([] { return KerboApi::InitTask() && KerboApi::InitTask()->IsCompleted(); }));
        // The second call must not repeat the message, which is counted below.
        KerboApi::Init(GAME_ID);
        Settle();
        // An address that was left unset ends the start-up early but in good order: the task does
        // not fail and no error is logged.
        EXPECT_FALSE(KerboApi::InitTask()->IsFaulted());
        EXPECT_EQ(log.Count("the backend is not configured"), 1u);
        EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
        EXPECT_FALSE(KerboApi::IsServicesCreated());
        EXPECT_FALSE(KerboApi::AuthenticationService().IsAuthenticated());
        EXPECT_EQ(server.RequestCount(), 0u);
    }
    // A configured address starts as before.
    Restart();
    Engine::Settings::Override("AUTH_URL", server.Url());
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Sent("POST /v1/users"), 1u);
}

// Each service whose address is still its placeholder sends nothing and says so once, while the
// services that have an address work as before.
TEST_F(KerboApiNetworkTest, AServiceLeftAtItsPlaceholderSendsNothingWhileTheOthersWork) {
    Engine::Settings::Override("LEVEL_URL", "https://level.example.com");
    Engine::Settings::Override("PROFILE_URL", "https://profile.example.com");
    // The configurations already hold the loopback address from the fixture, so they have to be
    // built again to pick up the two overrides.
    Plumwick::Testing::ResetBackendConfigurations();
    KerboApi::Init(GAME_ID);
    // `StartUp` cannot be used here, because it waits for a profile read and this test expects
    // none.
    ASSERT_TRUE(RunUntil([this] { return KerboApi::IsServicesCreated() && Sent("GET /v1/user-tags") == 1; }));
    Settle();
    ASSERT_TRUE(KerboApi::AuthenticationService().IsAuthenticated());
    // Two reports for the same service show that its message is not repeated for the second.
    for (int level : {3, 4}) {
        KerboApi::ProgressService().SendLevelCompleteEventAsync(level).Forget();
    }
    Settle();

    for (const auto& request : server.Requests()) {
        EXPECT_FALSE(request.path.starts_with("/v2/progress") || request.path.starts_with("/v1/profiles"))
            << request.method << " " << request.path;
    }
    EXPECT_EQ(log.Count("LEVEL_URL is not configured"), 1u);
    EXPECT_EQ(log.Count("PROFILE_URL is not configured"), 1u);
    // One line for each of the two services and no more: the text is a part of both messages
    // counted above.
    EXPECT_EQ(log.Count("is not configured"), 2u) << "the configured services say nothing";
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Exception).empty());
}

TEST_F(KerboApiNetworkTest, RepairsActOnlyOnTheWrongDeviceIdsTheyKnow) {
    // Stored as the advertising id: the update answers 409, so the account starts over.
    server.Reply("/v1/users", CannedReply{.body = Registered("same", "same")});
    // The account now has the same text as device id and advertising id, which is the state that
    // `FixWrongDeviceId` looks for.
    ASSERT_TRUE(StartUp());
    server.Reply("/v3/users", CannedReply{.status = 409, .body = "taken"});
    // Must be in place before the repair starts, since the new registration within it takes this
    // answer.
    server.Reply("/v1/users", CannedReply{.body = Registered("adid-1", "gaid-1")});
    const Engine::Task<bool> fixed = KerboApi::AuthenticationService().FixWrongDeviceId();
    ASSERT_TRUE(RunUntil([&] { return fixed.IsCompleted(); }));
    // True although the update was refused: after the 409 the repair logs out and registers again,
    // which makes the second registration. The refusal is logged as one exception.
    EXPECT_TRUE(fixed.Result());
    EXPECT_EQ(Requests("PUT /v3/users")[0].query, "deviceId=adid-1");
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Exception).size(), 1u);
    EXPECT_EQ(Sent("POST /v1/users"), 2u);
    EXPECT_EQ(ApiUtil::Authentication()->User().DeviceId, "adid-1");

    // Now the ids differ: nothing to repair.
    const Engine::Task<bool> again = KerboApi::AuthenticationService().FixWrongDeviceId();
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    EXPECT_FALSE(again.Result());
    // This repair looks for the all-zero device id alone, so with "adid-1" it changes nothing and
    // answers false.
    const Engine::Task<bool> notZero = KerboApi::AuthenticationService().LogoutAndFixDeviceId();
    ASSERT_TRUE(RunUntil([&] { return notZero.IsCompleted(); }));
    EXPECT_FALSE(notZero.Result());
    EXPECT_EQ(Sent("PUT /v3/users"), 1u);
    EXPECT_EQ(Sent("POST /v1/users"), 2u);

    // The all-zero device id: logged out and registered again.
    server.Reply("/v1/users", CannedReply{.body = Registered(Kerbo::Api::AuthService::ZERO_GUID, "gaid-1")});
    // Logging out and in again is how the stored account gets the all-zero id; this is the third
    // registration.
    ApiUtil::Authentication()->Logout();
    const Engine::Task<> relogin = KerboApi::AuthenticationService().AuthenticateAsync();
    ASSERT_TRUE(RunUntil([&] { return relogin.IsCompleted(); }));
    // The reply is changed back after that login and before the repair, so the repair receives a
    // usable id.
    server.Reply("/v1/users", CannedReply{.body = Registered("adid-1", "gaid-1")});
    const Engine::Task<bool> zero = KerboApi::AuthenticationService().LogoutAndFixDeviceId();
    ASSERT_TRUE(RunUntil([&] { return zero.IsCompleted(); }));
    EXPECT_TRUE(zero.Result());
    // Two registrations from the first part, one to store the all-zero id and one by the repair.
    EXPECT_EQ(Sent("POST /v1/users"), 4u);
    EXPECT_EQ(ApiUtil::Authentication()->User().DeviceId, "adid-1");
}

TEST_F(KerboApiNetworkTest, UpdatesReplaceTheRecordsAndFailuresKeepThem) {
    ASSERT_TRUE(StartUp());
    auto& tags = KerboApi::UserTagService();
    int tagEvents = 0;
    // Added after the start-up, so the tag's first read is not counted and the number starts at 0.
    tags.UserTagUpdated.Subscribe([&](const auto&) { ++tagEvents; });
    struct Case {
        const char* tag;
        const char* company;
        const char* query;
        const char* companyAfter;
    };
    // An empty company is left out of the query, and the kept record holds on to the company it
    // had: after "silver" it is still "acme". A company that is given replaces it.
    const Case cases[] = {
        {"silver", "", "tag=silver", "acme"},
        {"bronze", "globex", "tag=bronze&company=globex", "globex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        server.Reply("/v1/user-tags", CannedReply{.body = "\"saved\""});
        const Engine::Task<> update = tags.UpdateUserTag(c.tag, c.company);
        ASSERT_TRUE(RunUntil([&] { return update.IsCompleted(); }));
        // Throws if the update failed, so an error shows here and not in the comparisons that
        // follow.
        update.Result();
        EXPECT_EQ(Requests("POST /v1/user-tags").back().query, c.query);
        EXPECT_EQ(tags.Tag(), c.tag);
        EXPECT_EQ(tags.Company(), c.companyAfter);
        EXPECT_EQ(tags.UserTag->ToJson().find("\"id\""), std::string::npos) << "the all-zero id is left out";
    }
    EXPECT_EQ(tagEvents, 2);

    server.Reply("/v1/user-tags", CannedReply{.status = 500, .body = "no"});
    const Engine::Task<> failed = tags.UpdateUserTag("lost", "");
    ASSERT_TRUE(RunUntil([&] { return failed.IsCompleted(); }));
    // The caller learns of the failure from the task. The record and the event count stay as the
    // last good update left them.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(tags.Tag(), "bronze");
    EXPECT_EQ(tagEvents, 2);

    auto& profiles = KerboApi::ProfileService();
    // The service sends its own stored profile, so a caller changes that object first and then
    // calls `UpdateProfile`.
    profiles.Profile->DisplayName = "Bea";
    server.Reply("/v1/profiles", CannedReply{.body = PROFILE});
    const Engine::Task<> update = profiles.UpdateProfile();
    ASSERT_TRUE(RunUntil([&] { return update.IsCompleted(); }));
    update.Result();
    const auto sent = nlohmann::json::parse(Requests("PUT /v1/profiles")[0].body);
    EXPECT_EQ(sent.at("displayName"), "Bea");
    EXPECT_EQ(sent.at("region"), "WORLD_WIDE");
    // The server answers with the unchanged profile, and that answer replaces the local edit:
    // "Bea" was sent and "Ann" is kept.
    EXPECT_EQ(profiles.Profile->DisplayName, "Ann") << "the answer is kept";
}

}  // namespace

namespace {

using Kerbo::Api::LoggerService;
using Kerbo::Api::PerformanceLogFile;

// Builds a log with one profiler sample and one event. Just the version differs between runs, so
// the posted versions tell which files went out and in what order.
PerformanceLogFile RunOf(const std::string& version) {
    PerformanceLogFile file;
    file.VersionName = version;
    file.VersionCode = 7;
    // A whole day in UTC, so the expected text has a time of zero in any time zone.
    file.Created_At = Kerbo::Api::Client::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 4));
    file.DeviceModel = "Pixel";
    file.DeviceRAM = 2048;
    file.ProfilerDatas->emplace_back(1, 60, 16.5f, 100, 20, 120);
    file.EventDatas->emplace_back(3, "boot");
    return file;
}

TEST_F(KerboApiNetworkTest, ProfilerUploadPostsOneFileAtATimeAndReportsAsDocumented) {
    ASSERT_TRUE(StartUp());
    const std::string longBody = "oops\n" + std::string(2000, 'y');
    PerformanceLogFile unnamed = RunOf("x");
    // The version name is required, so this record is refused while its request is being built and
    // nothing is posted for it.
    unnamed.VersionName.reset();
    // `completed` is 1 when the callback must get true and 0 when it must get false. `errorStart`
    // is null when the upload must succeed.
    struct Case {
        const char* name;
        std::optional<LoggerService::LogFiles> files;
        int status;
        // The versions posted, in order.
        std::vector<std::string> posted;
        // -1: onComplete is not called.
        int completed;
        const char* errorStart;
    };
    // Files go out one after another, and the first problem ends the upload. With a, an absent
    // entry and c, just "a" is posted and the callback is not called. With the unnamed record in
    // the middle it is also just "a", but the callback gets false. An empty list counts as
    // success, an absent one as failure.
    const Case cases[] = {
        {"three files",
         LoggerService::LogFiles{RunOf("a"), RunOf("b"), RunOf("c")},
         200,
         {"a", "b", "c"},
         1,
         nullptr},
        {"an empty list", LoggerService::LogFiles{}, 200, {}, 1, nullptr},
        {"an absent entry stops at once",
         LoggerService::LogFiles{RunOf("a"), std::nullopt, RunOf("c")},
         200,
         {"a"},
         -1,
         "Profiler Recorder log returned null or empty!"},
        {"a record refusing a missing field",
         LoggerService::LogFiles{RunOf("a"), unnamed, RunOf("c")},
         200,
         {"a"},
         0,
         "SendProfilerRecorderDataToServerAsync --> std::invalid_argument: versionName is a required "
         "property "
         "for ProfilerLog and cannot be null"},
        {"a failing reply",
         LoggerService::LogFiles{RunOf("a"), RunOf("b")},
         500,
         {"a"},
         0,
         "SendProfilerRecorderDataToServerAsync --> "},
        {"an absent list", std::nullopt, 200, {}, 0, "SendProfilerRecorderDataToServerAsync --> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Reply("/v1/profiler-log", CannedReply{.status = c.status, .body = longBody});
        // Posts of earlier cases stay in the record, so this case's files begin at this index.
        const size_t before = Sent("POST /v1/profiler-log");
        log.Clear();
        std::vector<bool> completions;
        const Engine::Task<> upload = KerboApi::LoggerService().SendProfilerRecorderDataToServerAsync(
            c.files, [&](bool ok) { completions.push_back(ok); });
        ASSERT_TRUE(RunUntil([&] { return upload.IsCompleted(); }));
        // Failures reach the caller through the callback and the log, while the task itself
        // completes normally.
        EXPECT_TRUE(upload.IsCompletedSuccessfully()) << "never fails";
        Settle();
        const auto posts = Requests("POST /v1/profiler-log");
        ASSERT_EQ(posts.size(), before + c.posted.size());
        for (size_t i = 0; i < c.posted.size(); ++i) {
            const RecordedRequest& post = posts[before + i];
            const auto body = nlohmann::json::parse(post.body);
            EXPECT_EQ(body["versionName"], c.posted[i]);
            EXPECT_EQ(body["platform"], "ANDROID");
            EXPECT_EQ(body["device"], "Pixel");
            EXPECT_EQ(body["ram"], 2048.0);
            EXPECT_EQ(body["profiledAt"], "2026-03-04T00:00:00Z");
            EXPECT_EQ(body["eventData"], nlohmann::json::parse(R"([{"time":3,"name":"boot"}])"));
            EXPECT_EQ(post.Header("Authorization"), "Bearer " + ACCESS);
            EXPECT_EQ(post.Header("X-GAME-ID"), GAME_ID);
        }
        if (c.completed < 0) {
            EXPECT_TRUE(completions.empty());
        } else {
            // Comparing the whole list also shows that the callback ran once.
            EXPECT_EQ(completions, std::vector<bool>{c.completed == 1});
        }
        const auto errors = log.Lines(Engine::LogSeverity::Error);
        if (c.errorStart == nullptr) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(log.Count("Profiler log data has been sent successfully!"), 1u);
        } else {
            // Stops the test here if no error was logged, since the checks below read the first
            // entry.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors[0].starts_with(c.errorStart)) << errors[0];
            EXPECT_EQ(log.Count("Profiler log data has been sent successfully!"), 0u);
        }
        // The message may hold the capped body, but neither the access token nor the server's
        // address.
        if (c.status == 500) {
            const std::string capped =
                longBody.substr(0, Kerbo::Api::Client::ApiException::MAX_BODY_IN_MESSAGE);
            EXPECT_NE(errors[0].find("Error calling Save: " + capped), std::string::npos) << errors[0];
            EXPECT_EQ(errors[0].find(longBody), std::string::npos) << "the body is capped";
            EXPECT_EQ(errors[0].find(ACCESS), std::string::npos);
            EXPECT_EQ(errors[0].find(server.Url()), std::string::npos);
        }
    }
}

TEST_F(KerboApiNetworkTest, ProfilerUploadAndSetUserTagNeedAuthentication) {
    server.Reply("/v1/users", CannedReply{.status = 503, .body = "down"});
    ASSERT_TRUE(StartUp());
    // Drops the lines of the refused registration, so the warnings compared below come from the
    // two calls alone.
    log.Clear();
    bool called = false;
    const Engine::Task<> upload = KerboApi::LoggerService().SendProfilerRecorderDataToServerAsync(
        LoggerService::LogFiles{RunOf("a")}, [&](bool) { called = true; });
    EXPECT_TRUE(upload.IsCompletedSuccessfully());
    KerboApi::LoggerService().SetUserTag("vip", "acme");
    Settle();
    // A refused upload does not call back at all, so code that waits for the callback must not
    // count on it.
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
              (std::vector<std::string>{
                  "Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.",
                  "Cannot run SetUserTag. Authentication is not completed."}));
    EXPECT_EQ(Sent("POST /v1/profiler-log"), 0u);
    EXPECT_EQ(Sent("POST /v1/user-tags"), 0u);
}

TEST_F(KerboApiNetworkTest, UserTagIsReadAndSetThroughTheLoggerService) {
    ASSERT_TRUE(StartUp());
    log.Clear();
    const auto read = KerboApi::LoggerService().GetUserTag();
    ASSERT_TRUE(RunUntil([&] { return read.IsCompleted(); }));
    ASSERT_TRUE(read.Result().has_value());
    EXPECT_EQ(read.Result()->Tag, "gold");
    // The record is printed over several lines, and this matches the first of them.
    EXPECT_EQ(log.Count("User Tag is : class UserTag {\n"), 1u);

    // Logged before any reply, and a failing reply is lost.
    server.Reply("/v1/user-tags", CannedReply{.status = 500, .body = "no"});
    KerboApi::LoggerService().SetUserTag("vip", "acme");
    // Checked before any frame has run: the line says that the tag was saved although no answer
    // can have been handled yet.
    EXPECT_EQ(log.Count("User Tag Saved : vip"), 1u);
    ASSERT_TRUE(RunUntil([&] { return Sent("POST /v1/user-tags") == 1; }));
    Settle();
    EXPECT_EQ(Requests("POST /v1/user-tags")[0].query, "tag=vip&company=acme");
    // The 500 leaves no trace in the log, so a caller cannot tell that the tag was not stored.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
    EXPECT_EQ(KerboApi::UserTagService().Tag(), "gold") << "the kept copy is not updated";
}

TEST_F(KerboApiNetworkTest, ConfigurationFactoriesSendTheAuthenticationOfTheirClass) {
    const Kerbo::Api::Client::Uuid game = *Kerbo::Api::Client::Uuid::Parse(GAME_ID);
    server.Reply(std::string("/v1/library-version/") + GAME_ID, CannedReply{.body = "[]"});
    // Made before `Init`, so there is no game id yet. The three factories below throw in the same
    // state.
    const auto early = ApiUtil::LibraryVersionApi()->GetAllLibraryVersionsAsync(game);
    ASSERT_TRUE(RunUntil([&] { return early.IsCompleted(); }));
    EXPECT_TRUE(early.IsCompletedSuccessfully()) << "usable before Init";
    EXPECT_THROW(ApiUtil::GameConfigApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::ProfilerApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::BuildInfoApi(), std::logic_error);

    ASSERT_TRUE(StartUp());
    server.Reply("/configs/main", CannedReply{.body = R"({"tag":"main","data":{}})"});
    const auto config = ApiUtil::GameConfigApi()->GameConfigAsync("main");
    const auto later = ApiUtil::LibraryVersionApi()->GetAllLibraryVersionsAsync(game);
    ASSERT_TRUE(RunUntil([&] { return config.IsCompleted() && later.IsCompleted(); }));
    EXPECT_EQ(config.Result().Tag, "main");
    const auto configRead = Requests("GET /configs/main").at(0);
    EXPECT_EQ(configRead.Header("X-GAME-ID"), GAME_ID);
    // The start-up has stored a token by now, so its absence is a property of this client and not
    // of a missing login.
    EXPECT_FALSE(configRead.HasHeader("Authorization")) << "no bearer even with a stored token";
    // Covers both reads, the one before `Init` and the one after it, so having an id and a token
    // later does not change what this client sends.
    for (const RecordedRequest& request : Requests(std::string("GET /v1/library-version/") + GAME_ID)) {
        EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
        EXPECT_FALSE(request.HasHeader("Authorization"));
    }
}

}  // namespace
