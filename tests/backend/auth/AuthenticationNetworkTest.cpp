/*
 * Runs the Authentication facade against a loopback HTTP server and temporary folders, and checks
 * the requests it sends, the credential files it leaves, the lines it logs and the errors it
 * raises. A typical test writes credential files, sets canned replies, makes the facade, waits for
 * its flow to end and then compares the results. The clock, the settings, the client configuration
 * and the facade are process-wide, so the fixture sets them up before a test and takes them back
 * afterwards. Tokens are built with expiry times relative to one fixed moment, to which the
 * virtual clock is also set, so whether a token has expired does not depend on the day of the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/ApiUtil.h"
#include "backend/auth/AuthExceptions.h"
#include "backend/auth/Authentication.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/services/auth/AuthClient.h"
#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/backend/auth/AuthTestSupport.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Kerbo::AuthClient::SocialLoginStateException;
using Kerbo::BAuthServer::Model::SocialLoginRequest;
using Kerbo::BAuthServer::Model::UserRegistrationRequest;
using Kerbo::KerboApiClient::Authentication;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::JwtExpiringAt;
using Plumwick::Testing::LoopbackServer;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::RecordingAuthLogger;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

// Unix time in seconds, as the "exp" field of the tokens has it. The fixture starts the virtual
// clock here, in milliseconds, so NOW - 60 is a minute past and NOW + 3600 an hour ahead.
constexpr int64_t NOW = 1797582996;
// The constants from here on are built from one another and are initialised from top to bottom, so
// each must stay below those it uses.
const std::string USER_ID = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// Every token of these tests, so none may show in a log line.
const std::string OLD_ACCESS = JwtExpiringAt(NOW - 60, "old-access");
const std::string VALID_ACCESS = JwtExpiringAt(NOW + 3600, "valid-access");
// A refresh token that has itself run out. Together with a stored social provider it makes the
// flow stop with SocialLoginStateException before any request.
const std::string OLD_REFRESH = JwtExpiringAt(NOW - 30, "old-refresh");
const std::string REFRESH = JwtExpiringAt(NOW + 86400, "refresh");
const std::string NEW_ACCESS = JwtExpiringAt(NOW + 7200, "new-access");
const std::string NEW_REFRESH = JwtExpiringAt(NOW + 99999, "new-refresh");
const std::string SOCIAL_TOKEN = "social-secret-token";
// ExpectNoTokenInAnyLine looks for exactly these, so a token added above has to be added here too,
// or a log line showing it would pass unnoticed. The strings are copied, which is why the list
// comes after them.
const std::vector<std::string> ALL_TOKENS = {OLD_ACCESS, VALID_ACCESS, OLD_REFRESH, REFRESH,
                                             NEW_ACCESS, NEW_REFRESH,  SOCIAL_TOKEN};

// The exact text of tokenData.dat, with its line breaks and two-space indent. Tests compare files
// byte for byte with it, so a change in the writer's layout fails them even if the JSON means the
// same.
std::string TokenFile(const std::string& access, const std::string& refresh) {
    return "{\n  \"access_token\": \"" + access + "\",\n  \"refresh_token\": \"" + refresh + "\"\n}";
}

// The username is inserted as raw JSON, so the caller brings the quotes: "\"ann\"" gives
// "username":"ann", while "null" gives a JSON null. Unlike the token file, this text has no spaces
// or line breaks.
std::string UserFile(const std::string& username) {
    return R"({"id":")" + USER_ID + R"(","username":)" + username + R"(,"deviceId":"dev","vendorAdId":"ad"})";
}

// The reply to a registration, with the user and the token pair nested. The user part is the very
// text of UserFile, so a test can expect user.dat to equal UserFile with the same username.
std::string Registered(const std::string& username) {
    return R"({"user":)" + UserFile(username) + R"(,"token":{"access_token":")" + NEW_ACCESS +
           R"(","refresh_token":")" + NEW_REFRESH + R"("}})";
}

// The reply to a refresh is the bare pair, without the "token" object that a registration reply
// puts around it.
const std::string REFRESHED =
    R"({"access_token":")" + NEW_ACCESS + R"(","refresh_token":")" + NEW_REFRESH + R"("})";

// The device "dev" and the vendor id "ad" are the same as in UserFile, and the expected
// registration lines in the log repeat them.
UserRegistrationRequest Request() {
    return UserRegistrationRequest("brand", "model", "os", "dev", "ad",
                                   UserRegistrationRequest::PlatformEnum::ANDROID, "fv");
}

// The members are constructed before the constructor's body and destroyed after the destructor's
// body. The server and the folder therefore exist while the configuration is pointed at them, and
// still exist while the facade is being dropped.
class AuthenticationTest : public ::testing::Test {
protected:
    // The order matters: the settings are registered before one is overridden, and the override is
    // in place before the client configuration and the facade are made. Otherwise requests could
    // go to the default address instead of the loopback server.
    AuthenticationTest() {
        Engine::detail::TimeControl::Reset();
        Engine::Clock::UseVirtualClock(NOW * 1000);
        Kerbo::Api::Client::BackendSettings::Register();
        Engine::Settings::Override("AUTH_URL", server.Url());
        // Made again over the override: the refresh's endpoint object has only the defaults.
        Kerbo::BAuthServer::Client::GlobalConfiguration::SetInstance(
            Kerbo::BAuthServer::Client::GlobalConfiguration::NewConfiguration());
        Kerbo::Api::ApiUtil::Init("game", folder.Path().string());
    }
    // Undoes the process-wide changes for the next test. The overrides are cleared before the
    // configuration is made again, since one made earlier would still carry the address of this
    // test's server.
    ~AuthenticationTest() override {
        Authentication::ForgetInstance();
        Kerbo::Api::ApiUtil::ForgetConfiguration();
        Engine::Settings::ClearOverrides();
        Kerbo::BAuthServer::Client::GlobalConfiguration::SetInstance(
            Kerbo::BAuthServer::Client::GlobalConfiguration::NewConfiguration());
        Engine::Clock::UseSystemClock();
    }

    // Init replaces the process-wide instance, so a second call on the same folder stands for a
    // restart of the game: the new facade has only the files to go by.
    std::shared_ptr<Authentication> Start() {
        Authentication::Init("game", folder.Path().string(), logger);
        return Authentication::Instance();
    }

    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& request : server.Requests()) {
            sent.push_back(request.method + " " + request.path);
        }
        return sent;
    }

    // Reads the sink and not the logger, because the sink also gets lines written straight to the
    // engine's log. It looks for whole tokens; ExpectNoPartOf is the stricter check for fragments.
    void ExpectNoTokenInAnyLine() const {
        for (const std::string& line : sink.Texts()) {
            for (const std::string& token : ALL_TOKENS) {
                EXPECT_EQ(line.find(token), std::string::npos) << line;
            }
        }
    }

    AsyncLoop loop;
    CapturingLogSink sink;
    LoopbackServer server;
    TemporaryFolder folder;
    // Shared by each facade that a test makes, so the lines of a restart are added to the earlier
    // ones until the test calls Clear.
    std::shared_ptr<RecordingAuthLogger> logger = std::make_shared<RecordingAuthLogger>();
};

// Goes through the possible starts as a table. Each scenario gets its own folder and server, so
// neither files nor request counts carry over from the one before.
TEST_F(AuthenticationTest, EachStartKeepsRefreshesOrRegistersTheAccount) {
    // How the flow ended: it succeeded, it ended without throwing but handed an exception to
    // onError, or it threw SocialLoginStateException to the awaiting code.
    enum class Outcome { Completed, ErrorCallback, SocialLoginState };
    struct Scenario {
        const char* name;
        std::map<std::string, std::string> files;
        std::optional<CannedReply> refresh;
        std::optional<CannedReply> registration;
        std::vector<std::string> sent;
        // nullopt: the file is absent afterwards.
        std::map<std::string, std::optional<std::string>> filesAfter;
        Outcome outcome;
    };
    // Replies are supplied even where none should be used: the social scenario has good answers
    // for both paths, so its empty request list shows that the flow chose to stop. In the scenario
    // with a refresh answered 500, the username changes from "old" to "ann", which shows that the
    // registration rewrote user.dat as well as the token file.
    const Scenario scenarios[] = {
        {"no files: registration, files written",
         {},
         std::nullopt,
         CannedReply{.body = Registered("\"ann\"")},
         {"POST /v1/users"},
         {{"tokenData.dat", TokenFile(NEW_ACCESS, NEW_REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         Outcome::Completed},
        {"a valid token: no request",
         {{"tokenData.dat", TokenFile(VALID_ACCESS, REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         std::nullopt,
         std::nullopt,
         {},
         {{"tokenData.dat", TokenFile(VALID_ACCESS, REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         Outcome::Completed},
        {"an expired token: refresh, new files",
         {{"tokenData.dat", TokenFile(OLD_ACCESS, REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         CannedReply{.body = REFRESHED},
         std::nullopt,
         {"POST /token/refresh"},
         {{"tokenData.dat", TokenFile(NEW_ACCESS, NEW_REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         Outcome::Completed},
        {"a refresh answered 500: token file deleted, registration on the next pass",
         {{"tokenData.dat", TokenFile(OLD_ACCESS, REFRESH)}, {"user.dat", UserFile("\"old\"")}},
         CannedReply{.status = 500, .body = "down"},
         CannedReply{.body = Registered("\"ann\"")},
         {"POST /token/refresh", "POST /v1/users"},
         {{"tokenData.dat", TokenFile(NEW_ACCESS, NEW_REFRESH)}, {"user.dat", UserFile("\"ann\"")}},
         Outcome::Completed},
        {"a social provider with an expired refresh: no request, no retry",
         {{"tokenData.dat", TokenFile(OLD_ACCESS, OLD_REFRESH)}, {"socialProvider.dat", "GOOGLE"}},
         CannedReply{.body = REFRESHED},
         CannedReply{.body = Registered("\"ann\"")},
         {},
         {{"tokenData.dat", TokenFile(OLD_ACCESS, OLD_REFRESH)}, {"socialProvider.dat", "GOOGLE"}},
         Outcome::SocialLoginState},
        {"a registration answered 500 goes to onError and writes nothing",
         {},
         std::nullopt,
         CannedReply{.status = 500, .body = "down"},
         {"POST /v1/users"},
         {{"tokenData.dat", std::nullopt}, {"user.dat", std::nullopt}},
         Outcome::ErrorCallback},
        {"a registration answered without a user writes nothing",
         {},
         std::nullopt,
         CannedReply{.body = R"({"user":null,"token":{"access_token":"a","refresh_token":"r"}})"},
         {"POST /v1/users"},
         {{"tokenData.dat", std::nullopt}, {"user.dat", std::nullopt}},
         Outcome::ErrorCallback},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        TemporaryFolder data;
        for (const auto& [name, content] : s.files) {
            WriteBytes(data / name, content);
        }
        LoopbackServer replies;
        Engine::Settings::Override("AUTH_URL", replies.Url());
        // The configuration must be made again after the override in each round. Without this, a
        // refresh would go to the server of an earlier round, which is already gone.
        Kerbo::BAuthServer::Client::GlobalConfiguration::SetInstance(
            Kerbo::BAuthServer::Client::GlobalConfiguration::NewConfiguration());
        if (s.refresh) {
            replies.Reply("/token/refresh", *s.refresh);
        }
        if (s.registration) {
            replies.Reply("/v1/users", *s.registration);
        }
        Authentication::Init("game", data.Path().string(), logger);
        int callbacks = 0;
        std::exception_ptr reported;
        // Up to five passes with a first wait of 1000 ms. The lambdas hold references to locals of
        // this round, so the flow has to be awaited before the round ends. A registration answered
        // 500 still expects a single POST: that failure goes to onError and is not tried again.
        auto flow = Authentication::Instance()->EnsureAuthenticatedWithRetryAsync(
            Request(), 5, 1000, [&] { ++callbacks; }, [&](std::exception_ptr error) { reported = error; });
        Outcome outcome = Outcome::Completed;
        try {
            Plumwick::Testing::AwaitHttp(flow);
            if (reported) {
                outcome = Outcome::ErrorCallback;
            }
        } catch (const SocialLoginStateException& error) {
            outcome = Outcome::SocialLoginState;
            EXPECT_EQ(error.SocialProvider(), SocialLoginRequest::ProviderEnum::GOOGLE);
            EXPECT_STREQ(error.what(), "RefreshToken expired, please login again");
        }
        EXPECT_EQ(outcome, s.outcome);
        // The success callback belongs to the pass that succeeds. After a failed refresh and a
        // registration on the second pass the count is therefore still 1, and on either kind of
        // failure it is 0.
        EXPECT_EQ(callbacks, s.outcome == Outcome::Completed ? 1 : 0);
        std::vector<std::string> sent;
        for (const auto& request : replies.Requests()) {
            sent.push_back(request.method + " " + request.path);
            EXPECT_EQ(request.HasHeader("Authorization"), false) << request.path;
            // The game id header is expected on a registration and must be absent on a refresh, so
            // the comparison checks both directions.
            EXPECT_EQ(request.HasHeader("X-GAME-ID"), request.path == "/v1/users") << request.path;
            if (request.path == "/token/refresh") {
                // The refresh token travels in the query and the body stays empty. The token can
                // be compared unescaped because base64url text and dots need no escaping in a
                // query.
                EXPECT_EQ(request.query, "refreshToken=" + REFRESH);
                EXPECT_EQ(request.body, "");
            }
        }
        // Compares the order as well as the content: the refresh has to come before the
        // registration that replaces it.
        EXPECT_EQ(sent, s.sent);
        for (const auto& [name, content] : s.filesAfter) {
            if (content) {
                EXPECT_EQ(ReadBytes(data / name), *content) << name;
            } else {
                EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
            }
        }
        ExpectNoTokenInAnyLine();
    }
}

TEST_F(AuthenticationTest, FailedRefreshLogsItsReasonThenRegistersAfterTheFirstWait) {
    WriteBytes(folder / "tokenData.dat", TokenFile(OLD_ACCESS, REFRESH));
    server.Reply("/token/refresh", CannedReply{.status = 500, .body = "down"});
    server.Reply("/v1/users", CannedReply{.body = Registered("\"ann\"")});
    // Retry count and delay are left to their defaults; the "Retrying in 1000ms" line below pins
    // the default first wait.
    auto flow = Start()->EnsureAuthenticatedWithRetryAsync(Request());
    Plumwick::Testing::AwaitHttp(flow);
    // Each pass first asks for a stored social provider, which is not there.
    const std::string noProvider =
        "warning: Unexpected error getting user data: No social provider is stored.";
    // The whole list is compared, so an extra, missing or moved line fails the test. One failed
    // refresh shows up three times, as each layer adds its own prefix: the refresh itself, the
    // token check around it and the retry loop. "down" at the end is the body of the 500 reply.
    const std::vector<std::string> expected = {
        noProvider,
        "warning: Access Token expired, refreshing...",
        "error: Failed to refresh tokens: Error calling GrantTokenByRefreshToken: down",
        "error: Failed to ensure valid token: Error calling GrantTokenByRefreshToken: down",
        "warning: EnsureAuthenticated attempt 1 failed. Retrying in 1000ms. Error: Error calling "
        "GrantTokenByRefreshToken: down",
        noProvider,
        "info: Could not found valid AccessToken, logging in as anonymous user with DeviceId: dev",
        "info: Anonymous User registration is successful. Access and refresh tokens are granted for user: ID "
        "(" +
            USER_ID + ") , Username (ann), DeviceId (dev), VendorAdId (ad)",
        "info: TokenData is persisted successfully.",
    };
    EXPECT_EQ(logger->Texts(), expected);
    ExpectNoTokenInAnyLine();
}

// A null username must be written as null and read back as an absent value, not as an empty string
// or a damaged file, or the account would be lost at the next start.
TEST_F(AuthenticationTest, RegistrationWithANullUserNameSurvivesARestart) {
    server.Reply("/v1/users", CannedReply{.body = Registered("null")});
    Plumwick::Testing::AwaitHttp(Start()->EnsureAuthenticatedWithRetryAsync(Request()));
    ASSERT_EQ(ReadBytes(folder / "user.dat"), UserFile("null"));

    const auto restarted = Start();
    // Cleared after the restart but before HasUser and User are called. The exact two lines
    // expected below thus also show that reading the null username logs nothing.
    logger->Clear();
    EXPECT_TRUE(restarted->HasUser());
    EXPECT_EQ(restarted->User().Id.ToString(), USER_ID);
    EXPECT_EQ(restarted->User().Username, std::nullopt);
    Plumwick::Testing::AwaitHttp(restarted->EnsureAuthenticatedWithRetryAsync(Request()));
    // The one request is the registration of the first start. The stored access token runs for
    // 7200 seconds from NOW, so the restart finds it valid.
    EXPECT_EQ(server.RequestCount(), 1u) << "the account is kept";
    EXPECT_EQ(logger->Texts(),
              (std::vector<std::string>{
                  "warning: Unexpected error getting user data: No social provider is stored.",
                  "info: AccessToken is valid and user is authenticated successfully, launching..."}));
}

TEST_F(AuthenticationTest, DamagedUserFileGivesTheDefaultUserAndItsLine) {
    WriteBytes(folder / "tokenData.dat", TokenFile(VALID_ACCESS, REFRESH));
    // The closing brace is missing, so the file does not parse. The token file is good, which is
    // why the flow still completes without a request and only the user falls back to the default.
    WriteBytes(folder / "user.dat", R"({"id":")" + USER_ID + R"(","username":"ann")");
    const auto auth = Start();
    Plumwick::Testing::AwaitHttp(auth->EnsureAuthenticatedWithRetryAsync(Request()));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(auth->HasUser());
    EXPECT_EQ(auth->User().Username, "username");
    bool found = false;
    for (const auto& [level, text] : logger->Lines()) {
        // Just the start of the text is compared, since the parser's reason follows it.
        found = found || (level == "error" && text.starts_with("Failed to deserialize user data: "));
    }
    EXPECT_TRUE(found);
}

// The stored token is valid, so each pass gets as far as the success callback, which notes the
// time and throws. An exception from the callback thus counts as a failed pass and goes through
// the same waits as any other.
TEST_F(AuthenticationTest, RetryLoopWaitsDoublingDelaysOnTheEngineClockThenGivesUp) {
    WriteBytes(folder / "tokenData.dat", TokenFile(VALID_ACCESS, REFRESH));
    std::vector<int64_t> passes;
    auto flow = Start()->EnsureAuthenticatedWithRetryAsync(Request(), 3, 1000, [&] {
        passes.push_back(Engine::Clock::UtcNowMilliseconds());
        throw std::runtime_error("callback broke");
    });
    // The loop is stepped directly because no HTTP is involved. The waits add up to 1000 + 2000 =
    // 3000 ms, about 177 frames of 17 ms, so the limit of 600 leaves ample room.
    ASSERT_TRUE(AsyncLoop::StepUntil([&] { return flow.IsCompleted(); }, 60 * 10));
    try {
        // No onError was passed, so after the last pass the callback's own exception comes out of
        // the flow here. There is no third wait, as no pass would follow it.
        flow.Result();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "callback broke");
    }
    ASSERT_EQ(passes.size(), 3u);
    // Each wait ends at the first frame that reaches it.
    const int64_t frame = 17;
    EXPECT_GE(passes[1] - passes[0], 1000);
    EXPECT_LE(passes[1] - passes[0], 1000 + frame);
    EXPECT_GE(passes[2] - passes[1], 2000);
    EXPECT_LE(passes[2] - passes[1], 2000 + frame);
    std::vector<std::string> retryLines;
    for (const std::string& text : logger->Texts()) {
        // Each pass also logs lines about the provider and the token; they are left out so that
        // the list holds the retry loop's lines alone.
        if (text.find("EnsureAuthenticated") != std::string::npos) {
            retryLines.push_back(text);
        }
    }
    EXPECT_EQ(retryLines,
              (std::vector<std::string>{
                  "warning: EnsureAuthenticated attempt 1 failed. Retrying in 1000ms. Error: callback broke",
                  "warning: EnsureAuthenticated attempt 2 failed. Retrying in 2000ms. Error: callback broke",
                  "error: EnsureAuthenticated failed after 3 attempts. Last error: callback broke"}));
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Each case has one bad argument and good ones beside it, so the message tells which check stopped
// it.
TEST_F(AuthenticationTest, ArgumentErrorsFailAtOnceWithoutARequestOrALine) {
    const auto auth = Start();
    struct Case {
        std::optional<UserRegistrationRequest> request;
        int32_t maxRetries;
        int32_t delay;
        const char* message;
    };
    const Case cases[] = {
        {Request(), 0, 1000, "Max retries must be greater than 0"},
        {Request(), 3, 0, "Initial delay must be greater than 0"},
        {std::nullopt, 3, 1000, "request"},
    };
    for (const Case& c : cases) {
        auto flow = auth->EnsureAuthenticatedWithRetryAsync(c.request, c.maxRetries, c.delay);
        // The flow must be finished before the loop is stepped even once. The error is kept in the
        // flow and thrown by Result, not by the call that started it, which is why that call
        // stands outside the try.
        ASSERT_TRUE(flow.IsCompleted()) << c.message;
        try {
            flow.Result();
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(server.RequestCount(), 0u);
    // The logger is not cleared after Start, so this also shows that making a facade over an empty
    // folder logs nothing.
    EXPECT_TRUE(logger->Lines().empty());
}

TEST_F(AuthenticationTest, InitReplacesTheInstanceOnlyWhenItSucceeds) {
    // The fixture's ApiUtil::Init made a facade; this test starts without one.
    Authentication::ForgetInstance();
    EXPECT_THROW(Authentication::TokenProvider()(), std::logic_error);
    EXPECT_THROW(Authentication::GetApiKeyPrefix(), std::logic_error);
    const auto first = Start();
    try {
        Authentication::Init("   ", folder.Path().string(), logger);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Game ID cannot be null or empty.");
    }
    const std::string missing = (folder / "gone").string();
    try {
        Authentication::Init("game", missing, logger);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "The specified data directory does not exist: " + missing);
    }
    // Both failed calls, one for the blank game id and one for the missing folder, must leave the
    // earlier facade in place.
    EXPECT_EQ(Authentication::Instance(), first);

    TemporaryFolder other;
    WriteBytes(other / "tokenData.dat", TokenFile("second-token", "r"));
    // The reference is kept across the second Init on purpose. The provider is one lasting object
    // that asks the current facade at each call, so code that took it early gets "" first and
    // "second-token" after the switch.
    const auto& provider = Authentication::TokenProvider();
    EXPECT_EQ(provider(), "");
    Authentication::Init("other-game", other.Path().string(), logger);
    EXPECT_NE(Authentication::Instance(), first);
    EXPECT_EQ(&Authentication::TokenProvider(), &provider);
    EXPECT_EQ(provider(), "second-token");
    EXPECT_EQ(Authentication::GetApiKeyPrefix(),
              (std::map<std::string, std::string>{{"X-GAME-ID", "other-game"}}));
    EXPECT_EQ(first->AccessToken(), "") << "the old facade keeps its own files";
}

// Follows one account through registration, a refused link, a successful link, logout and restore.
// The registration comes first because a link needs stored credentials to back up.
TEST_F(AuthenticationTest, SocialLinkBacksUpThenReplacesTheCredentials) {
    server.Reply("/v1/users", CannedReply{.body = Registered("\"ann\"")});
    const auto auth = Start();
    Plumwick::Testing::AwaitHttp(auth->EnsureAuthenticatedWithRetryAsync(Request()));
    const std::string tokenBefore = ReadBytes(folder / "tokenData.dat");
    const std::string userBefore = ReadBytes(folder / "user.dat");
    const SocialLoginRequest request(SocialLoginRequest::ProviderEnum::APPLE, SOCIAL_TOKEN);

    // A failed link sends once and changes nothing but the backups.
    server.Reply("/v1/social/link-user", CannedReply{.status = 403, .body = "no"});
    // LinkSocialUser returns its result directly and not as a flow, so it runs on a thread of its
    // own; get() waits for it and rethrows its exception here.
    EXPECT_THROW(std::async(std::launch::async, [&] { return auth->LinkSocialUser(request); }).get(),
                 Kerbo::Api::Client::ApiException);
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), tokenBefore);
    EXPECT_EQ(ReadBytes(folder / "backupTokenData.dat"), tokenBefore);
    EXPECT_EQ(ReadBytes(folder / "backupUser.dat"), userBefore);
    EXPECT_FALSE(std::filesystem::exists(folder / "socialProvider.dat"));

    // The id and username differ from the registered account's, so the files show which account
    // they hold. The text is laid out as user.dat is written, so it can be compared byte for byte.
    const std::string linkedUser =
        R"({"id":"00000000-0000-0000-0000-0000000000aa","username":"linked","deviceId":"dev","vendorAdId":"ad"})";
    server.Reply("/v1/social/link-user",
                 CannedReply{.body = R"({"user":)" + linkedUser + R"(,"token":{"access_token":")" +
                                     VALID_ACCESS + R"(","refresh_token":")" + REFRESH + R"("}})"});
    const auto linked = std::async(std::launch::async, [&] { return auth->LinkSocialUser(request); }).get();
    EXPECT_EQ(linked.Username, "linked");
    EXPECT_EQ(ReadBytes(folder / "user.dat"), linkedUser);
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), TokenFile(VALID_ACCESS, REFRESH));
    EXPECT_EQ(ReadBytes(folder / "socialProvider.dat"), "APPLE");
    // The second link attempt must also leave the anonymous account in the backup, not the linked
    // one that has just replaced it.
    EXPECT_EQ(ReadBytes(folder / "backupTokenData.dat"), tokenBefore);
    // Taken before the is-linked call below, as back() is the latest request and must be the link.
    const auto sent = server.Requests().back();
    EXPECT_EQ(sent.body, R"({"provider":"APPLE","token":")" + SOCIAL_TOKEN + "\"}");
    EXPECT_EQ(sent.Header("X-GAME-ID"), "game");
    EXPECT_FALSE(sent.HasHeader("Authorization")) << "the factory took its token before there was one";

    server.Reply("/v1/social/is-linked", CannedReply{.body = "true"});
    EXPECT_TRUE(std::async(std::launch::async, [&] { return auth->isUserLinked(request); }).get());

    // Logout removes the current credentials and the provider but leaves the backups, from which
    // RestoreCredentials brings back the anonymous account of before the link.
    auth->Logout();
    for (const char* gone : {"tokenData.dat", "user.dat", "socialProvider.dat"}) {
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "backupTokenData.dat"));
    auth->RestoreCredentials();
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), tokenBefore);
    EXPECT_EQ(ReadBytes(folder / "user.dat"), userBefore);
    ExpectNoTokenInAnyLine();
}

// With nothing stored there is nothing to back up, so the link has to fail before it reaches the
// server.
TEST_F(AuthenticationTest, LinkWithoutStoredCredentialsSendsNothing) {
    const auto auth = Start();
    const SocialLoginRequest request(SocialLoginRequest::ProviderEnum::GOOGLE, SOCIAL_TOKEN);
    EXPECT_THROW(std::async(std::launch::async, [&] { return auth->LinkSocialUser(request); }).get(),
                 std::runtime_error);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The text up to the middle of `secret`, which must be in it: a file or reply cut off there.
std::string CutInside(const std::string& text, const std::string& secret) {
    const size_t at = text.find(secret);
    EXPECT_NE(at, std::string::npos) << secret;
    // Keeps the first half of the secret and drops all that follows. With the text {"a":"abcdef"}
    // and the secret abcdef, the match is at 6 and the result is the nine bytes {"a":"abc, which
    // end inside an open string.
    return text.substr(0, at + secret.size() / 2);
}

// Neither the secret nor any six characters of it, nor its first five.
void ExpectNoPartOf(const std::string& secret, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(secret.substr(0, 5)), std::string::npos) << line;
        // Slides a window of six characters over the secret; one of 16 characters gives 11
        // windows. Writing the bound as i + 6 keeps a secret shorter than six from wrapping the
        // unsigned size. The separate check on the first five catches a line that quotes just a
        // short beginning.
        for (size_t i = 0; i + 6 <= secret.size(); ++i) {
            ASSERT_EQ(line.find(secret.substr(i, 6)), std::string::npos)
                << "\"" << secret.substr(i, 6) << "\" in: " << line;
        }
    }
}

TEST_F(AuthenticationTest, ACredentialCutInsideASecretIsLoggedByReasonAndPositionOnly) {
    // Long, distinctive values are needed here. The "dev" and "ad" of the other tests occur in
    // ordinary log text, so a search for them would prove nothing.
    const std::string ID = "3f2a9c4e-5b1d-4e7a-9c2f-8d6b0a1e7c35";
    const std::string DEVICE = "5be1c0a7d94f2e68";
    const std::string VENDOR = "9e27b64c13f0a85d";
    // A social login token where the provider's name belongs.
    const std::string PROVIDER = "ya29.a0AfB_byC9x7Qm2";
    const std::string USER = R"({"id":")" + ID + R"(","username":"ann","deviceId":")" + DEVICE +
                             R"(","vendorAdId":")" + VENDOR + R"("})";
    const std::string VALID = TokenFile(VALID_ACCESS, REFRESH);
    const std::string REGISTERED = Registered("\"ann\"");
    const std::string TOKEN_LINE = "Failed to deserialize token data: JSON parse error at byte ";
    const std::string USER_LINE = "Failed to deserialize user data: JSON parse error at byte ";
    const std::string REPLY = "The reply is not valid JSON: JSON parse error at byte ";
    struct Case {
        // The one damaged file, or the reply to this path.
        std::string where;
        // The full value, of which the damaged text holds about half. It is what ExpectNoPartOf
        // searches for.
        std::string secret;
        std::string cut;
        // The line naming the reason; one ending in "byte " is followed by the position.
        std::string line;
    };
    const Case cases[] = {
        {"tokenData.dat", VALID_ACCESS, CutInside(VALID, VALID_ACCESS), TOKEN_LINE},
        {"tokenData.dat", REFRESH, CutInside(VALID, REFRESH), TOKEN_LINE},
        {"backupTokenData.dat", VALID_ACCESS, CutInside(VALID, VALID_ACCESS), TOKEN_LINE},
        {"backupTokenData.dat", REFRESH, CutInside(VALID, REFRESH), TOKEN_LINE},
        {"user.dat", ID, CutInside(USER, ID), USER_LINE},
        {"user.dat", DEVICE, CutInside(USER, DEVICE), USER_LINE},
        {"user.dat", VENDOR, CutInside(USER, VENDOR), USER_LINE},
        {"backupUser.dat", ID, CutInside(USER, ID), USER_LINE},
        {"backupUser.dat", VENDOR, CutInside(USER, VENDOR), USER_LINE},
        {"socialProvider.dat", PROVIDER, PROVIDER.substr(0, 12),
         "Unexpected error getting user data: The stored social provider names no provider."},
        {"/v1/users", NEW_ACCESS, CutInside(REGISTERED, NEW_ACCESS), "Anonymous Login Error: " + REPLY},
        {"/v1/users", NEW_REFRESH, CutInside(REGISTERED, NEW_REFRESH), "Anonymous Login Error: " + REPLY},
        {"/token/refresh", NEW_ACCESS, CutInside(REFRESHED, NEW_ACCESS),
         "Failed to refresh tokens: " + REPLY},
        {"/token/refresh", NEW_REFRESH, CutInside(REFRESHED, NEW_REFRESH),
         "Failed to refresh tokens: " + REPLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where + " cut inside " + c.secret);
        // Without this, a matching line from an earlier case could satisfy the check for the
        // expected reason at the end.
        sink.Clear();
        TemporaryFolder data;
        // Good files around the damaged one; no pair where a registration is to answer, an expired
        // one where a refresh is.
        if (c.where != "/v1/users") {
            WriteBytes(data / "tokenData.dat",
                       c.where == "/token/refresh" ? TokenFile(OLD_ACCESS, REFRESH) : VALID);
        }
        WriteBytes(data / "user.dat", USER);
        WriteBytes(data / "backupTokenData.dat", VALID);
        WriteBytes(data / "backupUser.dat", USER);
        LoopbackServer replies;
        replies.Reply("/token/refresh", CannedReply{.status = 500});
        // A good registration is ready for any case that falls back to one. Where the case damages
        // a reply, the later Reply for the same path takes the place of this one.
        replies.Reply("/v1/users", CannedReply{.body = REGISTERED});
        if (c.where.starts_with("/")) {
            replies.Reply(c.where, CannedReply{.body = c.cut});
        } else {
            // Has to come after the good files are written, or they would overwrite the damaged
            // one.
            WriteBytes(data / c.where, c.cut);
        }
        Engine::Settings::Override("AUTH_URL", replies.Url());
        Kerbo::BAuthServer::Client::GlobalConfiguration::SetInstance(
            Kerbo::BAuthServer::Client::GlobalConfiguration::NewConfiguration());

        // Start-up, then each reader of the files, and of the backups once restored.
        Authentication::Init("game", data.Path().string(), logger);
        const auto auth = Authentication::Instance();
        try {
            Plumwick::Testing::AwaitHttp(auth->EnsureAuthenticatedWithRetryAsync(Request(), 1, 1000));
        } catch (const std::exception&) {
            // A failed refresh fails the only pass; its lines are what is looked at.
        }
        (void)auth->HasUser();
        (void)auth->User();
        // A damaged backup is not looked at until it has been restored over the current files, so
        // the readers are called again to make them parse it.
        if (c.where.starts_with("backup")) {
            auth->RestoreCredentials();
            (void)auth->Authenticated();
            (void)auth->User();
        }

        const std::vector<std::string> lines = sink.Texts();
        ExpectNoPartOf(c.secret, lines);
        // The parser counts bytes from 1 and reports the place just past the end of the cut text.
        // A cut of nine bytes therefore gives "byte 10 (a string is not closed)". The social
        // provider file is not JSON, so its line has no position and is expected as it stands.
        const std::string expected = c.line.ends_with("byte ") ? c.line + std::to_string(c.cut.size() + 1) +
                                                                     " (a string is not closed)"
                                                               : c.line;
        // The reason must still be logged: a reader that stayed silent would leak nothing and yet
        // fail here.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << expected;
    }
}
}  // namespace
