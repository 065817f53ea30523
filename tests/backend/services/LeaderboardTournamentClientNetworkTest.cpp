/*
 * Drives the leaderboard and tournament clients against a server on the loopback interface and
 * checks what they send back to their caller. A test registers a canned reply for a path, awaits
 * the call, and compares either the decoded value or the exception. The fixture sets up the
 * process-wide ApiUtil state on a temporary folder before a test and clears it afterwards, so
 * tests must not depend on one another. Tests of the factories store a token first, because the
 * objects are compared with the token and game id in force when they were made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/ApiClient.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/services/leaderboard/LeaderboardRestControllerApi.h"
#include "backend/services/leaderboard/RankingRestControllerApi.h"
#include "backend/services/leaderboard/ScoreRestControllerApi.h"
#include "backend/services/tournament/RegionRestControllerApi.h"
#include "backend/services/tournament/TournamentRestControllerApi.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/LoopbackServiceTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::Api::Client;
namespace Leaderboards = Kerbo::BLeaderboardApi;
namespace Tournaments = Kerbo::BTournamentApi;
using Kerbo::Api::ApiUtil;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::LoopbackServer;

// The constructor body runs once the folder and server exist, and the destructor body runs before
// they go, so ApiUtil lets go of the folder while it is still there.
class LeaderboardTournamentClientTest : public ::testing::Test {
protected:
    LeaderboardTournamentClientTest() {
        BackendSettings::Register();
        ApiUtil::Init("game", _folder.Path().string());
    }
    // Both kinds of state outlive the fixture object. Without this, the notification host set by
    // the last test, or a stored game id, would leak into whichever test runs next in the process.
    ~LeaderboardTournamentClientTest() override {
        ApiUtil::ForgetConfiguration();
        Engine::Settings::ClearOverrides();
    }

    // As the factories make it, over the loopback server.
    std::shared_ptr<const Configuration> Config(const ServiceDefaults& service) const {
        return Plumwick::Testing::LoopbackConfiguration(server, service);
    }

    // T is deduced from the task, so for Task<void> this returns nothing and the same helper
    // serves calls with and without a result.
    template <typename T>
    static T Await(const Engine::Task<T>& task) {
        return Plumwick::Testing::AwaitHttp(task);
    }

    // Leaves a token as a login would have stored it, then starts over on that folder.
    void StoreToken(const std::string& token, const std::string& gameId) {
        // The order matters: the old configuration is dropped, the file is written, and Init then
        // starts with the new token already on disk.
        ApiUtil::ForgetConfiguration();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Init runs. The token is pasted in as it stands; one holding a quote or a
        // backslash would make the JSON invalid.
        std::ofstream(_folder.Path() / "tokenData.dat")
            << R"({"access_token":")" << token << R"(","refresh_token":"r"})";
        ApiUtil::Init(gameId, _folder.Path().string());
    }

    Plumwick::Testing::TemporaryFolder _folder;
    AsyncLoop loop;
    LoopbackServer server;
};

// The same text is spelled out in the leave path of the failure table below, so the two must
// change together.
const Uuid kFirst = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");

TEST_F(LeaderboardTournamentClientTest, MissingRequiredArgumentsFailBeforeAnythingIsSent) {
    Leaderboards::Api::LeaderboardRestControllerApi boards(Config(Services::Leaderboard()));
    Leaderboards::Api::RankingRestControllerApi rankings(Config(Services::Leaderboard()));
    Leaderboards::Api::ScoreRestControllerApi scores(Config(Services::Leaderboard()));
    // The strings begin at the parameter's name. Where two arguments are missing, the first is
    // reported: with neither given the message names 'period', and once "p" is passed it names
    // 'region'.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { boards.LeaderboardByPeriodAndRegion(std::nullopt, std::nullopt); },
         "'period' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
        {[&] { boards.LeaderboardByPeriodAndRegion("p", std::nullopt); },
         "'region' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
        {[&] { boards.LeaderboardsByPeriod(std::nullopt); },
         "'period' when calling LeaderboardRestControllerApi->LeaderboardsByPeriod"},
        {[&] { boards.LeaderboardsByRegion(std::nullopt); },
         "'region' when calling LeaderboardRestControllerApi->LeaderboardsByRegion"},
        {[&] { rankings.NeighborRankings(std::nullopt); },
         "'rankingRequest' when calling RankingRestControllerApi->NeighborRankings"},
        {[&] { rankings.TopRankings(std::nullopt); },
         "'rankingRequest' when calling RankingRestControllerApi->TopRankings"},
        {[&] { rankings.UserNeighborRankings(std::nullopt); },
         "'rankingRequest' when calling RankingRestControllerApi->UserNeighborRankings"},
        {[&] { scores.SubmitScore(std::nullopt, 5); },
         "'region' when calling ScoreRestControllerApi->SubmitScore"},
        // The asynchronous shapes deliver it through their task.
        {[&] { Await(boards.LeaderboardsByRegionAsync(std::nullopt)); },
         "'region' when calling LeaderboardRestControllerApi->LeaderboardsByRegion"},
    };
    for (const auto& c : cases) {
        Plumwick::Testing::ExpectMissingParameter(c.call, c.message);
    }
    // The clients point at the loopback server, so a request sent before the argument check would
    // be counted here.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LeaderboardTournamentClientTest, RepliesAreDecodedAndFailuresNameTheirOperation) {
    Leaderboards::Api::LeaderboardRestControllerApi boards(Config(Services::Leaderboard()));
    Leaderboards::Api::ScoreRestControllerApi scores(Config(Services::Leaderboard()));
    Tournaments::Api::TournamentRestControllerApi tournaments(Config(Services::Tournament()));
    Tournaments::Api::RegionRestControllerApi regions(Config(Services::Tournament()));

    server.Reply("/v1/leaderboards/regions", CannedReply{.body = R"(["US","WORLD_WIDE"])"});
    EXPECT_EQ(Await(boards.RegionsAsync()), (std::vector<std::string>{"US", "WORLD_WIDE"}));
    // Both controllers have a Regions operation, but on different paths, so this reply cannot
    // satisfy the leaderboard call above. An empty array decodes to an empty list and is no error.
    server.Reply("/regions", CannedReply{.body = "[]"});
    EXPECT_TRUE(Await(regions.RegionsAsync()).empty());

    server.Reply("/v1/leaderboards",
                 CannedReply{.body = R"([{"type":"WEEKLY","region":"AE","id":)"
                                     R"("7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"n"}])"});
    try {
        // "WEEKLY" is not a known type, so decoding throws. The canned reply sets no status, hence
        // the 500 expected below describes the failed decoding. ADD_FAILURE records without
        // throwing, so the catch cannot swallow it.
        Await(boards.AllLeaderboardsAsync());
        ADD_FAILURE() << "a type outside the list decoded";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 500);
    }

    // An operation without a result hands the body on as untyped JSON in its WithHttpInfo shape.
    server.Reply("/v1/scores", CannedReply{.body = R"({"accepted":true})"});
    Await(scores.SubmitScoreAsync("US", 3));
    EXPECT_EQ(Await(scores.SubmitScoreWithHttpInfoAsync("US", 3)).Data(),
              Json::parse(R"({"accepted":true})"));

    // The operations return different types, so each is wrapped in a coroutine that drops the
    // result and gives them one signature; exceptions still pass through co_await. The lambdas
    // capture by reference and are coroutines, so the closures must outlive the awaited task,
    // which this array ensures.
    const struct {
        std::function<Engine::Task<void>()> call;
        std::string path;
        const char* operation;
    } failures[] = {
        {[&]() -> Engine::Task<void> { co_await tournaments.LeaveTournamentAsync(kFirst); },
         "/v1/tournaments/leave/7c9e6679-7425-40de-944b-e07fc1f90ae7", "LeaveTournament"},
        {[&]() -> Engine::Task<void> { co_await tournaments.SubmitScoreAsync(kFirst, 1); },
         "/v1/tournaments/submit-score", "SubmitScore"},
        {[&]() -> Engine::Task<void> { co_await regions.RegionsAsync(); }, "/regions", "Regions"},
        {[&]() -> Engine::Task<void> { co_await boards.LeaderboardsByPeriodAsync("p"); },
         "/v1/leaderboards/period/p", "LeaderboardsByPeriod"},
    };
    for (const auto& f : failures) {
        server.Reply(f.path, CannedReply{.status = 409, .body = "taken"});
        try {
            Await(f.call());
            ADD_FAILURE() << f.operation;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, 409) << f.operation;
            // The message joins the operation's name without "Async" and the raw reply body: the
            // first row gives "Error calling LeaveTournament: taken".
            EXPECT_EQ(std::string(error.what()), std::string("Error calling ") + f.operation + ": taken");
        }
    }
}

// The factories' objects carry the game id and the token stored when they were made.
TEST_F(LeaderboardTournamentClientTest, FactoriesMakeFreshObjectsOverTheirOwnServices) {
    StoreToken("stored", "g1");
    // The factories return different types; holding them as EndpointBase lets one loop check them.
    // Three of the four share the leaderboard service and its address.
    const struct {
        std::shared_ptr<Kerbo::Api::Services::EndpointBase> api;
        const ServiceDefaults& service;
    } made[] = {{ApiUtil::LeaderboardApi(), Services::Leaderboard()},
                {ApiUtil::RankingApi(), Services::Leaderboard()},
                {ApiUtil::ScoresApi(), Services::Leaderboard()},
                {ApiUtil::TournamentApi(), Services::Tournament()}};
    for (const auto& m : made) {
        // A fatal check, since the lines after it dereference the pointer.
        ASSERT_NE(m.api, nullptr);
        EXPECT_EQ(m.api->GetBasePath(), m.service.BaseAddress());
        EXPECT_EQ(m.api->Configuration()->AccessToken(), "stored");
        // The whole map is compared, so another prefix entry would fail too. The value is "g1"
        // from StoreToken, not the fixture's "game".
        EXPECT_EQ(m.api->Configuration()->ApiKeyPrefix(), (StringMap{{"X-GAME-ID", "g1"}}));
    }
    // Both temporaries live until the comparison is done, so a reused address cannot make two
    // objects look equal.
    EXPECT_NE(ApiUtil::TournamentApi(), ApiUtil::TournamentApi()) << "a new object each call";
    ApiUtil::ForgetConfiguration();
    EXPECT_THROW(ApiUtil::LeaderboardApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::RankingApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::ScoresApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::TournamentApi(), std::logic_error);
}

TEST_F(LeaderboardTournamentClientTest, NotificationAddressJoinsItsPartsUnescaped) {
    Engine::Settings::Override(BackendSettings::TOURNAMENT_NOTIFICATION_HOST, "127.0.0.1:9");
    // The values hold '+', '/' and a space, which percent-encoding would alter; the expected
    // address below shows them unchanged in the query.
    StoreToken("a.b+c/d", "g 1");
    EXPECT_EQ(ApiUtil::TournamentApiWebSocketUrl(), "wss://127.0.0.1:9/v1.0.11/ws?token=a.b+c/d&gameId=g 1");
    ApiUtil::ForgetConfiguration();
    EXPECT_THROW(ApiUtil::TournamentApiWebSocketUrl(), std::logic_error);
}

}  // namespace
