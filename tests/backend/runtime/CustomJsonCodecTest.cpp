/*
 * Checks how CustomJsonCodec turns reply bodies into typed values and records into JSON text, and
 * how it fails when a body does not fit. Two small records, Token and Birthday, are described to
 * the codec through template specialisations and cover the field options between them. Null
 * handling depends on defaults that ApiUtil keeps for the whole process, so the fixture forgets
 * them around each test and a test installs them when it needs them. Downloads, strict schema
 * settings and date-only members each have a test of their own.
 */
#include "backend/runtime/CustomJsonCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/Configuration.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::Api::Client;

// WorldWide comes first and is also the default of Token::region.
enum class Region { WorldWide, Europe };

// Its members cover the cases the codec tells apart: an optional that can be null, a required
// number, an enum, a list, a name the codec derives and a number left out at its default.
struct Token {
    std::optional<std::string> accessToken;
    int expiresIn = 0;
    Region region = Region::WorldWide;
    std::vector<std::string> tags;
    std::optional<std::string> DisplayName;
    int hits = 0;
};

struct Birthday {
    DateTime day{};
    std::optional<DateTime> next;
};

}  // namespace

// The unnamed namespace is closed for this, because a specialisation cannot be declared inside an
// unrelated namespace. It must also appear before the first use that would instantiate the
// template for Birthday.
template <>
struct Kerbo::Api::Client::JsonRecord<Birthday> {
    static constexpr auto fields = std::make_tuple(Field("day", &Birthday::day, JSON_FIELD_DATE_ONLY),
                                                   Field("next", &Birthday::next, JSON_FIELD_DATE_ONLY));
};

template <>
struct Kerbo::Api::Client::EnumWireStrings<Region> {
    // Maps each member to its text on the wire, which is not the C++ name: Region::Europe is
    // written as "EUROPE".
    static constexpr std::array<std::pair<Region, std::string_view>, 2> values{
        {{Region::WorldWide, "WORLD_WIDE"}, {Region::Europe, "EUROPE"}}};
};

template <>
struct Kerbo::Api::Client::JsonRecord<Token> {
    // The order of this tuple is the order in which members are written. DisplayName is marked as
    // an implicit name, so it goes out as "displayName", while names without that mark are written
    // as they stand here. A hits value of 0 is left out.
    static constexpr auto fields = std::make_tuple(
        Field("access_token", &Token::accessToken),
        Field("expires_in", &Token::expiresIn, JSON_FIELD_REQUIRED), Field("region", &Token::region),
        Field("tags", &Token::tags), Field("DisplayName", &Token::DisplayName, JSON_FIELD_IMPLICIT_NAME),
        Field("hits", &Token::hits, JSON_FIELD_OMIT_DEFAULT));
};

namespace {

class CustomJsonCodecTest : public ::testing::Test {
protected:
    // Forgetting before the test as well as after it keeps state left by other code in the same
    // process from changing the result.
    void SetUp() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }
    void TearDown() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }
    // From this call on, null members are left out of the output. Tests call it themselves so that
    // the behaviour before it can be checked too.
    static void InstallDefaults() { Kerbo::Api::ApiUtil::Init("game", "/tmp"); }

    static ReplyContent Reply(std::string body) { return ReplyContent{{}, std::move(body)}; }
    // Returns the error code of a failed decode, or 0 when the body decodes. Exceptions of other
    // types pass through and fail the test. Bodies carry the marker SECRET, so each failure also
    // shows that the message does not repeat server text. It is static so that its address fits
    // the plain function pointers in the case tables.
    template <typename T>
    static int DecodeFailure(const std::string& body) {
        try {
            (void)CustomJsonCodec().Deserialize<T>(Reply(body));
        } catch (const ApiException& error) {
            EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos) << error.what();
            return error.ErrorCode;
        }
        return 0;
    }
};

TEST_F(CustomJsonCodecTest, WritesDeclaredNamesInOrderAndSkipsNullsOnceDefaultsAreInstalled) {
    Token token;
    token.expiresIn = 60;
    token.region = Region::Europe;
    token.DisplayName = "Ann";
    // No defaults are installed yet, so the null access_token is written. The zero hits is missing
    // even so, because its field option does not depend on the defaults.
    EXPECT_EQ(CustomJsonCodec().Serialize(token),
              R"({"access_token":null,"expires_in":60,"region":"EUROPE","tags":[],"displayName":"Ann"})");
    InstallDefaults();
    token.hits = 2;
    token.accessToken = "t";
    // Now null with the defaults in place, so displayName disappears from the text, while hits
    // appears because it is no longer 0.
    token.DisplayName.reset();
    EXPECT_EQ(CustomJsonCodec().Serialize(token),
              R"({"access_token":"t","expires_in":60,"region":"EUROPE","tags":[],"hits":2})");
}

TEST_F(CustomJsonCodecTest, DecodesCaseInsensitivelyAndIgnoresUndeclaredMembers) {
    InstallDefaults();
    // ACCESS_TOKEN and displayname differ from the declared names only in case and still match.
    // The nested object under "extra" is skipped whole.
    const Token token = CustomJsonCodec().Deserialize<Token>(
        Reply(R"({"ACCESS_TOKEN":"a","expires_in":5,"extra":{"x":1},"region":"EUROPE","displayname":null})"));
    EXPECT_EQ(token.accessToken, "a");
    EXPECT_EQ(token.expiresIn, 5);
    EXPECT_EQ(token.region, Region::Europe);
    EXPECT_EQ(token.DisplayName, std::nullopt);
}

TEST_F(CustomJsonCodecTest, DecodeFailuresAreApiException500WithoutTheBody) {
    struct Case {
        const char* body;
        // Selects the target type for the row, since the body alone does not say what it should
        // decode to.
        int (*decode)(const std::string&);
    };
    const Case cases[] = {
        {R"({"access_token":"SECRET"})", &DecodeFailure<Token>},           // required member missing
        {R"({"expires_in":1,"region":"SECRET"})", &DecodeFailure<Token>},  // no such enum member
        {"SECRET not json", &DecodeFailure<Token>},                        // not JSON
        {R"(["SECRET"])", &DecodeFailure<Token>},                          // wrong shape
        {"", &DecodeFailure<int>},                                         // empty for a number
        {R"("SECRET")", &DecodeFailure<int>},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.decode(c.body), 500) << c.body;
    }
    EXPECT_EQ(DecodeFailure<Token>(R"({"expires_in":null})"), 0) << "null counts as present";
    // A reply nested far past any real one is refused while it is read, before it can overflow a copy.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(DecodeFailure<Token>(deep), 500) << "nested past the limit";
}

// A cast of a number its member cannot hold gives a wrong value (from a fraction, none at all): such
// a reply is refused like any other that does not fit the record.
TEST_F(CustomJsonCodecTest, NumbersTheMemberCannotHoldAreRefused) {
    struct Case {
        const char* body;
        int (*decode)(const std::string&);
        int errorCode;
    };
    // Fractions are cut before the range check. -2147483649.5 becomes -2147483649, one below the
    // smallest int, and is refused; -2147483648.9 becomes -2147483648 and just fits. 1e39 is
    // beyond the largest float, while 1e300 still fits a double.
    const Case cases[] = {
        {R"({"expires_in":1e300})", &DecodeFailure<Token>, 500},
        {R"({"expires_in":-2147483649.5})", &DecodeFailure<Token>, 500},
        {R"({"expires_in":2147483648})", &DecodeFailure<Token>, 500},
        {R"({"expires_in":18446744073709551615})", &DecodeFailure<Token>, 500},
        {R"({"expires_in":-2147483648.9})", &DecodeFailure<Token>, 0},
        {R"({"expires_in":2147483647})", &DecodeFailure<Token>, 0},
        {"1e39", &DecodeFailure<float>, 500},
        {"-1", &DecodeFailure<uint32_t>, 500},
        {"4294967295", &DecodeFailure<uint32_t>, 0},
        {"1e300", &DecodeFailure<double>, 0},
        {"true", &DecodeFailure<int>, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.decode(c.body), c.errorCode) << c.body;
    }
    const CustomJsonCodec codec;
    EXPECT_EQ(codec.Deserialize<Token>(Reply(R"({"expires_in":-7.9})")).expiresIn, -7) << "drops toward zero";
    EXPECT_EQ(codec.Deserialize<int64_t>(Reply("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    // 16.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(codec.Deserialize<float>(Reply("16.5")), 16.5f);
}

TEST_F(CustomJsonCodecTest, TypedResultsTakeTheBodyAsTheyNeed) {
    const CustomJsonCodec codec;
    // A string result is the raw body, not a parsed JSON text, which is why the quotes in the next
    // case are kept.
    EXPECT_EQ(codec.Deserialize<std::string>(Reply("ok")), "ok");
    EXPECT_EQ(codec.Deserialize<std::string>(Reply(R"("ok")")), R"("ok")");
    EXPECT_EQ(codec.Deserialize<int>(Reply("5")), 5);
    // Bytes are also taken as they are; the body is not read as a JSON array of numbers.
    EXPECT_EQ(codec.Deserialize<std::vector<uint8_t>>(Reply("ab")), (std::vector<uint8_t>{'a', 'b'}));
    // An empty body becomes a null tree here, although the same body is an error when a number is
    // wanted.
    EXPECT_EQ(codec.Deserialize<Json>(Reply("")), Json());
    EXPECT_EQ(codec.Deserialize<FileParameter>(Reply("x")).Name, "no_name_provided");
}

TEST_F(CustomJsonCodecTest, NamedDownloadsKeepABaseNameAndNeverReplaceAFile) {
    // This fixture does not register the settings, so the test does it before building a
    // Configuration.
    BackendSettings::Register();
    const auto folder = Plumwick::Testing::MakeTempFolder();
    Configuration configuration(Services::Config());
    configuration.SetTempFolderPath(folder.string());
    // The codec gets the configuration by address, so the configuration is declared first and
    // outlives it. Its temp folder is where the downloads end up.
    const CustomJsonCodec codec(&configuration);
    const auto reply = [](const std::string& disposition) {
        ReplyContent content{{}, "a,b"};
        content.headers.Add("Content-Disposition", disposition);
        return content;
    };

    // The server sends a folder with the name; only "report.csv" is kept, directly inside the temp
    // folder.
    const SavedFile saved = codec.Deserialize<SavedFile>(reply(R"(attachment; filename="dir/report.csv")"));
    ASSERT_TRUE(saved.path);
    EXPECT_EQ(*saved.path, folder / "report.csv");
    std::ifstream in(*saved.path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a,b");
    // The file from the first download still exists, so the same name throws and the saved content
    // is not overwritten. The unquoted form of the name is understood as well.
    EXPECT_THROW(codec.Deserialize<SavedFile>(reply("attachment; filename=report.csv")), std::runtime_error);
    // The first two names leave no usable base name and the third header has none, so nothing is
    // saved under a name and the path stays empty without an exception.
    for (const char* refused : {"attachment; filename=..", "attachment; filename=\"/\"", "attachment"}) {
        EXPECT_FALSE(codec.Deserialize<SavedFile>(reply(refused)).path) << refused;
    }
    // Single quotes are stripped, and backslashes count as folder separators like slashes, which
    // leaves "x.bin".
    EXPECT_EQ(codec.Deserialize<FileParameter>(reply("attachment; filename='..\\\\up\\\\x.bin'")).Name,
              "x.bin");
    std::filesystem::remove_all(folder);
}

TEST_F(CustomJsonCodecTest, SchemaSettingsDecideWhetherUndeclaredMembersFail) {
    // EXPIRES_IN differs from its declared name only in case and extra is not declared, so under
    // strict settings extra alone is what can make this body fail.
    const std::string body = R"({"EXPIRES_IN":5,"region":"EUROPE","extra":1})";
    const CustomJsonCodec strict(AbstractOpenAPISchema::SerializerSettings, nullptr);
    try {
        (void)strict.Deserialize<Token>(Reply(body));
        ADD_FAILURE() << "an undeclared member passed the strict settings";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 500);
        EXPECT_EQ(std::string(error.what()).find("extra"), std::string::npos) << "server text stays out";
    }
    // Declared names still match without case under the strict settings.
    EXPECT_EQ(strict.Deserialize<Token>(Reply(R"({"EXPIRES_IN":5})")).expiresIn, 5);
    // Nested records are held to the same settings.
    EXPECT_THROW((void)strict.Deserialize<std::vector<Token>>(Reply("[" + body + "]")), ApiException);
    // The same body passes with the other settings object, so the refusal above comes from the
    // settings and not from the record.
    const CustomJsonCodec loose(AbstractOpenAPISchema::AdditionalPropertiesSerializerSettings, nullptr);
    EXPECT_EQ(loose.Deserialize<Token>(Reply(body)).region, Region::Europe);
}

TEST_F(CustomJsonCodecTest, DateOnlyMembersGoThroughTheDateConverter) {
    InstallDefaults();
    using namespace std::chrono;
    // One minute before midnight, so rounding or a shift to a later zone would change the written
    // day.
    const DateTime day = sys_days{year{2024} / 5 / 1} + hours{23} + minutes{59};
    EXPECT_EQ(OpenAPIDateConverter::Write(day), Json("2024-05-01"));
    EXPECT_EQ(CustomJsonCodec().Serialize(Birthday{day, std::nullopt}), R"({"day":"2024-05-01"})");
    // A plain date reads as midnight, while a full timestamp keeps its 10:00. The time is
    // therefore dropped when writing, not when reading.
    const Birthday read = CustomJsonCodec().Deserialize<Birthday>(
        Reply(R"({"day":"2024-05-01","next":"2025-05-01T10:00:00Z"})"));
    EXPECT_EQ(read.day, sys_days{year{2024} / 5 / 1});
    EXPECT_EQ(read.next, sys_days{year{2025} / 5 / 1} + hours{10});
    // A number, a text that is no date, and a well-formed date with month 13 all have to fail.
    for (const char* bad : {R"({"day":7})", R"({"day":"May 1st"})", R"({"day":"2024-13-01"})"}) {
        EXPECT_EQ(DecodeFailure<Birthday>(bad), 500) << bad;
    }
}

// In a run of capitals the last one stays when a lower-case letter follows, because it starts the
// next word: URLValue becomes urlValue. With nothing after the run, as in ID, the whole run is
// lowered.
TEST(CamelCase, LowersTheLeadingCapitals) {
    EXPECT_EQ(CamelCase("AccessToken"), "accessToken");
    EXPECT_EQ(CamelCase("URLValue"), "urlValue");
    EXPECT_EQ(CamelCase("ID"), "id");
    EXPECT_EQ(CamelCase("already"), "already");
}

}  // namespace
