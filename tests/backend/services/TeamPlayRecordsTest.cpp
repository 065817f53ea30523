/*
 * Runs the team-play records through JSON text and back, and checks what they read, write, print
 * and refuse. Read turns text into a record and Write turns a record into text, so a full text
 * that comes back unchanged proves names, order and formats at once. Refusals come in two kinds: a
 * reply that does not decode raises ApiException, while a constructor given no value for a
 * required member raises an invalid-argument error that names it. The two refusal tests are tables
 * of lambdas, so one loop runs the cases and each lambda is called where its exception can be
 * caught.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/runtime/ApiException.h"
#include "backend/services/team-play/TeamPlayRecords.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/WireRecordTest.h"

namespace {

using namespace Kerbo::Api::Client;
namespace Model = Kerbo::BGameApi::Model;

// The empty subclass gives these tests a suite name of their own while they share the base
// fixture.
class TeamPlayRecordsTest : public Plumwick::Testing::WireRecordTest {};

// Members stand in the order the record writes them, because the tournament that embeds this text
// is compared as a whole string. It must stay above kTournament, which copies it: strings at
// namespace scope are initialised in the order of their definitions.
const std::string kRange =
    R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-03T03:04:05Z","remainingTime":9,)"
    R"("currentUtcTime":"2026-01-02T04:04:05Z"})";
// Declaration order: the enum members first.
const std::string kTournament =
    R"({"type":"TREASURE","region":"WORLD_WIDE","status":"FINISHED","level":"SUPER_HARD","initStrategy":"ON_TIME",)"
    R"("matchType":"TEAM_BASED","scoreSubmissionType":"INCREMENT","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
    R"("createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z",)"
    R"("gameId":"00000000-0000-0000-0000-0000000000ff","name":"n","groupThreshold":1,"description":"d",)"
    R"("dateRange":)" +
    kRange +
    R"(,"minMemberLevel":2,"minMemberCount":3,"treasureMilestones":[10,20],"eventDays":["MONDAY","SUNDAY"],)"
    R"("eventDuration":4,"topTeamCount":5,"topContributorCount":6})";

// The record has two orders. JSON puts the single enum members first, so type leads the text; the
// printed form follows the constructor, where Type is eighth, after Description. The list of event
// days is no exception to the JSON rule: it stays among the plain members.
TEST_F(TeamPlayRecordsTest, TournamentReadsAndWritesInDeclarationOrderAndPrintsInConstructorOrder) {
    const auto tournament = Read<Model::Tournament>(kTournament);
    // The wire strings carry underscores that the members lack: SUPER_HARD reads as SUPERHARD,
    // WORLD_WIDE as WORLDWIDE and TEAM_BASED as TEAMBASED.
    EXPECT_EQ(tournament.Level, Model::Tournament::LevelEnum::SUPERHARD);
    EXPECT_EQ(tournament.Region, Model::Tournament::RegionEnum::WORLDWIDE);
    EXPECT_EQ(tournament.MatchType, Model::Tournament::MatchTypeEnum::TEAMBASED);
    // A fatal check, because front() and back() below dereference the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(tournament.EventDays.has_value());
    EXPECT_EQ(static_cast<int>(tournament.EventDays->front()), 1) << "MONDAY is 1 among the event days";
    EXPECT_EQ(static_cast<int>(tournament.EventDays->back()), 7);
    EXPECT_EQ(tournament.DateRange->RemainingTime, 9);
    // Comparing the whole text pins member order, date format and the absence of spaces, so a
    // moved or renamed member in the record shows up here.
    EXPECT_EQ(Write(tournament), kTournament);

    const std::string text = tournament.ToString();
    // The same order in which the constructor calls of the last test in this file pass their
    // arguments.
    const char* order[] = {"Id",
                           "CreatedAt",
                           "UpdatedAt",
                           "GameId",
                           "Name",
                           "GroupThreshold",
                           "Description",
                           "Type",
                           "Region",
                           "DateRange",
                           "Status",
                           "MinMemberLevel",
                           "Level",
                           "MinMemberCount",
                           "TreasureMilestones",
                           "EventDays",
                           "EventDuration",
                           "InitStrategy",
                           "MatchType",
                           "ScoreSubmissionType",
                           "TopTeamCount",
                           "TopContributorCount"};
    // Zero works as the starting position because a match begins at the newline that ends the
    // header line, so even Id is found beyond it.
    size_t last = 0;
    for (const char* property : order) {
        // The newline, the two spaces and the colon tie the match to a whole name at the start of
        // a line. Without them, "Level: " would be found inside "MinMemberLevel: ", which is
        // printed earlier, and the order check would fail.
        const size_t at = text.find(std::string("\n  ") + property + ": ");
        // Must stop the test: npos is the largest size_t, so a missing name would pass the
        // comparison below and then make each later name fail it.
        ASSERT_NE(at, std::string::npos) << property;
        EXPECT_GT(at, last) << property;
        last = at;
    }
    // Printing uses the member name, not the wire string SUPER_HARD.
    EXPECT_NE(text.find("  Level: SUPERHARD\n"), std::string::npos) << text;

    // An all-zero id counts as not set when a tournament is written, so the member disappears from
    // the text. The change is made on a copy, and the quotes in the search keep gameId from
    // matching.
    auto zeroId = tournament;
    zeroId.Id = Uuid{};
    EXPECT_EQ(Write(zeroId).find("\"id\""), std::string::npos);
}

// Covers the enums and defaults of the smaller records. Values left out of a constructor call
// still reach the text in these records, as the zeros for userLevel and requiredLevel show.
TEST_F(TeamPlayRecordsTest, WireStringsMapToMembersWithoutUnderscores) {
    Model::MemberResponse member(Uuid{}, Uuid{}, "u", Model::MemberResponse::RoleEnum::COLEADER);
    // Unlike the tournament's own id, the all-zero ids are written here. The role comes fourth in
    // the constructor but first in the text, as an enum.
    EXPECT_EQ(Write(member),
              R"({"role":"CO_LEADER","memberId":"00000000-0000-0000-0000-000000000000",)"
              R"("userId":"00000000-0000-0000-0000-000000000000","userName":"u","userLevel":0})");
    EXPECT_NE(member.ToString().find("  Role: COLEADER\n"), std::string::npos);

    // The same wire string gives 1 among a tournament's event days and 0 here, so a value cast
    // from one enum to the other would be a day off.
    const auto dates = Read<Model::EventDates>(R"({"dayOfWeek":"MONDAY","dateRange":)" + kRange + "}");
    EXPECT_EQ(static_cast<int>(dates.DayOfWeek), 0) << "MONDAY is 0 as a day of the week";
    EXPECT_EQ(
        Read<Model::GoalSnapshot>(R"({"type":"WEEKLY_BATTLE_TOP_RANK","targetValue":1,"currentValue":0,)"
                                  R"("isCompleted":false,"rewardCoins":2,"order":3})")
            .Type,
        Model::GoalSnapshot::TypeEnum::WEEKLYBATTLETOPRANK);

    // No type is passed, yet PUBLIC is written: it is the default of the request, not an absent
    // value.
    Model::TeamCreateRequest create("n", "d", "a");
    EXPECT_EQ(Write(create),
              R"({"type":"PUBLIC","name":"n","description":"d","avatarUrl":"a","requiredLevel":0})");
    // The constructor takes the description before the type, but the text again begins with the
    // enum.
    Model::TeamUpdateRequest update("d", Model::TeamUpdateRequest::TypeEnum::PRIVATE, 3);
    EXPECT_EQ(Write(update), R"({"type":"PRIVATE","description":"d","requiredLevel":3})");
}

// Each case says whether its text should decode. The pairs show which members may be absent: a
// team may lack its id but not its roomId, and a rank its lastWeek but not its currentWeek.
TEST_F(TeamPlayRecordsTest, RepliesLackingARequiredMemberOrWithAnUnknownWireStringDoNotDecode) {
    // Left without a closing brace, and without id and roomId, so that a case can append what it
    // needs and close the object itself.
    const std::string team =
        R"({"type":"PUBLIC","region":"AE","name":"n","code":"c","description":"d","avatarUrl":"a","totalScore":0,)"
        R"("requiredLevel":0,"memberCount":0,"ownerUserId":"7c9e6679-7425-40de-944b-e07fc1f90ae7")";
    // Starts with a comma because the cases open the room object with createdAt and then append
    // this. The photoUrl is left for them to add or omit.
    const std::string room =
        R"(,"tenantId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","type":"GROUP","name":"r")";
    struct Case {
        // Printed with each failed expectation, since the loop gives no other hint of which lambda
        // ran.
        const char* name;
        std::function<void()> decode;
        bool decodes;
    };
    // Lambdas that use team or room capture by reference, which holds because they run before the
    // test returns. kRange has namespace scope and needs no capture.
    const Case cases[] = {
        {"team without id",
         [&] {
             // An absent id is no error; it leaves the all-zero value in place.
             EXPECT_EQ(
                 Read<Model::TeamResponse>(team + R"(,"roomId":"7c9e6679-7425-40de-944b-e07fc1f90ae7"})").Id,
                 Uuid{});
         },
         true},
        {"team without roomId", [&] { (void)Read<Model::TeamResponse>(team + "}"); }, false},
        {"participation without createdAt",
         [] {
             (void)Read<Model::ParticipationResponse>(
                 R"({"status":"LEFT","userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7"})");
         },
         false},
        {"rank without lastWeek",
         [] {
             const auto rank = Read<Model::TeamRankInfoDTO>(
                 R"({"currentWeek":{"weekKey":"w","totalStars":1,"goals":[]},"canClaimLastWeek":false})");
             // An absent lastWeek stays empty and is left out again on writing, instead of turning
             // into null.
             EXPECT_FALSE(rank.LastWeek.has_value());
             EXPECT_EQ(
                 Write(rank),
                 R"({"currentWeek":{"weekKey":"w","totalStars":1,"goals":[]},"canClaimLastWeek":false})");
         },
         true},
        {"rank without currentWeek",
         [] { (void)Read<Model::TeamRankInfoDTO>(R"({"canClaimLastWeek":true})"); }, false},
        {"help request status EXPIRED",
         [] {
             const auto help = Read<Model::HelpRequestDto>(
                 R"({"status":"EXPIRED","type":"BOOST","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
                 R"("userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2026-01-02T03:04:05Z",)"
                 R"("cooldownAt":"2026-01-02T03:04:05Z","amount":1,"received":0})");
             EXPECT_EQ(help.Status, Model::HelpRequestDto::StatusEnum::EXPIRED);
         },
         true},
        {"help request without cooldownAt",
         [] {
             (void)Read<Model::HelpRequestDto>(
                 R"({"status":"ACTIVE","type":"LIFE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
                 R"("userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2026-01-02T03:04:05Z",)"
                 R"("amount":1,"received":0})");
         },
         false},
        {"a day outside the seven",
         [] { (void)Read<Model::EventDates>(R"({"dayOfWeek":"FUNDAY","dateRange":)" + kRange + "}"); },
         false},
        {"message without id, senderId and data",
         [&] {
             // The message may lack three of its members, but the room inside it keeps its own
             // requirements: the same text without photoUrl, in the next message case, fails as a
             // whole.
             const auto message = Read<Model::Message>(
                 R"({"createdAt":"2026-01-02T03:04:05Z","content":"c","type":"ADMIN_ACTION","room":{"createdAt":"2026-01-02T03:04:05Z")" +
                 room + R"(,"photoUrl":"p"}})");
             EXPECT_EQ(message.Type, Model::Message::TypeEnum::ADMINACTION);
             EXPECT_EQ(message.Room->Type, Model::Room::TypeEnum::GROUP);
             EXPECT_FALSE(message.Data.has_value());
         },
         true},
        {"message whose room lacks photoUrl",
         [&] {
             (void)Read<Model::Message>(
                 R"({"createdAt":"2026-01-02T03:04:05Z","content":"c","type":"TEXT","room":{"createdAt":"2026-01-02T03:04:05Z")" +
                 room + "}}");
         },
         false},
        {"wallet without data", [] { (void)Read<Model::Wallet>(R"({"Coins":3})"); }, false},
    };
    // A case can fail in either direction. If the decode returns where it should not, the
    // expectation after it reports that; if it throws where it should not, the handler does.
    for (const Case& c : cases) {
        try {
            c.decode();
            EXPECT_TRUE(c.decodes) << c.name;
        } catch (const ApiException& error) {
            EXPECT_FALSE(c.decodes) << c.name;
            // Failed decodes carry the code 500, whether a member is missing or an enum text is
            // unknown.
            EXPECT_EQ(error.ErrorCode, 500) << c.name;
        }
    }
}

// A constructor checks its required members one after another and names the first that is missing.
// The first case lacks both name and description, yet the message mentions name alone.
TEST_F(TeamPlayRecordsTest, ConstructorsRefuseMissingMembersInTheirTestOrder) {
    using Model::JsonMap;
    // A real range, needed to get past the dateRange check and reach those for treasureMilestones
    // and eventDays.
    const Model::DateRange range;
    struct Case {
        std::function<void()> make;
        const char* message;
    };
    // Each Tournament case supplies more than the one before, which moves the refusal on: name,
    // description, dateRange, treasureMilestones, eventDays. Trailing arguments that are left out
    // count as missing too. Messages spell the member with a small first letter.
    const Case cases[] = {
        {[&] {
             (void)Model::Tournament(Uuid{}, DateTime{}, DateTime{}, Uuid{}, std::nullopt, 0, std::nullopt);
         },
         "name is a required property for Tournament and cannot be null"},
        {[&] { (void)Model::Tournament(Uuid{}, DateTime{}, DateTime{}, Uuid{}, "n", 0, std::nullopt); },
         "description is a required property for Tournament and cannot be null"},
        {[&] {
             (void)Model::Tournament(Uuid{}, DateTime{}, DateTime{}, Uuid{}, "n", 0, "d",
                                     Model::Tournament::TypeEnum::BATTLE, Model::Tournament::RegionEnum::AE,
                                     std::nullopt);
         },
         "dateRange is a required property for Tournament and cannot be null"},
        {[&] {
             (void)Model::Tournament(Uuid{}, DateTime{}, DateTime{}, Uuid{}, "n", 0, "d",
                                     Model::Tournament::TypeEnum::BATTLE, Model::Tournament::RegionEnum::AE,
                                     range);
         },
         "treasureMilestones is a required property for Tournament and cannot be null"},
        {[&] {
             (void)Model::Tournament(Uuid{}, DateTime{}, DateTime{}, Uuid{}, "n", 0, "d",
                                     Model::Tournament::TypeEnum::BATTLE, Model::Tournament::RegionEnum::AE,
                                     range, Model::Tournament::StatusEnum::ACTIVE, 0,
                                     Model::Tournament::LevelEnum::NORMAL, 0, Model::TreasureMilestoneList{});
         },
         "eventDays is a required property for Tournament and cannot be null"},
        {[] { (void)Model::SessionCreateRequest(std::nullopt, JsonMap{}, std::nullopt); },
         "deviceId is a required property for SessionCreateRequest and cannot be null"},
        {[] { (void)Model::SessionCreateRequest("d", std::nullopt); },
         "deviceInfo is a required property for SessionCreateRequest and cannot be null"},
        {[] { (void)Model::SessionCreateRequest("d", JsonMap{}, "i", "v", 1); },
         "gameVersionName is a required property for SessionCreateRequest and cannot be null"},
        {[] { (void)Model::TeamResponse(Uuid{}, "n", "c", "d"); },
         "avatarUrl is a required property for TeamResponse and cannot be null"},
        {[] { (void)Model::Message(Uuid{}, DateTime{}, std::nullopt, Uuid{}, std::nullopt); },
         "room is a required property for Message and cannot be null"},
        {[] { (void)Model::Wallet(std::nullopt); },
         "data is a required property for Wallet and cannot be null"},
    };
    for (const auto& c : cases) {
        Plumwick::Testing::ExpectInvalidArgument(c.make, c.message);
    }
}

}  // namespace
