/*
 * Checks the shared record machinery, first on a record built here from its macros and then on the
 * auth, user, profile, config, level and ad-event records. One member table per record drives
 * construction, JSON and printing, so the tests compare these views with each other: constructor
 * order against JSON order, member names against wire strings, and what is required when building
 * against what is required when decoding. What gets written also depends on configuration shared
 * by the whole process. The fixture clears it around each test, and a test that needs the
 * installed defaults must ask for them before it serialises.
 */
#include "backend/services/common/WireRecord.h"

#include <gtest/gtest.h>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/services/ad-event/AdEvent.h"
#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/TokenResponse.h"
#include "backend/services/auth/User.h"
#include "backend/services/auth/UserRegistrationRequest.h"
#include "backend/services/auth/UserResponse.h"
#include "backend/services/common/EndpointImpl.h"
#include "backend/services/common/RegionCodes.h"
#include "backend/services/config/ConfigRecords.h"
#include "backend/services/level/ProgressLogRequest.h"
#include "backend/services/profile/ProfileRecords.h"
#include "backend/services/user/UserRecords.h"

// A record with required members and a region, as the other services' records have them.
namespace WireRecordTestModel {

// Each entry pairs the C++ member with its wire string. COLEADER differs from CO_LEADER on purpose
// of the tests, which check that printing uses the first and JSON the second.
#define KERBO_TEST_PROFILE_ROLE(X) X(LEADER, "LEADER") X(COLEADER, "CO_LEADER")
// One row per member: C++ name, JSON name, type, and whether it is required. The order of rows is
// the order of constructor arguments and of printing; in JSON the enum rows, Region and Role, move
// to the front. REQUIRED has effects in three places: an empty optional is refused by the
// constructor, an absent member is refused when decoding, and a value type is written even at its
// default.
#define KERBO_TEST_PROFILE_MEMBERS(X)                                    \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED)  \
    X(AccessToken, "access_token", std::optional<std::string>, REQUIRED) \
    X(Score, "score", int64_t, REQUIRED)                                 \
    X(Region, "region", std::optional<RegionEnum>, OPTIONAL)             \
    X(Role, "role", RoleEnum, REQUIRED)                                  \
    X(Tags, "tags", std::optional<std::vector<std::string>>, OPTIONAL)   \
    X(Active, "active", bool, OPTIONAL)                                  \
    X(TeamId, "teamId", Kerbo::Api::Client::Uuid, OPTIONAL)

// The enums have to come before the members, because the table names RegionEnum and RoleEnum
// without qualification and they must be known when it expands.
struct TestProfile {
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class RoleEnum { KERBO_TEST_PROFILE_ROLE(KERBO_ENUM_MEMBER) };

    // The table is passed a macro that is applied to each row, so a new member is added in the
    // table and not here.
    KERBO_TEST_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TestProfile)
};

}  // namespace WireRecordTestModel

// These expansions name the struct and its nested enums in full, so they must follow its
// definition. They stand outside the namespace, which is reopened afterwards for the operations.
KERBO_WIRE_ENUM(WireRecordTestModel::TestProfile::RegionEnum, KERBO_REGION_CODES)
KERBO_WIRE_ENUM(WireRecordTestModel::TestProfile::RoleEnum, KERBO_TEST_PROFILE_ROLE)
KERBO_RECORD_TABLE(WireRecordTestModel, TestProfile, KERBO_TEST_PROFILE_MEMBERS)

namespace WireRecordTestModel {
// Takes the bare name of the record, hence the reopened namespace.
KERBO_DEFINE_RECORD_OPERATIONS(TestProfile)
}  // namespace WireRecordTestModel

namespace {

using namespace Kerbo::Api::Client;
using Kerbo::BLevelApi::Model::ProgressLogRequest;
using WireRecordTestModel::TestProfile;
namespace AuthModel = Kerbo::BAuthServer::Model;
namespace UserModel = Kerbo::BUserApi::Model;
namespace ProfileModel = Kerbo::BProfileApi::Model;
namespace ConfigModel = Kerbo::BConfigApi::Model;
using Kerbo::BAdEventService::Model::AdEvent;

// Guards the process-wide configuration. A test starts without installed defaults unless it calls
// InstallDefaults itself, and the result of serialising differs between the two states.
class WireRecordTest : public ::testing::Test {
protected:
    // Clearing before as well as after protects these tests from state left by other suites in the
    // same process, and those suites from state left here.
    void SetUp() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }
    void TearDown() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }
    // Not part of SetUp, because one test needs to serialise once before the defaults are
    // installed and once after.
    static void InstallDefaults() { Kerbo::Api::ApiUtil::Init("game", "/tmp"); }
};

// The position of a code in the list is also its enum value, so inserting or sorting codes would
// change the meaning of each value behind that place.
TEST_F(WireRecordTest, RegionCodesAreTheBackendsFortyNineInItsOrder) {
    using Kerbo::Api::Services::REGION_CODES;
    // A fatal check, since the fixed positions up to 45 are read directly below.
    ASSERT_EQ(REGION_CODES.size(), 49u);
    EXPECT_EQ(REGION_CODES.front().first, "AE");
    EXPECT_EQ(REGION_CODES.back().first, "OTHER");
    // The one entry whose two names differ: the member is WORLDWIDE, the wire string WORLD_WIDE.
    // The loop below leaves out position 45 for that reason.
    EXPECT_EQ(REGION_CODES[45], (std::pair<std::string_view, std::string_view>{"WORLDWIDE", "WORLD_WIDE"}));
    // The list is not strictly alphabetical, and these two checks keep anyone from tidying it.
    EXPECT_EQ(REGION_CODES[4].first, "BE") << "BE before BD";
    EXPECT_EQ(REGION_CODES[33].first, "PL") << "PL before PK";
    // Casting the position to the enum ties three things together: the enum's value, the list's
    // order and the wire string that the codec looks up.
    for (size_t i = 0; i < REGION_CODES.size(); ++i) {
        const auto member = static_cast<TestProfile::RegionEnum>(i);
        EXPECT_EQ(GetEnumMemberAttrValue(member), REGION_CODES[i].second) << i;
        if (i != 45) {
            EXPECT_EQ(REGION_CODES[i].first, REGION_CODES[i].second) << "spelled alike";
        }
    }
}

// In this request a member at its default is left out, so an empty request becomes an empty
// object. Enum members that are set come before the level, although the level is the first
// constructor argument.
TEST_F(WireRecordTest, ProgressLogRequestWritesEnumsFirstAndLeavesDefaultsOut) {
    InstallDefaults();
    struct Case {
        ProgressLogRequest request;
        const char* json;
    };
    // The second case passes level 0 explicitly and it is still left out, so a reader cannot tell
    // it from a level that was not given. In the last case the empty level type and the empty
    // campaign, fifth among the arguments, leave no trace, not even a null.
    const Case cases[] = {
        {ProgressLogRequest(), "{}"},
        {ProgressLogRequest(0, ProgressLogRequest::LevelTypeEnum::TYPE1,
                            ProgressLogRequest::PlatformEnum::ANDROID),
         R"({"levelType":"TYPE_1","platform":"ANDROID"})"},
        {ProgressLogRequest(7, ProgressLogRequest::LevelTypeEnum::TYPE5,
                            ProgressLogRequest::PlatformEnum::ANDROID),
         R"({"levelType":"TYPE_5","platform":"ANDROID","level":7})"},
        {ProgressLogRequest(3, std::nullopt, ProgressLogRequest::PlatformEnum::IOS, "net", std::nullopt, "ch",
                            "dev", "ad", "1.2"),
         R"({"platform":"IOS","level":3,"network":"net","channel":"ch","deviceId":"dev","vendorAdId":"ad","appVersion":"1.2"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomJsonCodec().Serialize(c.request), c.json);
    }
    EXPECT_EQ(ProgressLogRequest().ToJson(), "{}");
    // Enum members first: the platform leads though the constructor takes it sixth; an enum never
    // set writes its first member.
    EXPECT_EQ(CustomJsonCodec().Serialize(AuthModel::UserRegistrationRequest()), R"({"platform":"IOS"})");
    // The provider is a plain enum and not an optional one, so it has no unset state: its first
    // member is written, while the empty token is left out.
    EXPECT_EQ(CustomJsonCodec().Serialize(AuthModel::SocialLoginRequest()), R"({"provider":"GOOGLE"})");
    // The id is parsed from capital letters and written in small ones, so ids should be compared
    // as values and not by their original text.
    EXPECT_EQ(
        CustomJsonCodec().Serialize(
            AuthModel::User(*Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7"), "u", "d", "v")),
        R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v"})");
    // ToJson breaks lines and indents, whereas Serialize writes a compact text. For an empty
    // record the two agree on {}.
    EXPECT_EQ(ProgressLogRequest(7).ToJson(), "{\n  \"level\": 7\n}") << "indented by two";
}

// The printed form hides nothing: members that JSON leaves out still get a line, with nothing
// behind the colon when they are empty.
TEST_F(WireRecordTest, ToStringListsMembersInConstructorOrderWithMemberNames) {
    EXPECT_EQ(
        ProgressLogRequest().ToString(),
        "class ProgressLogRequest {\n  Level: 0\n  LevelType: \n  Platform: \n  Network: \n  Campaign: \n"
        "  Channel: \n  DeviceId: \n  VendorAdId: \n  AppVersion: \n}\n");
    // The team id is not passed and prints as all zeros. Lists print as the word List and not
    // their contents, and booleans with a capital, as True.
    const TestProfile profile("Ann", "t", -4, TestProfile::RegionEnum::WORLDWIDE,
                              TestProfile::RoleEnum::COLEADER, std::vector<std::string>{"a"}, true);
    EXPECT_EQ(profile.ToString(),
              "class TestProfile {\n  DisplayName: Ann\n  AccessToken: t\n  Score: -4\n  Region: WORLDWIDE\n"
              "  Role: COLEADER\n  Tags: List\n  Active: True\n  TeamId: "
              "00000000-0000-0000-0000-000000000000\n}\n");
    // Validation of a filled record yields no entries.
    EXPECT_TRUE(profile.Validate().empty());
    EXPECT_EQ(AuthModel::UserRegistrationRequest(
                  "b", "m", "o", "d", "v", AuthModel::UserRegistrationRequest::PlatformEnum::ANDROID, "f")
                  .ToString(),
              "class UserRegistrationRequest {\n  Brand: b\n  Model: m\n  OsVersion: o\n  DeviceId: d\n"
              "  VendorAdId: v\n  Platform: ANDROID\n  Idfv: f\n}\n");
    // A nested record is printed with its own text as it stands, without further indentation. That
    // text ends in a newline and the line of the outer member adds another, which explains the
    // blank line after each inner closing brace.
    EXPECT_EQ(
        AuthModel::UserResponse(AuthModel::User(Uuid(), "u", "d", "v"), AuthModel::TokenResponse("a", "r"))
            .ToString(),
        "class UserResponse {\n  User: class User {\n  Id: 00000000-0000-0000-0000-000000000000\n"
        "  Username: u\n  DeviceId: d\n  VendorAdId: v\n}\n\n  Token: class TokenResponse {\n"
        "  AccessToken: a\n  RefreshToken: r\n}\n\n}\n");
}

// Missing members are looked for in constructor order and the first one found ends the
// construction. Besides the local record this covers auth, profile, user and config records, so
// the wording of the message is the same for all of them.
TEST_F(WireRecordTest, FullConstructorNamesTheFirstMissingRequiredMember) {
    struct Case {
        std::function<void()> make;
        const char* message;
    };
    // The second case lacks both texts and still names displayName alone. The name in a message is
    // the C++ member with a small first letter, hence accessToken here, although the JSON member
    // is access_token.
    const Case cases[] = {
        {[] { TestProfile(std::nullopt, "t"); },
         "displayName is a required property for TestProfile and cannot be null"},
        {[] { TestProfile(std::nullopt, std::nullopt); },
         "displayName is a required property for TestProfile and cannot be null"},
        {[] { TestProfile("Ann"); }, "accessToken is a required property for TestProfile and cannot be null"},
        {[] { TestProfile("Ann", std::nullopt, 0, std::nullopt); },
         "accessToken is a required property for TestProfile and cannot be null"},
        {[] { AuthModel::UserRegistrationRequest(std::nullopt, std::nullopt); },
         "brand is a required property for UserRegistrationRequest and cannot be null"},
        {[] { AuthModel::UserRegistrationRequest("b", "m", "o", "d", std::nullopt); },
         "vendorAdId is a required property for UserRegistrationRequest and cannot be null"},
        {[] {
             // The call ends with the platform, so idfv takes its default, and an omitted argument
             // is refused just as an explicit nullopt is.
             AuthModel::UserRegistrationRequest("b", "m", "o", "d", "v",
                                                AuthModel::UserRegistrationRequest::PlatformEnum::IOS);
         },
         "idfv is a required property for UserRegistrationRequest and cannot be null"},
        {[] { AuthModel::User(Uuid(), std::nullopt, "d", "v"); },
         "username is a required property for User and cannot be null"},
        {[] { AuthModel::User(Uuid(), "u", "d", std::nullopt); },
         "vendorAdId is a required property for User and cannot be null"},
        {[] {
             // The provider is a plain enum and cannot be missing, so the token is the first thing
             // that can be refused.
             AuthModel::SocialLoginRequest(AuthModel::SocialLoginRequest::ProviderEnum::APPLE, std::nullopt);
         },
         "token is a required property for SocialLoginRequest and cannot be null"},
        {[] { AuthModel::TokenResponse(std::nullopt, "r"); },
         "accessToken is a required property for TokenResponse and cannot be null"},
        {[] { AuthModel::TokenResponse("a", std::nullopt); },
         "refreshToken is a required property for TokenResponse and cannot be null"},
        {[] { AuthModel::UserResponse(std::nullopt, AuthModel::TokenResponse("a", "r")); },
         "user is a required property for UserResponse and cannot be null"},
        {[] { AuthModel::UserResponse(AuthModel::User(Uuid(), "u", "d", "v"), std::nullopt); },
         "token is a required property for UserResponse and cannot be null"},
        {[] { static_cast<void>(ProfileModel::Profile(std::nullopt)); },
         "displayName is a required property for Profile and cannot be null"},
        {[] { ProfileModel::Profile("Ann", "a.png"); },
         "data is a required property for Profile and cannot be null"},
        {[] { ProfileModel::PublicProfile(Uuid(), "Ann", std::nullopt); },
         "avatarIconUrl is a required property for PublicProfile and cannot be null"},
        {[] { UserModel::UserTag(Uuid(), std::nullopt, "c"); },
         "tag is a required property for UserTag and cannot be null"},
        {[] { UserModel::User(Uuid(), "u", std::nullopt); },
         "deviceId is a required property for User and cannot be null"},
        {[] { UserModel::Profile("n", std::nullopt); },
         "avatarIconUrl is a required property for Profile and cannot be null"},
        {[] { ConfigModel::BuildInfo(std::nullopt, 1, ConfigModel::BuildInfo::PlatformEnum::IOS, true); },
         "versionName is a required property for BuildInfo and cannot be null"},
        {[] { ConfigModel::BuildInfo("v", 1, ConfigModel::BuildInfo::PlatformEnum::IOS, true); },
         "data is a required property for BuildInfo and cannot be null"},
        {[] { ConfigModel::EventDataLogEntry(1, std::nullopt); },
         "name is a required property for EventDataLogEntry and cannot be null"},
        {[] { ConfigModel::GameConfig(std::nullopt, std::nullopt); },
         "tag is a required property for GameConfig and cannot be null"},
        {[] {
             // Both recommended and exact are empty here; the earlier one is reported. The empty
             // list passed for the excluded versions is a value and gets through.
             ConfigModel::LibraryVersion(Uuid(), ConfigModel::LibraryVersion::PlatformEnum::BOTH, "n", "1",
                                         "2", true, ConfigModel::LibraryVersion::SdkGroupEnum::ADMOB,
                                         ConfigModel::TextList{}, std::nullopt, std::nullopt);
         },
         "recommended is a required property for LibraryVersion and cannot be null"},
        {[] { ConfigModel::LocalizationData("n", std::nullopt, 0); },
         "category is a required property for LocalizationData and cannot be null"},
        {[] {
             // The performance entries are missing as well, but the device stands before them.
             ConfigModel::ProfilerLog("v", 1, ConfigModel::ProfilerLog::PlatformEnum::IOS, std::nullopt, 1.0,
                                      DateTime(), std::nullopt);
         },
         "device is a required property for ProfilerLog and cannot be null"},
        {[] {
             // With the device and an empty list of entries given, the check moves on to the event
             // data, which shows that an empty list is accepted as present.
             ConfigModel::ProfilerLog("v", 1, ConfigModel::ProfilerLog::PlatformEnum::IOS, "d", 1.0,
                                      DateTime(), ConfigModel::PerformanceLogEntries{}, std::nullopt);
         },
         "eventData is a required property for ProfilerLog and cannot be null"},
    };
    for (const Case& c : cases) {
        try {
            // If the constructor returns, the next line records the failure; the expected message
            // tells which case it was. An exception of another type is not caught here and would
            // end the test.
            c.make();
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The ad event's eight texts, each missing in turn, then all of them: the first in order is named.
    const char* adEventTexts[] = {"mediationName", "adType",  "currency", "networkName",
                                  "adPlacement",   "country", "cmp",      "adUnitId"};
    // Places the eight texts among the seventeen constructor arguments. The index into t matches
    // the position in the name list above, so t[4] is adPlacement and t[7] is adUnitId; the two
    // lists have to be changed together.
    const auto adEvent = [](const std::vector<std::optional<std::string>>& t) {
        (void)AdEvent(0, t[0], t[1], Decimal(), t[2], t[3], DateTime(), DateTime(), 0, t[4], 0, t[5], t[6], 0,
                      Decimal(), 0, t[7]);
    };
    // Runs nine rounds. In rounds 0 to 7 one text is missing, and round 8 stands for all of them.
    for (size_t missing = 0; missing <= 8; ++missing) {
        // In round 8 the vector starts with eight empty optionals and the expected name is the
        // first, mediationName. In the others it starts with eight texts, and the one at the
        // round's index is emptied: round 2 removes currency.
        std::vector<std::optional<std::string>> texts(8, missing == 8 ? std::nullopt : std::optional("x"));
        const std::string name = adEventTexts[missing == 8 ? 0 : missing];
        if (missing < 8) {
            texts[missing].reset();
        }
        try {
            adEvent(texts);
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), name + " is a required property for AdEvent and cannot be null");
        }
    }
    EXPECT_NO_THROW(adEvent(std::vector<std::optional<std::string>>(8, ""))) << "empty texts are values";
    // Optional and value members are never tested.
    EXPECT_NO_THROW(TestProfile("Ann", "t"));
    EXPECT_NO_THROW(AuthModel::User(Uuid(), "u", "d", "v")) << "the all-zero id is accepted";
}

// Required means that the member has to appear in the reply, not that it has to hold a value. A
// null is accepted and leaves the optional empty, which the constructor would have refused.
TEST_F(WireRecordTest, DecodingHoldsRequiredMembersAndIgnoresUnknownOnes) {
    InstallDefaults();
    struct Case {
        const char* json;
        // Doubles as the expected error code, so one comparison serves both outcomes.
        int failure;  // 0: decodes
        std::optional<std::string> displayName;
        TestProfile::RoleEnum role;
    };
    // The first three decode: an unknown member is ignored, null counts as present, and the JSON
    // name is matched without regard to case. The others fail on a missing text, a missing role, a
    // role spelled like the C++ member, a score given as text and a malformed team id. The last
    // shows that an optional member may be absent but not wrong.
    const Case cases[] = {
        {R"({"displayName":"Ann","access_token":"t","score":1,"role":"CO_LEADER","extra":[1]})", 0, "Ann",
         TestProfile::RoleEnum::COLEADER},
        {R"({"displayName":null,"access_token":"t","score":1,"role":"LEADER"})", 0, std::nullopt,
         TestProfile::RoleEnum::LEADER},
        {R"({"DISPLAYNAME":"Bo","access_token":"t","score":1,"role":"LEADER","region":"WORLD_WIDE"})", 0,
         "Bo", TestProfile::RoleEnum::LEADER},
        {R"({"access_token":"t","score":1,"role":"LEADER"})", 500, {}, {}},
        {R"({"displayName":"Ann","access_token":"t","score":1})", 500, {}, {}},
        {R"({"displayName":"Ann","access_token":"t","score":1,"role":"COLEADER"})", 500, {}, {}},
        {R"({"displayName":"Ann","access_token":"t","score":"x","role":"LEADER"})", 500, {}, {}},
        {R"({"displayName":"Ann","access_token":"t","score":1,"role":"LEADER","teamId":"nope"})",
         500,
         {},
         {}},
    };
    for (const Case& c : cases) {
        try {
            // The first field of the reply is left empty, since the decode is given what it needs
            // in the text.
            const auto profile = CustomJsonCodec().Deserialize<TestProfile>(ReplyContent{{}, c.json});
            // Reports a case that decoded although it should have failed, because its expected
            // code is then 500 and not 0.
            EXPECT_EQ(c.failure, 0) << c.json;
            EXPECT_EQ(profile.DisplayName, c.displayName) << c.json;
            EXPECT_EQ(profile.Role, c.role) << c.json;
        } catch (const ApiException& error) {
            // Also catches the opposite mistake: a case that should decode expects 0, which
            // differs from the code of the exception.
            EXPECT_EQ(error.ErrorCode, c.failure) << c.json;
        }
    }
    // The auth service's records: every member required, null accepted.
    struct AuthCase {
        const char* json;
        std::function<void(const ReplyContent&)> decode;
        bool decodes;
    };
    // Turns a record into a decoder for its type. The argument is passed for its type alone; its
    // value is not used, since the decoder creates a record of its own. This lets records of
    // different types share one table.
    const auto as = [](auto record) {
        return
            [](const ReplyContent& reply) { (void)CustomJsonCodec().Deserialize<decltype(record)>(reply); };
    };
    // Null is fine for a nested record too, so a response with a null user and a null token
    // decodes. A user object that is present must be complete, though: one holding just an id
    // makes the response fail. Enum texts, unlike member names, are matched with regard to case,
    // so facebook is refused where FACEBOOK is accepted.
    const AuthCase authCases[] = {
        {R"({"access_token":"a","refresh_token":null})", as(AuthModel::TokenResponse()), true},
        {R"({"access_token":"a"})", as(AuthModel::TokenResponse()), false},
        {R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"})",
         as(AuthModel::User()), true},
        {R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d"})",
         as(AuthModel::User()), false},
        {R"({"user":null,"token":null})", as(AuthModel::UserResponse()), true},
        {R"({"user":null})", as(AuthModel::UserResponse()), false},
        {R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7"},"token":null})",
         as(AuthModel::UserResponse()), false},
        {R"({"provider":"FACEBOOK","token":"t"})", as(AuthModel::SocialLoginRequest()), true},
        {R"({"provider":"facebook","token":"t"})", as(AuthModel::SocialLoginRequest()), false},
    };
    for (const AuthCase& c : authCases) {
        if (c.decodes) {
            EXPECT_NO_THROW(c.decode(ReplyContent{{}, c.json})) << c.json;
        } else {
            EXPECT_THROW(c.decode(ReplyContent{{}, c.json}), ApiException) << c.json;
        }
    }
    // Combines the lenient sides of reading: a member name in capitals, an id in capitals that
    // prints in small letters, and a null text that becomes an empty optional.
    const auto user = CustomJsonCodec().Deserialize<AuthModel::User>(
        ReplyContent{{},
                     R"({"ID":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","username":"u","deviceId":null,)"
                     R"("vendorAdId":"v"})"});
    EXPECT_EQ(user.Id.ToString(), "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_EQ(user.DeviceId, std::nullopt);

    // Members that the request does not receive are no obstacle here, and the unknown one is
    // ignored.
    const auto read = CustomJsonCodec().Deserialize<ProgressLogRequest>(
        ReplyContent{{}, R"({"levelType":"TYPE_2","platform":"IOS","level":4,"unknown":true})"});
    EXPECT_EQ(read.LevelType, ProgressLogRequest::LevelTypeEnum::TYPE2);
    EXPECT_EQ(read.Platform, ProgressLogRequest::PlatformEnum::IOS);
    EXPECT_EQ(read.Level, 4);
}

// Serialises the same record in both configuration states. The local record has required and
// optional members at their defaults, which makes the difference between the two visible.
TEST_F(WireRecordTest, RequiredMembersAreWrittenAtTheirDefaultsAndRegionsAsWireStrings) {
    // Score and role are not passed. They are written nevertheless, as 0 and LEADER, because their
    // rows are marked REQUIRED. The optional members still at their defaults, tags, active and
    // teamId, are left out.
    TestProfile profile("Ann", "t");
    profile.Region = TestProfile::RegionEnum::WORLDWIDE;
    EXPECT_EQ(CustomJsonCodec().Serialize(profile),
              R"({"region":"WORLD_WIDE","role":"LEADER","displayName":"Ann","access_token":"t","score":0})");
    InstallDefaults();
    // Emptied after construction, because the constructor would refuse the missing token. The
    // record can therefore reach a state that it could not be built in.
    profile.AccessToken.reset();
    profile.Active = true;
    profile.TeamId = *Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
    EXPECT_EQ(CustomJsonCodec().Serialize(profile),
              R"({"region":"WORLD_WIDE","role":"LEADER","displayName":"Ann","score":0,"active":true,)"
              R"("teamId":"7c9e6679-7425-40de-944b-e07fc1f90ae7"})")
        << "a none is left out once the defaults are installed, required or not";
}

// Covers the same rules on records in daily use, in both directions: what is written at defaults,
// and which replies decode.
TEST_F(WireRecordTest, UserAndProfileRecordsKeepTheirRequiredMembersAndRegions) {
    InstallDefaults();
    // Written: a region never set is "AE"; absent optional members and an all-zero tag id stay out.
    const UserModel::User user(Uuid(), "u", "d", "v");
    // The user's all-zero id is written, while the all-zero id of the tag below is not. The rule
    // depends on whether the record requires the member, not on the type.
    EXPECT_EQ(CustomJsonCodec::ToJson(user).dump(),
              R"({"region":"AE","id":"00000000-0000-0000-0000-000000000000","username":"u","deviceId":"d",)"
              R"("vendorAdId":"v"})");
    EXPECT_EQ(CustomJsonCodec::ToJson(UserModel::UserTag(Uuid(), "t", "c")).dump(),
              R"({"tag":"t","company":"c"})");
    // Filled with zeros and empty values, all of which are expected in the text: an empty avatar,
    // age 0, index 0 and an empty map. The enums again move to the front, in the order in which
    // the constructor takes them.
    ProfileModel::Profile profile("Ann", "", ProfileModel::Profile::GenderEnum::UNKNOWN, 0,
                                  ProfileModel::Profile::RegionEnum::WORLDWIDE,
                                  ProfileModel::Profile::PlatformEnum::ANDROID, 0,
                                  ProfileModel::ProfileDataMap{});
    EXPECT_EQ(CustomJsonCodec::ToJson(profile).dump(),
              R"({"gender":"UNKNOWN","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann",)"
              R"("avatarIconUrl":"","age":0,"avatarIconIndex":0,"data":{}})");

    // Read: which replies decode.
    struct Case {
        const char* name;
        std::function<void(const Json&)> read;
        const char* json;
        bool decodes;
    };
    // Keeps a record inside the returned function for FromJson to fill. The function has to be
    // mutable because a captured copy is otherwise constant. The filled record is thrown away; the
    // table cares just about whether reading throws.
    const auto as = [](auto record) {
        return [record](const Json& json) mutable { CustomJsonCodec::FromJson(json, record); };
    };
    // A region is required of a user when reading, although writing supplies AE for one that was
    // not set. For the tag, a null company and an absent company have opposite outcomes.
    const Case cases[] = {
        {"a user without the optional members", as(UserModel::User()),
         R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v",)"
         R"("region":"US"})",
         true},
        {"a user without a region", as(UserModel::User()),
         R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v"})",
         false},
        {"a user with an unknown region", as(UserModel::User()),
         R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v",)"
         R"("region":"MARS"})",
         false},
        {"a tag with a null company", as(UserModel::UserTag()), R"({"tag":"t","company":null})", true},
        {"a tag without a company", as(UserModel::UserTag()), R"({"tag":"t"})", false},
        {"a profile lacking its index", as(ProfileModel::Profile()),
         R"({"displayName":"","avatarIconUrl":"","gender":"MALE","age":1,"region":"AE","platform":"IOS",)"
         R"("data":{}})",
         false},
    };
    for (const Case& c : cases) {
        // The expectations below print no case name of their own, so the trace adds it to their
        // failures.
        SCOPED_TRACE(c.name);
        const Json json = Json::parse(c.json);
        if (c.decodes) {
            EXPECT_NO_THROW(c.read(json));
        } else {
            EXPECT_THROW(c.read(json), ApiException);
        }
    }
    // The table shows that a null company is accepted; this shows what it turns into.
    UserModel::UserTag tag;
    CustomJsonCodec::FromJson(Json::parse(R"({"tag":"t","company":null})"), tag);
    EXPECT_EQ(tag.Company, std::nullopt);
    ProfileModel::Profile read;
    // Goes through text and not just through the JSON value, and brings back the region whose wire
    // string differs from its member name.
    CustomJsonCodec::FromJson(Json::parse(CustomJsonCodec::ToJson(profile).dump()), read);
    EXPECT_EQ(read.Region, ProfileModel::Profile::RegionEnum::WORLDWIDE);
}

}  // namespace

namespace {

// One library record shows both spellings of a value: APPLOVIN_MAX in JSON and APPLOVINMAX in
// print.
TEST_F(WireRecordTest, ConfigRecordsWriteWireStringsAndShowMemberNames) {
    InstallDefaults();
    using Library = ConfigModel::LibraryVersion;
    // The id is all zeros and optional, so it stays out of the JSON, while active is required and
    // appears as false. The two empty lists appear as [], since a list without entries is still a
    // value.
    Library library(Uuid(), Library::PlatformEnum::ANDROID, "max", "1.0", "2.0", false,
                    Library::SdkGroupEnum::APPLOVINMAX, ConfigModel::TextList{"1.1"}, ConfigModel::TextList{},
                    ConfigModel::TextList{});
    EXPECT_EQ(CustomJsonCodec().Serialize(library),
              R"({"platform":"ANDROID","sdkGroup":"APPLOVIN_MAX","name":"max","minVersion":"1.0",)"
              R"("maxVersion":"2.0","active":false,"excludedVersions":["1.1"],"recommended":[],"exact":[]})")
        << "enums first, the all-zero id left out";
    // Set before printing so that the expected text holds a recognisable id.
    library.Id = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_EQ(library.ToString(),
              "class LibraryVersion {\n  Id: 7c9e6679-7425-40de-944b-e07fc1f90ae7\n  Platform: ANDROID\n"
              "  Name: max\n  MinVersion: 1.0\n  MaxVersion: 2.0\n  Active: False\n  SdkGroup: APPLOVINMAX\n"
              "  ExcludedVersions: List\n  Recommended: List\n  Exact: List\n}\n");
    // A floating-point zero prints with a decimal, as 0.0, so it can be told from the integer
    // zeros around it.
    EXPECT_EQ(ConfigModel::PerformanceLogEntry(0, 0, 0.0f, 0, 0, 0).ToString(),
              "class PerformanceLogEntry {\n  Time: 0\n  Fps: 0\n  FrameTime: 0.0\n  SystemMemory: 0\n"
              "  GcMemory: 0\n  TotalUsedMemory: 0\n}\n");
    // Zero and the empty text are written, as both members are required.
    EXPECT_EQ(CustomJsonCodec().Serialize(ConfigModel::EventDataLogEntry(0, "")), R"({"time":0,"name":""})");
}

// Each text lacks the id, which is optional. The second has a null name and decodes, the third
// lacks exact and fails, and the last fails because it spells the group like the C++ member.
TEST_F(WireRecordTest, ConfigRecordsDecodeOnlyWithTheirRequiredMembers) {
    InstallDefaults();
    struct Case {
        const char* json;
        bool decodes;
    };
    const Case cases[] = {
        {R"({"platform":"BOTH","sdkGroup":"COMMON","name":"n","minVersion":"1","maxVersion":"2",)"
         R"("active":true,"excludedVersions":[],"recommended":[],"exact":[]})",
         true},
        {R"({"platform":"BOTH","sdkGroup":"COMMON","name":null,"minVersion":"1","maxVersion":"2",)"
         R"("active":true,"excludedVersions":[],"recommended":[],"exact":[]})",
         true},
        {R"({"platform":"BOTH","sdkGroup":"COMMON","name":"n","minVersion":"1","maxVersion":"2",)"
         R"("active":true,"excludedVersions":[],"recommended":[]})",
         false},
        {R"({"platform":"BOTH","sdkGroup":"APPLOVINMAX","name":"n","minVersion":"1","maxVersion":"2",)"
         R"("active":true,"excludedVersions":[],"recommended":[],"exact":[]})",
         false},
    };
    for (const Case& c : cases) {
        try {
            const auto decoded =
                CustomJsonCodec().Deserialize<ConfigModel::LibraryVersion>(ReplyContent{{}, c.json});
            EXPECT_TRUE(c.decodes) << c.json;
            // Reached when decoding succeeds, so it runs for the two accepted texts.
            EXPECT_EQ(decoded.Id, Uuid()) << "an absent id stays all-zero";
        } catch (const ApiException& error) {
            EXPECT_FALSE(c.decodes) << c.json << ": " << error.what();
        }
    }
}

// This record has no optional members, so neither writing nor reading makes exceptions: each of
// the seventeen is written at its default, and taking away any one of them makes the reply fail.
TEST_F(WireRecordTest, AdEventWritesEveryMemberAndNeedsEachOneBack) {
    InstallDefaults();
    const AdEvent zero(0, "", "", Decimal(), "", "", DateTime(), DateTime(), 0, "", 0, "", "", 0, Decimal(),
                       0, "");
    // A default DateTime is the start of the Unix epoch, so it is written as a full date and not
    // left out.
    const std::string zeroJson =
        R"({"session":0,"mediationName":"","adType":"","revenue":0,"currency":"","networkName":"",)"
        R"("adLoadTime":"1970-01-01T00:00:00Z","adWatchTime":"1970-01-01T00:00:00Z","timeSinceLastLoadedAd":0,)"
        R"("adPlacement":"","campaignType":0,"country":"","cmp":"","att":0,"adLoadedRevenue":0,)"
        R"("adUnitIdIndex":0,"adUnitId":""})";
    EXPECT_EQ(CustomJsonCodec().Serialize(zero), zeroJson) << "all seventeen, zeros and empty texts too";

    using namespace std::chrono;
    // The 250 milliseconds are written as .25, without the trailing zero, as the check on
    // adLoadTime expects.
    const DateTime loaded =
        sys_days{year{2026} / 3 / 4} + hours{5} + minutes{6} + seconds{7} + milliseconds{250};
    // The amounts have 24 and 28 significant digits, more than a double can hold. If a decimal
    // passed through floating point on its way, its last digits would change and the comparisons
    // below would fail.
    const AdEvent event(3, "max", "REWARDED", Decimal("0.0000123456789012345678901234"), "USD", "admob",
                        loaded, loaded + seconds{30}, 12, "shop", 1, "TR", "granted", 2,
                        Decimal("1234567890123456789012345678"), 0, "unit-1");
    const std::string json = CustomJsonCodec().Serialize(event);
    // The amount appears as a plain JSON number, without quotes and without an exponent.
    EXPECT_NE(json.find(R"("revenue":0.0000123456789012345678901234,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("adLoadTime":"2026-03-04T05:06:07.25Z")"), std::string::npos) << json;
    // Reading has to take the digits from the text itself, so the two amounts are compared as
    // strings.
    const AdEvent read = CustomJsonCodec().Deserialize<AdEvent>({{}, json});
    EXPECT_EQ(read.Revenue.ToString(), "0.0000123456789012345678901234");
    EXPECT_EQ(read.AdLoadedRevenue.ToString(), "1234567890123456789012345678");
    EXPECT_EQ(read.AdWatchTime, loaded + seconds{30});
    EXPECT_EQ(CustomJsonCodec().Serialize(read), json) << "nothing lost on the way in";
    EXPECT_NE(event.ToString().find("  Revenue: 0.0000123456789012345678901234\n"), std::string::npos);

    const Json whole = Json::parse(zeroJson);
    // Makes sure that the loop below covers all seventeen members; a shorter text would pass it
    // with fewer rounds.
    ASSERT_EQ(whole.size(), 17u);
    for (const auto& [name, value] : whole.items()) {
        // A fresh copy in each round leaves exactly one member missing, and keeps the object being
        // iterated unchanged.
        Json without = whole;
        without.erase(name);
        try {
            (void)CustomJsonCodec().Deserialize<AdEvent>({{}, without.dump()});
            // Reached when the incomplete text decodes after all; it names the member whose
            // absence went unnoticed.
            ADD_FAILURE() << "decoded without " << name;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, 500) << name;
        }
    }
}

}  // namespace
