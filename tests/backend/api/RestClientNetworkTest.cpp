/*
 * Sends requests through a REST client to a loopback HTTP server and checks both what went out and
 * what came back. Most tests take one path: a canned reply is set for a path, a call is awaited
 * through the fixture, then the last recorded request or the decoded reply is compared. The
 * address test only resolves references and sends nothing, and the certificate test runs two TLS
 * servers of its own beside the loopback one. Settings, their overrides and the JSON configuration
 * are process-wide, so the fixture installs them before a test and drops the overrides and the
 * configuration after it.
 */
#include "backend/api/RestClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/api/ApiUtil.h"
#include "backend/api/TournamentPushMessages.h"
#include "backend/runtime/ApiClient.h"
#include "backend/runtime/BackendSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TlsServer.h"

namespace {

using Kerbo::Api::Client::Json;
using Kerbo::KerboApiClient::FormParameters;
using Kerbo::KerboApiClient::MatchFinishedInfo;
using Kerbo::KerboApiClient::MatchStatus;
using Kerbo::KerboApiClient::RequestException;
using Kerbo::KerboApiClient::RestClient;
using Kerbo::KerboApiClient::ScoreInfo;
using Kerbo::KerboApiClient::ScoreInfoList;
using Kerbo::KerboApiClient::UserJoinedInfo;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::LoopbackServer;
using Plumwick::Testing::TlsServer;

// With the process-wide JSON defaults that the backend client's start installs.
class RestClientTest : public ::testing::Test {
protected:
    RestClientTest() {
        Engine::HttpClient::RegisterSettings();
        Kerbo::Api::Client::BackendSettings::Register();
        Kerbo::Api::ApiUtil::Init("game", "/tmp");
    }
    ~RestClientTest() override {
        // The certificate test points the CA bundle setting at a file it then deletes; without
        // this call later tests in the process would inherit that dead path.
        Engine::Settings::ClearOverrides();
        Kerbo::Api::ApiUtil::ForgetConfiguration();
    }

    // Taking the task by const reference lets a call's temporary result be passed straight in: it
    // lives until the full expression ends, which covers the whole wait.
    template <typename T>
    static T Await(const Engine::Task<T>& task) {
        return Plumwick::Testing::AwaitHttp(task);
    }

    // Both members exist before the constructor's body registers the settings. At teardown the
    // server is destroyed first and the loop last.
    AsyncLoop loop;
    LoopbackServer server;
};

TEST_F(RestClientTest, SendsTheTokenTheBareGameIdAndEachBodyForm) {
    RestClient client(server.Url("/api/"), "tok", "g");
    // Statuses travel as numbers in both directions here: the reply's 2 decodes to FINISHED, and
    // STARTED goes out as 1 in the body checked below.
    server.Reply("/api/v1/join", CannedReply{.body = R"({"matchId":"m","status":2})"});
    UserJoinedInfo joined;
    joined.TournamentName = "t";
    joined.MatchStatus = MatchStatus::STARTED;
    // The base ends in a slash, so the relative "v1/join" is appended to it and reaches
    // /api/v1/join.
    const auto finished = Await(client.PostJsonDataAsync<MatchFinishedInfo>("v1/join", joined));
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->MatchId, "m");
    EXPECT_EQ(finished->Status, MatchStatus::FINISHED);
    auto sent = server.Requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, R"({"tournamentName":"t","matchStatus":1})")
        << "absent texts left out, status as number";
    EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(sent.Header("Authorization"), "Bearer tok");
    EXPECT_EQ(sent.Header("X-GAME-ID"), "g") << "exactly the game id, no trailing blank";

    server.Reply("/v2/form", CannedReply{.body = "5"});
    // The pairs keep their order, b before a, instead of being sorted. The blank becomes %20
    // rather than a plus sign, and the ampersand inside a value becomes %26 so that it cannot
    // split the pair. The reply is a bare JSON number, which decodes straight to an int.
    EXPECT_EQ(Await(client.PutFormDataAsync<int>("/v2/form", FormParameters{{"b", "x y"}, {"a", "&"}})), 5);
    sent = server.Requests().back();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.path, "/v2/form") << "an absolute path replaces the base's";
    EXPECT_EQ(sent.body, "b=x%20y&a=%26") << "in the given order";
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");

    // An empty token and an absent game id each drop their header altogether, rather than sending
    // it with an empty value.
    RestClient anonymous(server.Url("/api/"), "", std::nullopt);
    server.Reply("/api/scores", CannedReply{.body = R"({"score":9,"rank":1})"});
    const auto score = Await(anonymous.GetAsync<ScoreInfo>("scores"));
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(score->Score, 9);
    sent = server.Requests().back();
    EXPECT_FALSE(sent.HasHeader("Authorization"));
    EXPECT_FALSE(sent.HasHeader("X-GAME-ID"));
}

TEST_F(RestClientTest, RepliesOutsideSuccessRaiseWithBodyAndStatus) {
    RestClient client(server.Url("/"), "tok", "g");
    // The 302 row shows that a redirect status counts as a failure too, with its own status and
    // body handed to the caller. The 404 row covers a failure without a body, where the
    // exception's text is empty.
    const struct {
        int status;
        const char* body;
    } cases[] = {{409, R"({"error":"taken"})"}, {404, ""}, {500, "down"}, {302, "moved"}};
    for (const auto& row : cases) {
        // One canned reply serves both calls of the row, the typed POST and the untyped GET, since
        // it is set by path alone.
        server.Reply("/x", CannedReply{.status = row.status, .body = row.body});
        try {
            Await(client.PostFormDataAsync<ScoreInfo>("x", FormParameters{}));
            // Reached only when the typed call returned instead of throwing, so a missing
            // exception fails the row.
            ADD_FAILURE() << row.status;
        } catch (const RequestException& error) {
            EXPECT_EQ(error.StatusCode, row.status);
            EXPECT_STREQ(error.what(), row.body);
        }
        // The untyped form hands every status over unchanged.
        const Engine::HttpResponse raw = Await(client.GetAsync("x"));
        EXPECT_EQ(raw.statusCode, row.status);
        EXPECT_EQ(raw.body, row.body);
    }
}

TEST_F(RestClientTest, EmptyAndNullBodiesDecodeToNothingOrFail) {
    RestClient client(server.Url());
    // A success without a body is a legitimate "nothing": the typed call returns an empty optional
    // and does not throw.
    server.Reply("/none", CannedReply{.status = 204});
    EXPECT_FALSE(Await(client.GetAsync<ScoreInfo>("none")).has_value());

    // The text null is valid JSON but yields no object, so unlike the empty body it raises, and
    // the message names the requested type.
    server.Reply("/null", CannedReply{.body = "null"});
    try {
        Await(client.GetAsync<ScoreInfo>("null"));
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Failed to deserialize response of type ScoreInfo");
    }
    // Here the text itself does not parse; the test fixes only that something is thrown, not its
    // type.
    server.Reply("/broken", CannedReply{.body = "{"});
    EXPECT_ANY_THROW(Await(client.GetAsync<ScoreInfo>("broken")));
}

// The score list's match is the tournament service's own record, decoded with its wire strings.
TEST_F(RestClientTest, ScoreListCarriesTheTournamentServicesMatch) {
    RestClient client(server.Url());
    // The match's status is a word here, unlike the number in the join reply, and a null dateRange
    // does not stop the record from decoding.
    server.Reply("/scores", CannedReply{.body = R"({"deviceId":"d","match":{"status":"FINISHED",)"
                                                R"("id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"m",)"
                                                R"("dateRange":null},"scores":[{"score":5,"rank":1}]})"});
    const auto list = Await(client.GetAsync<ScoreInfoList>("scores"));
    ASSERT_TRUE(list.has_value());
    ASSERT_TRUE(list->Match.has_value());
    EXPECT_EQ(list->Match->Name, "m");
    EXPECT_EQ(list->Match->Status, Kerbo::BTournamentApi::Model::Match::StatusEnum::FINISHED);
    ASSERT_TRUE(list->Scores.has_value());
    ASSERT_EQ(list->Scores->size(), 1u);
    EXPECT_EQ(list->Scores->front().Score, 5);

    // DONE is not one of the status words, and the failure reaches the caller as an exception
    // instead of leaving the match out.
    server.Reply(
        "/bad",
        CannedReply{.body = R"({"match":{"status":"DONE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7"}})"});
    EXPECT_ANY_THROW(Await(client.GetAsync<ScoreInfoList>("bad"))) << "an unknown match status";
}

TEST_F(RestClientTest, EndpointsResolveAsRelativeReferences) {
    const RestClient client("https://api.example.com/a/b/c?q=1");
    // The base path is /a/b/c, so a relative endpoint replaces the last segment: "d" gives /a/b/d,
    // and "../d" climbs from /a/b/ to /a/ and gives /a/d. Surplus climbing stops at the root. The
    // base's query survives only for the empty endpoint; "?z" keeps the path but replaces the
    // query. An endpoint starting with two slashes keeps nothing but the scheme.
    const struct {
        const char* endpoint;
        const char* address;
    } cases[] = {
        {"d", "https://api.example.com/a/b/d"},
        {"../d?x=1", "https://api.example.com/a/d?x=1"},
        {"/d/./e/../f", "https://api.example.com/d/f"},
        {"", "https://api.example.com/a/b/c?q=1"},
        {"?z", "https://api.example.com/a/b/c?z"},
        {"../../../..", "https://api.example.com/"},
        {"//other.example.com/p", "https://other.example.com/p"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(client.Resolve(row.endpoint), row.address) << row.endpoint;
    }
    // An address without a scheme, or with one other than those the client speaks, is refused at
    // construction, before any call is made.
    EXPECT_THROW(RestClient("api.example.com/x"), std::invalid_argument);
    EXPECT_THROW(RestClient("ftp://api.example.com/"), std::invalid_argument);
}

// The peer must prove the host name it is reached by; a certificate that the bundle trusts but that
// names another host fails in the handshake, before any request body goes out.
TEST_F(RestClientTest, CertificateForAnotherHostFailsBeforeAnyBodyIsSent) {
    const auto folder = Plumwick::Testing::MakeTempFolder();
    {
        // The inner block makes both servers end before the folder with their files is removed on
        // the normal path.
        TlsServer right(folder / "right");
        TlsServer wrong(folder / "wrong", "DNS:other.example", "other.example");
        std::filesystem::create_directories(folder / "right");
        std::filesystem::create_directories(folder / "wrong");
        if (!right.Start() || !wrong.Start()) {
            // GTEST_SKIP returns from the test at once, so the folder has to be removed here; the
            // removal at the end is not reached.
            std::filesystem::remove_all(folder);
            GTEST_SKIP() << "the openssl tool is not available";
        }
        const std::string bundle = (folder / "bundle.pem").string();
        {
            // The stream's own block closes and flushes the bundle before the client is pointed at
            // it. Both certificates go in, so the second server can be turned down only for its
            // name, not for an unknown issuer.
            std::ofstream out(bundle);
            for (const TlsServer* server : {&right, &wrong}) {
                std::ifstream in(server->Certificate());
                out << in.rdbuf();
            }
        }
        Engine::Settings::Override(Engine::HttpClient::CA_BUNDLE_SETTING, bundle);

        // The control case: it shows that the bundle is read and works, without which the failure
        // below would prove little. The temporary client lives until the await has finished.
        const Engine::HttpResponse trusted = Await(RestClient(right.Url(), "tok").GetAsync(""));
        EXPECT_EQ(trusted.statusCode, 200) << "the same bundle trusts a certificate for this host";

        try {
            Await(RestClient(wrong.Url(), "tok").PostJsonDataAsync<ScoreInfo>("scores", Json{{"secret", 1}}));
            ADD_FAILURE() << "a certificate for another host was accepted";
        } catch (const Kerbo::Api::Client::TransportException& error) {
            // The error kind separates a failed handshake from other transport failures, such as a
            // refused connection, that raise the same exception type.
            EXPECT_EQ(error.Kind, Engine::HttpError::Tls) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
