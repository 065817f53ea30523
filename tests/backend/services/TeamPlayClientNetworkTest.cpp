/*
 * Drives the team-play clients against a loopback HTTP server and checks what goes out and what
 * comes back. A table of rows pins the wire form of the requests, a second table shows that an
 * absent required argument stops a call before it reaches the server, and a third test covers how
 * replies of different shapes and statuses are decoded. The last test looks at the ApiUtil
 * factories and sends nothing. The tests share the fixture's server, whose canned replies are
 * keyed by path and must be set before the call that needs them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/ApiClient.h"
#include "backend/services/team-play/EventLogRestControllerApi.h"
#include "backend/services/team-play/HelpInventoryRestControllerApi.h"
#include "backend/services/team-play/HelpRestControllerApi.h"
#include "backend/services/team-play/MemberRestControllerApi.h"
#include "backend/services/team-play/MessageRestControllerApi.h"
#include "backend/services/team-play/ParticipationRestControllerApi.h"
#include "backend/services/team-play/RankRestControllerApi.h"
#include "backend/services/team-play/RewardRestControllerApi.h"
#include "backend/services/team-play/RoomRestControllerApi.h"
#include "backend/services/team-play/SessionRestControllerApi.h"
#include "backend/services/team-play/TeamRestControllerApi.h"
#include "backend/services/team-play/TournamentRestControllerApi.h"
#include "backend/services/team-play/WalletRestControllerApi.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/LoopbackServiceTest.h"

namespace {

using namespace Kerbo::Api::Client;
using namespace Kerbo::BGameApi;
using Plumwick::Testing::CannedReply;

// Fixture for the tests below; the server it uses comes from the base class, and clients reach it
// only through the configuration made here.
class TeamPlayClientTest : public Plumwick::Testing::LoopbackServiceTest {
public:
    // As the factories make it, over the loopback server.
    std::shared_ptr<const Configuration> Config() const {
        return Plumwick::Testing::LoopbackConfiguration(server, Services::TeamPlay());
    }
};

// The parsed result is dereferenced at once, during static initialisation, so the literal has to
// be a valid UUID.
const Uuid kFirst = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
// The leading zeros matter: a formatter that dropped zero padding would pass with kFirst and fail
// with this one.
const Uuid kSecond = *Uuid::Parse("00000000-0000-0000-0000-0000000000ff");
// Value-initialised, so it differs from an absent id. The rows that use it expect all 32 zero
// digits and the hyphens on the wire.
const Uuid kZero{};
// Must stay the same text as the literal kFirst is parsed from, because expected paths and queries
// are built from this string while the calls pass the Uuid.
constexpr const char* kFirstText = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* kSecondText = "00000000-0000-0000-0000-0000000000ff";

// Reply for the operations that return a team. A body of the wrong shape can surface as an
// ApiException, as the wallet case further down shows, so typed operations get a reply of their
// own shape.
const std::string kTeamJson =
    R"({"type":"PUBLIC","region":"AE","name":"n","code":"c","description":"d","avatarUrl":"a","totalScore":0,)"
    R"("requiredLevel":0,"memberCount":0,"ownerUserId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
    R"("roomId":"7c9e6679-7425-40de-944b-e07fc1f90ae7"})";
const std::string kParticipationJson =
    R"({"status":"PENDING","userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2026-01-02T03:04:05Z"})";
// Shared by ActiveEvent, NextEvent and PreviousEvent. The dates sit in a nested dateRange object,
// so the reply has two levels.
const std::string kEventDatesJson =
    R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z",)"
    R"("remainingTime":5,"currentUtcTime":"2026-01-02T03:04:05Z"}})";
// DeleteValue and UpdateData answer with this wrapped form, the map under "data". GetData answers
// with the bare map instead, so the two replies cannot be exchanged.
const std::string kWalletJson = R"({"data":{"Coins":3}})";

// Turns a call on one client type into a function that takes the fixture, which lets rows for
// different clients share one field type. Api has to be named at the call, since it cannot be
// deduced from a lambda that is only convertible to std::function.
template <typename Api>
auto On(std::function<Engine::Task<void>(Api&)> call) {
    // The returned lambda is a coroutine, and its captured call lives in the closure, not in the
    // coroutine frame. The closure must therefore outlive the task; the row that holds it does,
    // because the loop awaits the task before moving on.
    return [call](TeamPlayClientTest& test) -> Engine::Task<void> {
        // A local of the coroutine, so the client stays alive across the suspension until the
        // awaited call has finished.
        Api api(test.Config());
        co_await call(api);
    };
}

// Every operation of the service: verb, path, query, body and the two authentication headers.
TEST_F(TeamPlayClientTest, EachOperationSendsItsRequestShape) {
    // One operation with its expected wire form. The rows are filled by position, so a change in
    // member order means a change in each row.
    struct Row {
        const char* call;
        // Nothing is sent while the table is built; the request starts when the loop calls this
        // with the fixture and awaits the task.
        std::function<Engine::Task<void>(TeamPlayClientTest&)> send;
        std::string verb;
        std::string path;
        // Compared in its escaped form and without the leading question mark, for example
        // "reason=rude%20words" as part of the KickMember row.
        std::string query;
        std::string body;  // Content-Type is sent exactly when there is a body.
        // Used by the rows that end at their request body, such as ChangeRole. IndexEvent is easy
        // to misread: its final "{}" is the request body, and the reply is this default.
        std::string reply = "{}";
    };
    using Team = Api::TeamRestControllerApi;
    using Member = Api::MemberRestControllerApi;
    using Participation = Api::ParticipationRestControllerApi;
    using Tournament = Api::TournamentRestControllerApi;
    using Rank = Api::RankRestControllerApi;
    using Reward = Api::RewardRestControllerApi;
    using Help = Api::HelpRestControllerApi;
    using Inventory = Api::HelpInventoryRestControllerApi;
    using Messages = Api::MessageRestControllerApi;
    using Rooms = Api::RoomRestControllerApi;
    using EventLog = Api::EventLogRestControllerApi;
    using Session = Api::SessionRestControllerApi;
    using Wallet = Api::WalletRestControllerApi;
    // Type and required level are not set here, yet the expected body has "PUBLIC" and 0, so the
    // request carries its defaults onto the wire.
    Model::TeamCreateRequest create("n", "d", "a");
    // The enumerator and the wire text differ: WORLDWIDE has to go out as "WORLD_WIDE".
    create.Region = Model::TeamCreateRequest::RegionEnum::WORLDWIDE;
    // Only the description is given. An update omits what was not set, so its body is just
    // {"description":"d"}, unlike the create request, which writes a required level of 0.
    const Model::TeamUpdateRequest update("d");
    // Only the data map is passed. The type "SDK_INIT" and the 1970 time in the expected body come
    // from the model's defaults, which keeps the row independent of the clock.
    const Model::EventLogCreateRequest entry(Model::JsonMap{{"k", 1}});
    // The arguments land in the body as deviceId, deviceInfo, idfv, vendorId, gameVersionCode and
    // gameVersionName. The "IOS" platform is a default as well.
    const Model::SessionCreateRequest session("dev", Model::JsonMap{}, "fv", "ven", 7, "1.2");
    const std::string uuid = kFirstText;
    const std::string rooms = "/v1/rooms/" + uuid;
    // Request objects are captured by value in the lambdas that need them, so a row does not
    // depend on the locals above once it is built.
    const Row rows[] = {
        // Teams.
        {"CreateTeam sends a set region as its wire string",
         On<Team>(
             [create](Team& api) -> Engine::Task<void> { co_await api.CreateTeamWithHttpInfoAsync(create); }),
         "POST", "/v1/team/create", "",
         R"({"type":"PUBLIC","region":"WORLD_WIDE","name":"n","description":"d","avatarUrl":"a","requiredLevel":0})",
         kTeamJson},
        {"GetRandomTeams leaves the absent region out and sends a negative count unchanged",
         On<Team>([](Team& api) -> Engine::Task<void> {
             co_await api.GetRandomTeamsWithHttpInfoAsync(-1, std::nullopt);
         }),
         "GET", "/v1/team/random", "count=-1", "", "[]"},
        {"GetTeamInfo",
         On<Team>([](Team& api) -> Engine::Task<void> { co_await api.GetTeamInfoWithHttpInfoAsync(kFirst); }),
         "GET", "/v1/team/" + uuid + "/info", "", "", kTeamJson},
        {"GetTopTeams without a region", On<Team>([](Team& api) -> Engine::Task<void> {
             co_await api.GetTopTeamsWithHttpInfoAsync(0, 20, std::nullopt);
         }),
         "GET", "/v1/team/top", "page=0&size=20", "", "[]"},
        {"GetTopTeams with an empty region", On<Team>([](Team& api) -> Engine::Task<void> {
             // An empty string is a present value, so the key is still sent as "region=". The row
             // above passes nullopt and gets no region key at all.
             co_await api.GetTopTeamsWithHttpInfoAsync(1, 5, "");
         }),
         "GET", "/v1/team/top", "page=1&size=5&region=", "", "[]"},
        {"SearchTeams with an empty query",
         On<Team>([](Team& api) -> Engine::Task<void> { co_await api.SearchTeamsWithHttpInfoAsync(""); }),
         "GET", "/v1/team/search", "query=", "", "[]"},
        {"UpdateTeam leaves an absent type and a level of 0 out",
         On<Team>([update](Team& api) -> Engine::Task<void> {
             co_await api.UpdateTeamWithHttpInfoAsync(kFirst, update);
         }),
         "PUT", "/v1/team/" + uuid + "/update", "", R"({"description":"d"})", kTeamJson},
        // Membership.
        {"ChangeRole", On<Member>([](Member& api) -> Engine::Task<void> {
             // The role travels in the query, so this POST has an empty body and must not carry a
             // Content-Type.
             co_await api.ChangeRoleWithHttpInfoAsync(kFirst, "CO_LEADER");
         }),
         "POST", "/v1/team/members/" + uuid + "/role", "role=CO_LEADER", ""},
        {"GetMemberList", On<Member>([](Member& api) -> Engine::Task<void> {
             co_await api.GetMemberListWithHttpInfoAsync(kSecond);
         }),
         "GET", std::string("/v1/team/members/") + kSecondText + "/list", "", "", "[]"},
        {"CreateRequest", On<Participation>([](Participation& api) -> Engine::Task<void> {
             co_await api.CreateRequestWithHttpInfoAsync(kFirst);
         }),
         "POST", "/v1/team/participation/" + uuid + "/join", "", "", kParticipationJson},
        {"GetPendingRequests", On<Participation>([](Participation& api) -> Engine::Task<void> {
             co_await api.GetPendingRequestsWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/participation/" + uuid + "/requests", "", "", "[]"},
        {"HandleRequest", On<Participation>([](Participation& api) -> Engine::Task<void> {
             co_await api.HandleRequestWithHttpInfoAsync(kFirst, "APPROVED");
         }),
         "POST", "/v1/team/participation/" + uuid + "/handle", "status=APPROVED", "", kParticipationJson},
        {"KickMember carries the member in the query",
         On<Participation>([](Participation& api) -> Engine::Task<void> {
             // The member id is a query value here, not a path segment as in the neighbouring
             // rows. The space in the reason must become %20, not a plus sign.
             co_await api.KickMemberWithHttpInfoAsync(kFirst, "rude words");
         }),
         "POST", "/v1/team/participation/kick", "memberId=" + uuid + "&reason=rude%20words", ""},
        {"LeaveTeam", On<Participation>([](Participation& api) -> Engine::Task<void> {
             co_await api.LeaveTeamWithHttpInfoAsync();
         }),
         "POST", "/v1/team/participation/leave", "", ""},
        // Team tournaments.
        {"ActiveEvent", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.ActiveEventWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/tournaments/active-event/" + uuid, "", "", kEventDatesJson},
        {"JoinTournament", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             // Two different ids, so a swap of the two path segments would show. Joining is a GET
             // with no body.
             co_await api.JoinTournamentWithHttpInfoAsync(kFirst, kSecond);
         }),
         "GET", "/v1/team/tournaments/join/" + uuid + "/" + kSecondText, "", ""},
        {"LeaveTournament sends the all-zero UUID in full",
         On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.LeaveTournamentWithHttpInfoAsync(kZero, kFirst);
         }),
         "GET", "/v1/team/tournaments/leave/00000000-0000-0000-0000-000000000000/" + uuid, "", ""},
        {"NextEvent", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.NextEventWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/tournaments/next-event/" + uuid, "", "", kEventDatesJson},
        {"PreviousEvent", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.PreviousEventWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/tournaments/previous-event/" + uuid, "", "", kEventDatesJson},
        {"SubmitScore with the largest score", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             // The largest 64-bit value shows a detour through a double: that would round
             // 9223372036854775807 up to 9223372036854775808.
             co_await api.SubmitScoreWithHttpInfoAsync(kFirst, kSecond, INT64_MAX);
         }),
         "POST", "/v1/team/tournaments/submit-score/" + uuid + "/" + kSecondText, "score=9223372036854775807",
         ""},
        {"SubmitScore with a negative score", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.SubmitScoreWithHttpInfoAsync(kFirst, kFirst, -4);
         }),
         "POST", "/v1/team/tournaments/submit-score/" + uuid + "/" + uuid, "score=-4", ""},
        {"Tournaments", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.TournamentsWithHttpInfoAsync();
         }),
         "GET", "/v1/team/tournaments", "", "", "[]"},
        {"TournamentsOfTeam", On<Tournament>([](Tournament& api) -> Engine::Task<void> {
             co_await api.TournamentsOfTeamWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/tournaments/team-active-tournaments/" + uuid, "", "", "[]"},
        // Rank and rewards.
        {"ClaimReward1",
         On<Rank>([](Rank& api) -> Engine::Task<void> { co_await api.ClaimReward1WithHttpInfoAsync(kZero); }),
         "POST", "/v1/team/rank/00000000-0000-0000-0000-000000000000/claim", "", "",
         R"({"totalCoins":5,"success":true})"},
        {"GetTeamRankInfo", On<Rank>([](Rank& api) -> Engine::Task<void> {
             co_await api.GetTeamRankInfoWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/rank/" + uuid, "", "",
         R"({"currentWeek":{"weekKey":"w","totalStars":1,"goals":[]},"canClaimLastWeek":false})"},
        {"ClaimReward", On<Reward>([](Reward& api) -> Engine::Task<void> {
             co_await api.ClaimRewardWithHttpInfoAsync(kFirst);
         }),
         "POST", "/v1/team/tournaments/rewards/claim/" + uuid, "", ""},
        {"GetEligibleRewardsForCurrentMember", On<Reward>([](Reward& api) -> Engine::Task<void> {
             co_await api.GetEligibleRewardsForCurrentMemberWithHttpInfoAsync();
         }),
         "GET", "/v1/team/tournaments/rewards", "", "", "[]"},
        // Help.
        {"CreateHelpRequest", On<Help>([](Help& api) -> Engine::Task<void> {
             // Zero is a real amount and is sent as "amount=0". It is not treated like an absent
             // value.
             co_await api.CreateHelpRequestWithHttpInfoAsync(0, "LIFE");
         }),
         "POST", "/v1/team/help/request", "amount=0&type=LIFE", ""},
        {"GetAllActiveRequestsByTeam", On<Help>([](Help& api) -> Engine::Task<void> {
             co_await api.GetAllActiveRequestsByTeamWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/team/help/" + uuid + "/requests", "", "", "[]"},
        {"GetWeeklyHelpResponseCount without a user", On<Help>([](Help& api) -> Engine::Task<void> {
             // With no user the query is entirely empty; the next row passes one on the same path
             // and gets "userId=". Both replies are a bare number, not an object.
             co_await api.GetWeeklyHelpResponseCountWithHttpInfoAsync(kFirst, std::nullopt);
         }),
         "GET", "/v1/team/help/" + uuid + "/count", "", "", "7"},
        {"GetWeeklyHelpResponseCount for one user", On<Help>([](Help& api) -> Engine::Task<void> {
             co_await api.GetWeeklyHelpResponseCountWithHttpInfoAsync(kFirst, kSecond);
         }),
         "GET", "/v1/team/help/" + uuid + "/count", std::string("userId=") + kSecondText, "", "7"},
        {"ResponseToRequest", On<Help>([](Help& api) -> Engine::Task<void> {
             co_await api.ResponseToRequestWithHttpInfoAsync(kFirst);
         }),
         "POST", "/v1/team/help/" + uuid + "/response", "", ""},
        {"GetUserActiveInventoryList", On<Inventory>([](Inventory& api) -> Engine::Task<void> {
             co_await api.GetUserActiveInventoryListWithHttpInfoAsync();
         }),
         "GET", "/v1/team/help/inventory/list", "", "", "[]"},
        {"UseInventory", On<Inventory>([](Inventory& api) -> Engine::Task<void> {
             co_await api.UseInventoryWithHttpInfoAsync(kFirst);
         }),
         "POST", "/v1/team/help/inventory/" + uuid + "/use", "", ""},
        // Chat.
        {"GetMessages", On<Messages>([](Messages& api) -> Engine::Task<void> {
             co_await api.GetMessagesWithHttpInfoAsync(kFirst);
         }),
         "GET", "/v1/messages/" + uuid + "/get-messages", "", "", "[]"},
        {"SendMessage", On<Messages>([](Messages& api) -> Engine::Task<void> {
             // The canned reply nests a whole room inside the message, so this row also needs the
             // inner object to decode.
             co_await api.SendMessageWithHttpInfoAsync(kFirst, Model::SendMessageRequest("hi"));
         }),
         "POST", "/v1/messages/" + uuid + "/send", "", R"({"content":"hi"})",
         R"({"createdAt":"2026-01-02T03:04:05Z","content":"hi","type":"TEXT","room":{"createdAt":"2026-01-02T03:04:05Z",)"
         R"("tenantId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","type":"GROUP","name":"r","photoUrl":"p"}})"},
        {"GetMembers", On<Rooms>([](Rooms& api) -> Engine::Task<void> {
             co_await api.GetMembersWithHttpInfoAsync(kFirst);
         }),
         "GET", rooms + "/members", "", "", "[]"},
        {"GetRoom",
         On<Rooms>([](Rooms& api) -> Engine::Task<void> { co_await api.GetRoomWithHttpInfoAsync(kFirst); }),
         "GET", rooms + "/room", "", "",
         R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"r","photoUrl":"p","type":"PRIVATE",)"
         R"("createdAt":"2026-01-02T03:04:05Z"})"},
        // Sessions and the event log.
        {"Create sends the all-zero session in full",
         On<EventLog>([entry](EventLog& api) -> Engine::Task<void> {
             // The session id goes into the query while the entry forms the body, so this row
             // checks both at once. The reply is a JSON string, with its quotes.
             co_await api.CreateWithHttpInfoAsync(kZero, entry);
         }),
         "POST", "/v1/eventlog", "sessionId=00000000-0000-0000-0000-000000000000",
         R"({"type":"SDK_INIT","data":{"k":1},"time":"1970-01-01T00:00:00Z"})", "\"s\""},
        {"IndexEvent with an empty map", On<EventLog>([](EventLog& api) -> Engine::Task<void> {
             // An empty map is still a body: "{}" is sent and Content-Type with it, whereas an
             // operation without a body sends neither.
             co_await api.IndexEventWithHttpInfoAsync(Model::JsonMap{});
         }),
         "POST", "/v1/eventlog/index", "", "{}"},
        {"Create1", On<Session>([session](Session& api) -> Engine::Task<void> {
             co_await api.Create1WithHttpInfoAsync(session);
         }),
         "POST", "/v1/eventlog/session", "",
         R"({"platform":"IOS","deviceId":"dev","deviceInfo":{},"idfv":"fv","vendorId":"ven","gameVersionCode":7,)"
         R"("gameVersionName":"1.2"})",
         "\"s\""},
        // The wallet.
        {"DebugHeaders",
         On<Wallet>([](Wallet& api) -> Engine::Task<void> { co_await api.DebugHeadersWithHttpInfoAsync(); }),
         "GET", "/v1/wallet/debug", "", "", R"({"a":"b"})"},
        {"DeleteValue keeps the key one escaped segment", On<Wallet>([](Wallet& api) -> Engine::Task<void> {
             // The slash in the key becomes %2F, so "a/b c" stays one segment instead of splitting
             // into two. The server sees the path still escaped, and the reply is registered under
             // that same escaped text.
             co_await api.DeleteValueWithHttpInfoAsync("a/b c");
         }),
         "DELETE", "/v1/wallet/a%2Fb%20c", "", "", kWalletJson},
        {"GetData",
         On<Wallet>([](Wallet& api) -> Engine::Task<void> { co_await api.GetDataWithHttpInfoAsync(); }),
         "GET", "/v1/wallet", "", "", R"({"Coins":3})"},
        {"GetValue with the empty key",
         On<Wallet>([](Wallet& api) -> Engine::Task<void> { co_await api.GetValueWithHttpInfoAsync(""); }),
         "GET", "/v1/wallet/", "", "", "3"},
        {"UpdateData keeps the keys as they are", On<Wallet>([](Wallet& api) -> Engine::Task<void> {
             // The map is sent bare, without the "data" wrapper that the reply has. The array with
             // a number and a string checks that nested values keep their types.
             co_await api.UpdateDataWithHttpInfoAsync(
                 Model::JsonMap{{"Coins", 3}, {"list", Json::array({1, "x"})}});
         }),
         "PUT", "/v1/wallet", "", R"({"Coins":3,"list":[1,"x"]})", kWalletJson},
    };
    for (const Row& row : rows) {
        // Set again for each row, just before the call, because some rows share a path: GetData
        // and UpdateData both use "/v1/wallet" but need replies of different shapes.
        server.Reply(row.path, CannedReply{.body = row.reply});
        // The server keeps counting across the rows, so each row is judged by the difference, not
        // by the total.
        const size_t before = server.RequestCount();
        Await(row.send(*this));
        // Fatal on purpose: if nothing had arrived, back() below would read the previous row's
        // request, or an empty list on the first row.
        ASSERT_EQ(server.RequestCount(), before + 1) << row.call;
        const auto received = server.Requests().back();
        EXPECT_EQ(received.method, row.verb) << row.call;
        EXPECT_EQ(received.path, row.path) << row.call;
        EXPECT_EQ(received.query, row.query) << row.call;
        EXPECT_EQ(received.HasHeader("Content-Type"), !row.body.empty()) << row.call;
        EXPECT_EQ(received.body, row.body) << row.call;
        // These three values are the same for each row, whatever its verb and whether or not it
        // has a body.
        EXPECT_EQ(received.Header("Accept"), "application/json") << row.call;
        EXPECT_EQ(received.Header("X-GAME-ID"), "game") << row.call;
        EXPECT_EQ(received.Header("Authorization"), "Bearer tok") << row.call;
    }
}

// Uses the blocking forms of the operations with nullopt for a required argument. No canned reply
// is set, as no call may get as far as the server.
TEST_F(TeamPlayClientTest, MissingRequiredArgumentsFailBeforeAnythingIsSent) {
    const auto config = Config();
    Api::TeamRestControllerApi teams(config);
    Api::MemberRestControllerApi members(config);
    Api::ParticipationRestControllerApi participation(config);
    Api::HelpRestControllerApi help(config);
    Api::MessageRestControllerApi messages(config);
    Api::EventLogRestControllerApi eventLog(config);
    Api::SessionRestControllerApi sessions(config);
    Api::WalletRestControllerApi wallet(config);
    struct Case {
        // The call is wrapped so that it runs inside the helper and not while the table is built.
        // It captures the clients by reference, which is fine because they are declared earlier
        // and outlive the table.
        std::function<void()> call;
        // Names the parameter first, then the class and the operation. KickMember(kFirst,
        // nullopt), for example, has its id and must complain about 'reason'.
        const char* message;
    };
    const Case cases[] = {
        {[&] { teams.CreateTeam(std::nullopt); },
         "'teamCreateRequest' when calling TeamRestControllerApi->CreateTeam"},
        {[&] { teams.SearchTeams(std::nullopt); }, "'query' when calling TeamRestControllerApi->SearchTeams"},
        {[&] { teams.UpdateTeam(kFirst, std::nullopt); },
         "'teamUpdateRequest' when calling TeamRestControllerApi->UpdateTeam"},
        {[&] { members.ChangeRole(kFirst, std::nullopt); },
         "'role' when calling MemberRestControllerApi->ChangeRole"},
        {[&] { participation.HandleRequest(kFirst, std::nullopt); },
         "'status' when calling ParticipationRestControllerApi->HandleRequest"},
        {[&] { participation.KickMember(kFirst, std::nullopt); },
         "'reason' when calling ParticipationRestControllerApi->KickMember"},
        {[&] { help.CreateHelpRequest(1, std::nullopt); },
         "'type' when calling HelpRestControllerApi->CreateHelpRequest"},
        {[&] { messages.SendMessage(kFirst, std::nullopt); },
         "'sendMessageRequest' when calling MessageRestControllerApi->SendMessage"},
        {[&] { eventLog.Create(kFirst, std::nullopt); },
         "'eventLogCreateRequest' when calling EventLogRestControllerApi->Create"},
        {[&] { eventLog.IndexEvent(std::nullopt); },
         "'requestBody' when calling EventLogRestControllerApi->IndexEvent"},
        {[&] { sessions.Create1(std::nullopt); },
         "'sessionCreateRequest' when calling SessionRestControllerApi->Create1"},
        {[&] { wallet.DeleteValue(std::nullopt); },
         "'key' when calling WalletRestControllerApi->DeleteValue"},
        {[&] { wallet.GetValue(std::nullopt); }, "'key' when calling WalletRestControllerApi->GetValue"},
        {[&] { wallet.UpdateData(std::nullopt); },
         "'requestBody' when calling WalletRestControllerApi->UpdateData"},
    };
    for (const auto& c : cases) {
        Plumwick::Testing::ExpectMissingParameter(c.call, c.message);
    }
    // Checked once after the loop, so a request from any of the cases makes it fail.
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Covers the decoding the shape table leaves out, since that table never looks at the returned
// values. Replies are replaced between calls on the same path, so the order of the steps matters.
TEST_F(TeamPlayClientTest, BareUntypedAndRawRepliesAreDecodedAsTheirOperationsSay) {
    const auto config = Config();
    Api::HelpRestControllerApi help(config);
    Api::SessionRestControllerApi sessions(config);
    Api::EventLogRestControllerApi eventLog(config);
    Api::WalletRestControllerApi wallet(config);
    Api::RankRestControllerApi rank(config);
    const std::string count = std::string("/v1/team/help/") + kFirstText + "/count";

    server.Reply(count, CannedReply{.body = "7"});
    EXPECT_EQ(Await(help.GetWeeklyHelpResponseCountAsync(kFirst, std::nullopt)), 7);
    // A redirect is not followed and is no failure either: the count is then 0.
    server.Reply(count, CannedReply{.status = 302, .body = "7"});
    // The body is "7" as before, so a result of 0 shows that it was not decoded.
    EXPECT_EQ(Await(help.GetWeeklyHelpResponseCountAsync(kFirst, std::nullopt)), 0);

    server.Reply("/v1/eventlog/session", CannedReply{.body = "\"made\""});
    // This operation hands back the reply text as it came: the quotes belong to the expected
    // value, so the result has six characters, not four.
    EXPECT_EQ(
        Await(sessions.Create1Async(Model::SessionCreateRequest("d", Model::JsonMap{}, "i", "v", 1, "n"))),
        "\"made\"");
    server.Reply("/v1/eventlog/index", CannedReply{.body = R"([1,{"a":null}])"});
    // The result is untyped, so an array that mixes a number with an object holding null must
    // survive unchanged, although the request was a map.
    EXPECT_EQ(Await(eventLog.IndexEventAsync(Model::JsonMap{})), Json::parse(R"([1,{"a":null}])"));

    // One body for each of several JSON kinds: number, string, boolean, null and object. The
    // string "x" loses its quotes here because GetValue parses the reply, unlike Create1 above.
    const struct {
        const char* body;
        Json value;
    } values[] = {{"3", 3},
                  {"\"x\"", "x"},
                  {"true", true},
                  {"null", nullptr},
                  {R"({"a":[1]})", Json::parse(R"({"a":[1]})")}};
    for (const auto& v : values) {
        server.Reply("/v1/wallet/k", CannedReply{.body = v.body});
        EXPECT_EQ(Await(wallet.GetValueAsync("k")), v.value) << v.body;
    }
    // One reply serves both calls below, since it is keyed by path and not by verb. GetData wants
    // the bare map and accepts it; UpdateData expects the map under "data" and must reject the
    // same text.
    server.Reply("/v1/wallet", CannedReply{.body = R"({"Coins":3})"});
    EXPECT_EQ(Await(wallet.GetDataAsync()), (Model::JsonMap{{"Coins", 3}}));
    try {
        Await(wallet.UpdateDataAsync(Model::JsonMap{}));
        // Records a failure without throwing, so reaching this line cannot be mistaken for the
        // expected ApiException.
        ADD_FAILURE() << "a bare map is no Wallet";
    } catch (const ApiException& error) {
        // The server did not send this status: the same reply satisfied GetData just before. The
        // client reports a body it cannot decode as code 500.
        EXPECT_EQ(error.ErrorCode, 500);
    }

    server.Reply("/v1/team/rank/00000000-0000-0000-0000-000000000000/claim",
                 CannedReply{.status = 409, .body = "no"});
    try {
        Await(rank.ClaimReward1Async(kZero));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        // For an error reply the code is the HTTP status itself, here 409.
        EXPECT_EQ(error.ErrorCode, 409);
        // The message is built from the operation name and the raw reply body, "no". The name
        // keeps its digit, which tells it apart from ClaimReward on the reward client.
        EXPECT_STREQ(error.what(), "Error calling ClaimReward1: no");
    }
}

// The factories' objects carry the game id and the token stored when they were made.
TEST_F(TeamPlayClientTest, FactoriesMakeFreshObjectsOverTheTeamPlayService) {
    using Kerbo::Api::ApiUtil;
    // The factories return different client types. Holding them by their common base lets one loop
    // check the base path and the configuration of each.
    const std::vector<std::shared_ptr<Kerbo::Api::Services::EndpointBase>> made = {
        ApiUtil::WalletApi(),
        ApiUtil::TeamApi(),
        ApiUtil::TeamTournamentApi(),
        ApiUtil::TeamParticipationApi(),
        ApiUtil::TeamMemberApi(),
        ApiUtil::TeamHelpApi(),
        ApiUtil::TeamHelpInventoryApi(),
        ApiUtil::TeamRewardApi(),
        ApiUtil::MessageRoomApi(),
        ApiUtil::MessageApi(),
        ApiUtil::SessionApi(),
        ApiUtil::EventLogApi()};
    for (const auto& api : made) {
        // Fatal, because the next two checks dereference the pointer.
        ASSERT_NE(api, nullptr);
        // The factories use the service's own address, not the loopback server, so this test
        // inspects the objects and sends no request.
        EXPECT_EQ(api->GetBasePath(), Services::TeamPlay().BaseAddress());
        // The map is keyed by header name, so a count of 1 means an entry for the game id exists;
        // its value is not checked.
        EXPECT_EQ(api->Configuration()->ApiKeyPrefix().count("X-GAME-ID"), 1u);
    }
    // Compares the pointers. Both temporaries live until the comparison is done, so the second
    // object cannot reuse the first one's address and look equal.
    EXPECT_NE(ApiUtil::TeamApi(), ApiUtil::TeamApi()) << "a new object each call";
    // Has to come after the checks above: once the stored configuration is gone, the factories
    // called below throw std::logic_error instead of returning a client.
    ApiUtil::ForgetConfiguration();
    EXPECT_THROW(ApiUtil::TeamApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::WalletApi(), std::logic_error);
}

}  // namespace
