/*
 * Checks that the leaderboard model records read and write their JSON form, print themselves and
 * refuse missing members. The fixture builds on WireRecordTest, and tests move between JSON text
 * and records through Read and Write. Enums need the most care, because the text on the wire, the
 * C++ member name and the numeric value are three separate things. Construction in code and
 * decoding from JSON report a missing member through different exceptions, and both ways are
 * covered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/runtime/ApiException.h"
#include "backend/services/leaderboard/LeaderboardRecords.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/WireRecordTest.h"

namespace {

using namespace Kerbo::Api::Client;
namespace Model = Kerbo::BLeaderboardApi::Model;

class LeaderboardRecordsTest : public Plumwick::Testing::WireRecordTest {};

// Has to be a well-formed UUID, because one test dereferences the result of parsing it without a
// check.
constexpr const char* kId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

TEST_F(LeaderboardRecordsTest, LeaderboardWireStringsDecodeToTheirMembers) {
    // The numbers pin the position of region members, so inserting or reordering one shows up
    // here: AE is 0, PK 34, WORLD_WIDE 45 and OTHER 48.
    const struct {
        const char* type;
        const char* region;
        Model::Leaderboard::TypeEnum member;
        int regionValue;
    } rows[] = {
        {"ALL_TIME", "WORLD_WIDE", Model::Leaderboard::TypeEnum::ALLTIME, 45},
        {"MONTHLY", "AE", Model::Leaderboard::TypeEnum::MONTHLY, 0},
        {"ALL_TIME", "OTHER", Model::Leaderboard::TypeEnum::ALLTIME, 48},
        {"MONTHLY", "PK", Model::Leaderboard::TypeEnum::MONTHLY, 34},
    };
    for (const auto& row : rows) {
        // The body has no period, which is why the decoded record must report it as absent.
        const auto board =
            Read<Model::Leaderboard>(std::string(R"({"type":")") + row.type + R"(","region":")" + row.region +
                                     R"(","id":")" + kId + R"(","name":"n"})");
        EXPECT_EQ(board.Type, row.member) << row.type;
        EXPECT_EQ(static_cast<int>(board.Region), row.regionValue) << row.region;
        EXPECT_FALSE(board.Period.has_value());
    }
    // The first two bodies use the C++ spelling, without the underscore, which is not valid on the
    // wire. The third leaves out type, which is required.
    for (const char* bad : {R"("type":"ALLTIME","region":"AE")", R"("type":"MONTHLY","region":"WORLDWIDE")",
                            R"("region":"AE")"}) {
        EXPECT_THROW(
            Read<Model::Leaderboard>(std::string("{") + bad + R"(,"id":")" + kId + R"(","name":"n"})"),
            ApiException)
            << bad;
    }
}

TEST_F(LeaderboardRecordsTest, RecordsWriteEnumsFirstAndLeaveAnAbsentPeriodOut) {
    const Model::Leaderboard board(*Uuid::Parse(kId), "n", Model::Leaderboard::TypeEnum::MONTHLY,
                                   Model::Leaderboard::RegionEnum::WORLDWIDE, "2026-01");
    // Written JSON starts with the enums, while the printed form checked next starts with Id. The
    // wire has WORLD_WIDE where the printed form shows the member name WORLDWIDE.
    EXPECT_EQ(Write(board), std::string(R"({"type":"MONTHLY","region":"WORLD_WIDE","id":")") + kId +
                                R"(","name":"n","period":"2026-01"})");
    const std::string text = board.ToString();
    EXPECT_LT(text.find("  Id: "), text.find("  Type: MONTHLY\n"));
    EXPECT_LT(text.find("  Region: WORLDWIDE\n"), text.find("  Period: 2026-01\n"));

    Model::RankingRequest request;
    // A request nobody filled in still names a region, AE, whose value is 0. The absent period is
    // left out of the text.
    EXPECT_EQ(Write(request), R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})");
    // An empty period is a value, not an absence, so it is written.
    request.Period = "";
    EXPECT_EQ(Write(request), R"({"region":"AE","period":"","referenceRank":0,"threshold":0,"size":0})");
}

TEST_F(LeaderboardRecordsTest, RankingPrintsItsProfileBlockAndReadsItBack) {
    const auto ranking =
        Read<Model::Ranking>(std::string(R"({"rank":2,"value":-9,"profile":{"userId":")") + kId +
                             R"(","displayName":"d","avatarIconUrl":"a","avatarIconIndex":4}})");
    EXPECT_EQ(ranking.Rank, 2);
    EXPECT_EQ(ranking.Value, -9);
    // Asserted because the following lines dereference the profile.
    ASSERT_TRUE(ranking.Profile.has_value());
    EXPECT_EQ(ranking.Profile->AvatarIconIndex, 4);
    // The printed profile is placed inside the ranking's block unchanged, and the ranking's
    // closing brace comes straight after it.
    EXPECT_NE(ranking.ToString().find("  Profile: " + ranking.Profile->ToString() + "\n}\n"),
              std::string::npos)
        << ranking.ToString();
    // Without a profile the ranking does not decode, even though the member is held as an
    // optional.
    EXPECT_THROW(Read<Model::Ranking>(R"({"rank":2,"value":1})"), ApiException);
}

TEST_F(LeaderboardRecordsTest, EnumEntriesRegionHasNoMembers) {
    // A record without members still has to print, write and validate like the others, and it
    // ignores members sent to it.
    const Model::EnumEntriesRegion entries;
    EXPECT_EQ(entries.ToString(), "class EnumEntriesRegion {\n}\n");
    EXPECT_EQ(Write(entries), "{}");
    EXPECT_EQ(entries.ToJson(), "{}");
    EXPECT_TRUE(entries.Validate().empty());
    (void)Read<Model::EnumEntriesRegion>(R"({"anything":1})");
}

TEST_F(LeaderboardRecordsTest, ConstructorsRefuseMissingMembersInTheirTestOrder) {
    // The message names the first member found missing. Profile with both texts absent reports
    // displayName, and only once that is given does avatarIconUrl come up, which fixes the order
    // of the checks. A default Uuid is passed throughout and is not reported.
    const struct {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[] { (void)Model::Leaderboard(Uuid{}, std::nullopt); },
         "name is a required property for Leaderboard and cannot be null"},
        {[] { (void)Model::Profile(Uuid{}, std::nullopt, std::nullopt); },
         "displayName is a required property for Profile and cannot be null"},
        {[] { (void)Model::Profile(Uuid{}, "d", std::nullopt); },
         "avatarIconUrl is a required property for Profile and cannot be null"},
        {[] { (void)Model::Ranking(1, int64_t{2}, std::nullopt); },
         "profile is a required property for Ranking and cannot be null"},
    };
    for (const auto& c : cases) {
        Plumwick::Testing::ExpectInvalidArgument(c.make, c.message);
    }
    // Nothing else is tested for absence.
    EXPECT_NO_THROW(Model::Leaderboard(Uuid{}, ""));
    // The period may be absent here, so nullopt is accepted where the required texts above are
    // not.
    EXPECT_NO_THROW(Model::RankingRequest(Model::RankingRequest::RegionEnum::US, std::nullopt));
}

}  // namespace
