/*
 * Checks how the tournament records translate between JSON text, C++ values and printed text, with
 * the stress on places where two enums or two names look alike but differ. Shared string pieces
 * are nested into larger replies: a range goes into tournaments, events and matches, and a user
 * goes into ranks and players. Most tests read such a reply, inspect the values and write it back
 * for comparison with the original text. The pieces therefore have to keep the order in which the
 * records write their members. The last test leaves JSON aside and calls the constructors with
 * required members missing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/runtime/ApiException.h"
#include "backend/services/tournament/TournamentRecords.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/WireRecordTest.h"

namespace {

using namespace Kerbo::Api::Client;
namespace Model = Kerbo::BTournamentApi::Model;

// Adds nothing to the base fixture; it gives the tests a suite of their own.
class TournamentRecordsTest : public Plumwick::Testing::WireRecordTest {};

// Defined ahead of the functions and tests that paste it in as a complete JSON object, braces
// included.
const std::string kRange =
    R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-03T03:04:05Z","remainingTime":9,)"
    R"("currentUtcTime":"2026-01-02T04:04:05Z"})";
// An open object: the closing brace comes with gameData in kUser. There is no platform in it, so
// kUser is also the sample of a user whose optional member is absent.
const std::string kUserHead =
    R"({"region":"WORLD_WIDE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d",)"
    R"("vendorAdId":"v","game":"g","profile":{"displayName":"n","avatarIconUrl":"a"})";
const std::string kUser = kUserHead + R"(,"gameData":{"level":3,"tags":["x"]}})";

// Builds a tournament reply with its enum members first, as the record writes them, so the result
// can also serve as the expected output. The days are pasted in raw and must be a JSON array, such
// as ["MONDAY"], which lets a caller pass [1] as well; the other two arguments are put between
// quotes here.
std::string TournamentJson(const std::string& days, const std::string& matchType = "SCORE_THRESHOLD",
                           const std::string& submission = "INCREMENT") {
    return R"({"region":"WORLD_WIDE","matchType":")" + matchType + R"(","scoreSubmissionType":")" +
           submission + R"(","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"n","eventDays":)" + days +
           R"(,"eventDuration":4,"matchDuration":2,"dateRange":)" + kRange + "}";
}

// The event days count from 1, the day of an event from 0, over the same wire strings.
TEST_F(TournamentRecordsTest, DayEnumsShareWireStringsButNotValues) {
    // Each row gives one wire string and its value in both enums. The second number is one less
    // than the first throughout: WEDNESDAY is 3 as an event day and 2 as a day of the week.
    const struct {
        const char* day;
        int eventDay;
        int dayOfWeek;
    } rows[] = {{"MONDAY", 1, 0}, {"WEDNESDAY", 3, 2}, {"SATURDAY", 6, 5}, {"SUNDAY", 7, 6}};
    for (const auto& row : rows) {
        // The quotes are part of the string, so the same piece fits into an array, into a member
        // value and into the search of the written text.
        const std::string wire = std::string("\"") + row.day + "\"";
        const auto tournament = Read<Model::Tournament>(TournamentJson("[" + wire + "]"));
        // Stops the test on an empty list, where front() would be undefined.
        ASSERT_EQ(tournament.EventDays->size(), 1u);
        EXPECT_EQ(static_cast<int>(tournament.EventDays->front()), row.eventDay) << row.day;
        const auto event = Read<Model::Event>(R"({"dayOfWeek":)" + wire + R"(,"dateRange":)" + kRange + "}");
        EXPECT_EQ(static_cast<int>(event.DayOfWeek), row.dayOfWeek) << row.day;
        EXPECT_NE(Write(tournament).find("[" + wire + "]"), std::string::npos) << row.day;
        EXPECT_NE(Write(event).find(wire), std::string::npos) << row.day;
    }
    // With two entries the list keeps the order of the text.
    const auto both = Read<Model::Tournament>(TournamentJson(R"(["MONDAY","SUNDAY"])"));
    EXPECT_EQ(*both.EventDays, (Model::Tournament::EventDaysList{Model::Tournament::EventDaysEnum::MONDAY,
                                                                 Model::Tournament::EventDaysEnum::SUNDAY}));
    // An unknown day is refused, not skipped, and the whole tournament fails with it. A number
    // fails too, even 1, which is the value MONDAY has in this enum.
    EXPECT_THROW(Read<Model::Tournament>(TournamentJson(R"(["FUNDAY"])")), ApiException);
    EXPECT_THROW(Read<Model::Tournament>(TournamentJson("[1]")), ApiException) << "days travel as text";
}

// TEAM_BASED is a wire string of both enums, worth 4 as a match type and 2 as a way of submitting
// scores, so each member must look it up in its own table.
TEST_F(TournamentRecordsTest, TeamBasedHasItsOwnValueInEachEnum) {
    // Together the rows reach match values 0 to 4 and submission values 0 to 2. A reordering of
    // either enum breaks at least one row.
    const struct {
        const char* matchType;
        const char* submission;
        int matchValue;
        int submissionValue;
    } rows[] = {{"TEAM_BASED", "TEAM_BASED", 4, 2},
                {"SCORE_THRESHOLD", "INCREMENT", 0, 0},
                {"FIRST_TO_SCORE", "REPLACE", 3, 1},
                {"TIME_BASED", "INCREMENT", 1, 0},
                {"ELIMINATION", "REPLACE", 2, 1}};
    for (const auto& row : rows) {
        // The event days are an empty array here. That counts as present, so the tournament
        // decodes, and the comparison below expects the [] to be written back.
        const auto tournament = Read<Model::Tournament>(TournamentJson("[]", row.matchType, row.submission));
        EXPECT_EQ(static_cast<int>(tournament.MatchType), row.matchValue) << row.matchType;
        EXPECT_EQ(static_cast<int>(tournament.ScoreSubmissionType), row.submissionValue) << row.submission;
        EXPECT_EQ(tournament.Region, Model::Tournament::RegionEnum::WORLDWIDE);
        EXPECT_EQ(Write(tournament), TournamentJson("[]", row.matchType, row.submission));
    }
    // The member name without its underscore is not a wire string, so it does not decode.
    EXPECT_THROW(Read<Model::Tournament>(TournamentJson("[]", "TEAMBASED")), ApiException);
}

// Region is sixth in print although it leads the JSON text, so the order has to be checked apart
// from the round trip.
TEST_F(TournamentRecordsTest, TournamentPrintsInConstructorOrder) {
    const auto tournament = Read<Model::Tournament>(TournamentJson(R"(["MONDAY"])"));
    const std::string text = tournament.ToString();
    size_t last = 0;
    for (const char* property : {"Id", "Name", "EventDays", "EventDuration", "MatchDuration", "Region",
                                 "DateRange", "MatchType", "ScoreSubmissionType"}) {
        // Searching from the newline keeps a name from being found inside another line. The next
        // check is fatal because npos would count as a position after all others.
        const size_t at = text.find(std::string("\n  ") + property + ": ");
        ASSERT_NE(at, std::string::npos) << property;
        EXPECT_GT(at, last) << property;
        last = at;
    }
    EXPECT_NE(text.find("  Region: WORLDWIDE\n"), std::string::npos) << text;
}

// The JSON member rank is held in VarRank, and the printed form shows the C++ name. Code that
// reads or writes JSON must go on using rank.
TEST_F(TournamentRecordsTest, RankCarriesTheJsonRankAsVarRank) {
    // The score is negative to show that its sign survives both directions.
    const std::string json = R"({"rank":3,"score":-2,"createdAt":"2026-01-02T03:04:05Z",)"
                             R"("updatedAt":"2026-01-02T03:04:05Z","user":)" +
                             kUser + "}";
    const auto rank = Read<Model::Rank>(json);
    EXPECT_EQ(rank.VarRank, 3);
    EXPECT_EQ(rank.Score, -2);
    EXPECT_EQ(Write(rank), json);
    EXPECT_NE(rank.ToString().find("\n  VarRank: 3\n"), std::string::npos) << rank.ToString();
    // Position 1 is right behind the opening brace, so the rank is the first member written. It is
    // also the first constructor argument.
    EXPECT_EQ(Write(Model::Rank(7, int64_t{1}, DateTime{}, DateTime{}, Read<Model::User>(kUser)))
                  .find("\"rank\":7"),
              1u);
    // The C++ name is no substitute on the wire: with varRank in its place, the required rank is
    // missing and the reply fails.
    EXPECT_THROW(Read<Model::Rank>(R"({"varRank":3,"score":0,"createdAt":"2026-01-02T03:04:05Z",)"
                                   R"("updatedAt":"2026-01-02T03:04:05Z","user":)" +
                                   kUser + "}"),
                 ApiException);
}

// Shows one optional member against eight required ones, first by reading a user without a
// platform and then by taking the others away.
TEST_F(TournamentRecordsTest, PlatformIsTheOnlyMemberThatMayBeAbsent) {
    const auto user = Read<Model::User>(kUser);
    EXPECT_FALSE(user.Platform.has_value());
    EXPECT_EQ(Write(user), kUser) << "no platform member while it is absent";
    // Cutting off the first character removes the opening brace, so the platform can be put in
    // front. It has to stand before region, because the text is compared with what the record
    // writes.
    const std::string android = R"({"platform":"ANDROID",)" + kUser.substr(1);
    EXPECT_EQ(Read<Model::User>(android).Platform, Model::User::PlatformEnum::ANDROID);
    EXPECT_EQ(Write(Read<Model::User>(android)), android);

    // The text is parsed anew in each round, so exactly one member is missing at a time and a
    // refusal can be put down to it.
    for (const char* member :
         {"id", "username", "deviceId", "vendorAdId", "region", "game", "profile", "gameData"}) {
        Json json = Json::parse(kUser);
        json.erase(member);
        EXPECT_THROW(Read<Model::User>(json.dump()), ApiException) << member;
    }
    // The requirement reaches into nested records: a profile without its avatar makes the whole
    // user fail.
    Json noAvatar = Json::parse(kUser);
    noAvatar["profile"].erase("avatarIconUrl");
    EXPECT_THROW(Read<Model::User>(noAvatar.dump()), ApiException);
}

// In JSON the status comes before the id, while in print it keeps its place from the constructor,
// between Name and DateRange.
TEST_F(TournamentRecordsTest, PlayerAndMatchWriteTheirStatusFirst) {
    // Kept apart from the player because it is nested there as a complete object. Both hold a
    // status of their own, LEFT and FINISHED, so mixing up the two enums would show.
    const std::string match =
        R"({"status":"FINISHED","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"m","dateRange":)" +
        kRange + "}";
    const std::string player =
        R"({"status":"LEFT","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","score":12,"user":)" + kUser +
        R"(,"match":)" + match + "}";
    const auto read = Read<Model::Player>(player);
    EXPECT_EQ(read.Status, Model::Player::StatusEnum::LEFT);
    EXPECT_EQ(read.Match->Status, Model::Match::StatusEnum::FINISHED);
    EXPECT_EQ(read.Match->DateRange->RemainingTime, 9);
    EXPECT_EQ(Write(read), player);
    const std::string text = read.Match->ToString();
    EXPECT_LT(text.find("  Name: m\n"), text.find("  Status: FINISHED\n"));
    EXPECT_LT(text.find("  Status: FINISHED\n"), text.find("  DateRange: "));

    const auto info = Read<Model::EventInfo>(
        R"({"active":true,"eventData":{"dayOfWeek":"FRIDAY","dateRange":)" + kRange + "}}");
    EXPECT_TRUE(info.Active);
    // FRIDAY is 4 because this enum counts from MONDAY at 0.
    EXPECT_EQ(static_cast<int>(info.EventData->DayOfWeek), 4);
    // The flag alone is not enough; the event data must be present.
    EXPECT_THROW(Read<Model::EventInfo>(R"({"active":true})"), ApiException);
}

// As with the records above, the first missing member in order is the one named: a Profile without
// either text complains about displayName.
TEST_F(TournamentRecordsTest, ConstructorsRefuseMissingMembersInTheirTestOrder) {
    using Tournament = Model::Tournament;
    // These complete parts let a case get past the earlier checks, for instance to reach match in
    // a Player that already has its user.
    const Model::DateRange range;
    const Model::Profile profile("n", "a");
    // The empty fifth argument is the platform, which may be absent, so the user is still built.
    const Model::User user(Uuid{}, "u", "d", "v", std::nullopt, Model::User::RegionEnum::AE, "g", profile,
                           Model::JsonMap{});
    const Model::Match match(Uuid{}, "m", Model::Match::StatusEnum::PENDING, range);
    const struct {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[] { (void)Model::Event(Model::Event::DayOfWeekEnum::MONDAY, std::nullopt); },
         "dateRange is a required property for Event and cannot be null"},
        {[] { (void)Model::EventInfo(true, std::nullopt); },
         "eventData is a required property for EventInfo and cannot be null"},
        {[] { (void)Model::Match(Uuid{}, std::nullopt, Model::Match::StatusEnum::PENDING, std::nullopt); },
         "name is a required property for Match and cannot be null"},
        {[] { (void)Model::Match(Uuid{}, "m", Model::Match::StatusEnum::PENDING, std::nullopt); },
         "dateRange is a required property for Match and cannot be null"},
        {[] { (void)Model::Player(Uuid{}, int64_t{0}, std::nullopt, std::nullopt); },
         "user is a required property for Player and cannot be null"},
        {[&] { (void)Model::Player(Uuid{}, int64_t{0}, user, std::nullopt); },
         "match is a required property for Player and cannot be null"},
        {[] { (void)Model::Profile(std::nullopt, std::nullopt); },
         "displayName is a required property for Profile and cannot be null"},
        {[] { (void)Model::Profile("n", std::nullopt); },
         "avatarIconUrl is a required property for Profile and cannot be null"},
        {[] { (void)Model::Rank(1, int64_t{0}, DateTime{}, DateTime{}, std::nullopt); },
         "user is a required property for Rank and cannot be null"},
        {[] {
             (void)Tournament(Uuid{}, std::nullopt, std::nullopt, 0, 0, Tournament::RegionEnum::AE,
                              std::nullopt);
         },
         "name is a required property for Tournament and cannot be null"},
        {[] { (void)Tournament(Uuid{}, "n", std::nullopt, 0, 0, Tournament::RegionEnum::AE, std::nullopt); },
         "eventDays is a required property for Tournament and cannot be null"},
        {[] {
             (void)Tournament(Uuid{}, "n", Tournament::EventDaysList{}, 0, 0, Tournament::RegionEnum::AE,
                              std::nullopt);
         },
         "dateRange is a required property for Tournament and cannot be null"},
        {[] { (void)Model::User(Uuid{}, std::nullopt, std::nullopt); },
         "username is a required property for User and cannot be null"},
        {[] { (void)Model::User(Uuid{}, "u", std::nullopt, std::nullopt); },
         "deviceId is a required property for User and cannot be null"},
        {[] { (void)Model::User(Uuid{}, "u", "d", std::nullopt); },
         "vendorAdId is a required property for User and cannot be null"},
        {[] {
             (void)Model::User(Uuid{}, "u", "d", "v", std::nullopt, Model::User::RegionEnum::AE,
                               std::nullopt);
         },
         "game is a required property for User and cannot be null"},
        {[] { (void)Model::User(Uuid{}, "u", "d", "v", std::nullopt, Model::User::RegionEnum::AE, "g"); },
         "profile is a required property for User and cannot be null"},
        {[&] {
             (void)Model::User(Uuid{}, "u", "d", "v", std::nullopt, Model::User::RegionEnum::AE, "g", profile,
                               std::nullopt);
         },
         "gameData is a required property for User and cannot be null"},
    };
    // The cases capture the local parts by reference and therefore have to run inside this test.
    for (const auto& c : cases) {
        Plumwick::Testing::ExpectInvalidArgument(c.make, c.message);
    }
    // The counterpart to the refusals: with both of its records present a Player is built, and a
    // DateRange accepts a single DateTime with the rest left to defaults.
    EXPECT_NO_THROW(Model::Player(Uuid{}, int64_t{0}, user, match));
    EXPECT_NO_THROW(Model::DateRange(DateTime{}));
}

}  // namespace
