/*
 * Checks the helpers that turn typed values into the text of a request: parameters, dates, enums,
 * UUIDs, files, header choices, paths and JSON, along with the multimap that holds several values
 * under one key. The tests need no network and mostly compare exact strings, because a server sees
 * this text as it stands. Values usually pass through ParameterToString or ParameterToMultiMap,
 * and a multimap of results can then be handed to the path builder as a query. The date test
 * registers the backend settings before it makes a Configuration, whose date format then applies
 * only to calls that are given that configuration.
 */
#include "backend/runtime/ClientUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/Configuration.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Multimap.h"
#include "backend/runtime/RequestOptions.h"
#include "backend/services/level/ProgressLogRequest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::Api::Client;

enum class Region { WorldWide, Europe };

}  // namespace

// Pairs each Region with its wire text. ParameterToString writes WORLD_WIDE from this table, and
// HasEnumMemberAttrValue is false for a value that has no pair here.
template <>
struct Kerbo::Api::Client::EnumWireStrings<Region> {
    static constexpr std::array<std::pair<Region, std::string_view>, 2> values{
        {{Region::WorldWide, "WORLD_WIDE"}, {Region::Europe, "EUROPE"}}};
};

namespace {

TEST(ClientUtils, ParameterToStringWritesEachKindAsOnTheWire) {
    EXPECT_EQ(ClientUtils::ParameterToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ClientUtils::ParameterToString(std::vector<int>{}), "");
    EXPECT_EQ(ClientUtils::ParameterToString(true), "true");
    EXPECT_EQ(ClientUtils::ParameterToString(-42), "-42");
    EXPECT_EQ(ClientUtils::ParameterToString(Region::WorldWide), "WORLD_WIDE");
    EXPECT_EQ(ClientUtils::ParameterToString(std::string("a b")), "a b");
    using namespace std::chrono;
    const DateTime utc = sys_days{year{2024} / 5 / 1} + hours{10} + minutes{20} + seconds{30};
    EXPECT_EQ(ClientUtils::ParameterToString(utc), "2024-05-01T10:20:30.0000000Z");
    // The fraction has seven digits, so its unit is 100 ns: 1500 microseconds are 15000 units,
    // written with leading zeros as .0015000.
    EXPECT_EQ(ClientUtils::ParameterToString(utc + microseconds{1500}), "2024-05-01T10:20:30.0015000Z");
}

TEST(ClientUtils, DateTimesFollowTheConfiguredFormat) {
    using namespace std::chrono;
    // A Wednesday afternoon with a fraction of 1.5 ms.
    const DateTime value =
        sys_days{year{2024} / 5 / 1} + hours{14} + minutes{5} + seconds{9} + microseconds{1500};
    // The same moment cut to the whole second, for the case where an optional fraction has nothing
    // to show.
    const DateTime whole = floor<seconds>(value);
    struct Case {
        const char* format;
        DateTime value;
        const char* text;
    };
    // An empty format acts like "o". Lower-case fff cuts and does not round, so 1.5 ms gives .001.
    // Upper-case F drops trailing zeros, giving 09.0015, and when nothing is left the dot goes
    // too, giving 09. Quotes and a backslash make text literal. A lone d is the short date
    // pattern, while %d asks for the day number.
    const Case cases[] = {
        {"o", value, "2024-05-01T14:05:09.0015000Z"},
        {"", value, "2024-05-01T14:05:09.0015000Z"},
        {"s", value, "2024-05-01T14:05:09"},
        {"u", value, "2024-05-01 14:05:09Z"},
        {"R", value, "Wed, 01 May 2024 14:05:09 GMT"},
        {"d", value, "05/01/2024"},
        {"D", value, "Wednesday, 01 May 2024"},
        {"yyyy-MM-dd", value, "2024-05-01"},
        {"yy/M/d h:m:s tt", value, "24/5/1 2:5:9 PM"},
        {"HH:mm:ss.fff", value, "14:05:09.001"},
        {"ss.FFFFFFF", value, "09.0015"},
        {"ss.FFF", whole, "09"},
        {"yyyy-MM-dd'T'HH:mm:ssK", value, "2024-05-01T14:05:09Z"},
        {"zzz \\y \"MMM\" dddd", value, "+00:00 y MMM Wednesday"},
        {"%d", value, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientUtils::FormatDateTime(c.value, c.format), c.text) << c.format;
    }
    // In order: a letter that is no format, a quote left open, a run of eight f where a fraction
    // has seven digits, and a backslash with nothing after it to escape.
    for (const char* broken : {"Q", "yyyy 'open", "ffffffff", "HH\\"}) {
        EXPECT_THROW(ClientUtils::FormatDateTime(value, broken), std::invalid_argument) << broken;
    }

    // A parameter takes the configuration's format; without one, "o".
    BackendSettings::Register();
    Configuration configuration(Services::Level());
    configuration.SetDateTimeFormat("yyyy-MM-dd");
    // The format is applied to each element before the commas are added, and the next check shows
    // that it also reaches the value inside an optional.
    EXPECT_EQ(ClientUtils::ParameterToString(std::vector<DateTime>{value, whole}, &configuration),
              "2024-05-01,2024-05-01");
    EXPECT_EQ(ClientUtils::ParameterToString(std::optional<DateTime>(value), &configuration), "2024-05-01");
    EXPECT_EQ(ClientUtils::ParameterToString(value), "2024-05-01T14:05:09.0015000Z");
}

TEST(ClientUtils, EnumsAndFilesKeepWhatTheWireNeeds) {
    EXPECT_TRUE(HasEnumMemberAttrValue(Region::Europe));
    // The cast is well defined because an enum class has int as its underlying type, even though
    // no enumerator has the value 9.
    EXPECT_FALSE(HasEnumMemberAttrValue(static_cast<Region>(9)));
    // A single argument is taken as the content, so the name falls back to this fixed text.
    EXPECT_EQ(FileParameter("bytes").Name, "no_name_provided");

    const auto folder = Plumwick::Testing::MakeTempFolder();
    const auto path = folder / "log.txt";
    // Binary mode and the explicit length of 3 keep the NUL and the bytes as they are. The
    // temporary stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
    const FileParameter file = FileParameter::FromFile(path);
    // The name is the whole absolute path and not just log.txt.
    EXPECT_EQ(file.Name, std::filesystem::absolute(path).string());
    EXPECT_EQ(file.Content, std::string("a\0b", 3));
    EXPECT_THROW(FileParameter::FromFile(folder / "missing"), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST(ClientUtils, UuidsTravelHyphenatedInLowerCase) {
    const auto first = Uuid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    const Uuid second = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_EQ(ClientUtils::ParameterToString(second), "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    const std::vector<Uuid> ids{*first, second};
    // With "multi" each id stays a value of its own, giving two; with an empty format they become
    // one value joined by a comma.
    EXPECT_EQ(ClientUtils::ParameterToMultiMap("multi", "id", ids)["id"].size(), 2u);
    EXPECT_EQ(ClientUtils::ParameterToMultiMap("", "id", ids)["id"],
              (std::vector<std::string>{
                  "0f8fad5b-d9cb-469f-a165-70867728950e,7c9e6679-7425-40de-944b-e07fc1f90ae7"}));
    EXPECT_EQ(Uuid().ToString(), "00000000-0000-0000-0000-000000000000");
    // Refused are an empty text, a last group one digit short, an x in place of a hyphen, a g that
    // is no hex digit, and a form in braces.
    for (const char* bad :
         {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
          "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950}"}) {
        EXPECT_FALSE(Uuid::Parse(bad)) << bad;
    }
}

TEST(ClientUtils, ParameterToMultiMapSplitsByCollectionFormat) {
    const std::vector<std::string> ids{"a", "b"};
    const auto multi = ClientUtils::ParameterToMultiMap("multi", "id", ids);
    EXPECT_EQ(multi["id"], ids);
    const auto joined = ClientUtils::ParameterToMultiMap("", "id", ids);
    EXPECT_EQ(joined["id"], (std::vector<std::string>{"a,b"}));
    // Each map entry turns into a key of its own. With "deepObject" that key is filter[a]; with an
    // empty format it is just a, and the parameter name does not appear.
    const std::map<std::string, int> filter{{"a", 1}};
    EXPECT_EQ(ClientUtils::ParameterToMultiMap("deepObject", "filter", filter)["filter[a]"],
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(ClientUtils::ParameterToMultiMap("", "filter", filter)["a"], (std::vector<std::string>{"1"}));
    // Zero is a value like any other and must not be taken for a parameter that was left out.
    EXPECT_EQ(ClientUtils::ParameterToMultiMap("", "page", 0)["page"], (std::vector<std::string>{"0"}));
}

TEST(Multimap, KeepsKeysInOrderAndRefusesAKeyTwiceFromAnother) {
    StringMultimap map;
    map.Add("z", "x");
    map.Add("a", "1");
    map.Add("z", "y");
    map.Add("a", std::vector<std::string>{});
    std::vector<std::string> keys;
    for (const auto& [key, values] : map) {
        keys.push_back(key);
    }
    // Keys stand in the order of their first insertion, neither sorted nor moved when a later Add
    // brings more values.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(map["z"], (std::vector<std::string>{"x", "y"}));
    StringMultimap other;
    // The clash is on z, which map already has. The key b comes before it and has been added by
    // then, so a merge that throws leaves its earlier keys behind.
    other.Add("b", "2");
    other.Add("z", "3");
    try {
        map.Add(other);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Could not add values to Multimap.");
    }
    EXPECT_TRUE(map.ContainsKey("b")) << "keys before the clash stay";
    // Unlike StringMultimap, this type compares keys without regard to letter case, as header
    // names require.
    HeaderMultimap headers;
    headers.Add("Content-Type", "a");
    EXPECT_TRUE(headers.ContainsKey("content-type"));
}

TEST(Multimap, PairFormsAndCollectionViews) {
    StringMultimap map;
    map.Add("a", "1");
    map.Add(StringMultimap::Entry{"empty", {}});
    EXPECT_TRUE(map.ContainsKey("empty")) << "a pair's list is stored even when empty";
    try {
        // The pair form refuses a key that exists, whereas Add with a key and a value appends to
        // it. The check after the catch shows that the old value stayed.
        map.Add(StringMultimap::Entry{"a", {"2"}});
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Could not add values to Multimap.");
    }
    EXPECT_EQ(map["a"], (std::vector<std::string>{"1"}));
    // Set replaces the values of an existing key without moving it, and adds a new key at the end,
    // so the order is a, empty, b.
    map.Set("a", {"x", "y"});
    map.Set("b", {"z"});
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "empty", "b"}));
    EXPECT_EQ(map.Values(), (std::vector<std::vector<std::string>>{{"x", "y"}, {}, {"z"}}));
    EXPECT_FALSE(map.IsReadOnly());

    // Starting at index 1, the three entries fill slots 1 to 3 and leave slot 0 untouched.
    std::vector<std::any> copies(4);
    map.CopyTo(copies, 1);
    EXPECT_FALSE(copies[0].has_value());
    EXPECT_EQ(std::any_cast<StringMultimap::Entry>(copies[3]).first, "b");
    // Three slots from index 1 leave room for two entries, one fewer than the map holds.
    std::vector<std::any> small(3);
    EXPECT_THROW(map.CopyTo(small, 1), std::out_of_range);

    // Three slots from index 0 are enough, so this refusal is not about room.
    std::vector<StringMultimap::Entry> typed(3);
    // Equal to what the map holds under a, so Contains and Remove throw although the pair is
    // there.
    const StringMultimap::Entry entry{"a", {"x", "y"}};
    EXPECT_THROW(map.CopyTo(std::span(typed), 0), std::logic_error);
    EXPECT_THROW((void)map.Contains(entry), std::logic_error);
    EXPECT_THROW((void)map.Remove(entry), std::logic_error);
    EXPECT_EQ(map.Count(), 3u) << "the refused pair remove removed nothing";
}

TEST(ClientUtils, HeaderSelectionPrefersJson) {
    struct Case {
        std::vector<std::string> types;
        std::optional<std::string> contentType;
        std::optional<std::string> accept;
    };
    // For the content type a JSON type wins wherever it stands and keeps its spelling; otherwise
    // the first type is taken. For Accept, application/json in any letter case shortens the result
    // to that one type, but a +json type does not, and the whole list is joined with commas. An
    // empty list gives no header at all.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"text/plain", "APPLICATION/JSON"}, "APPLICATION/JSON", "application/json"},
        {{"text/plain", "application/vnd.a+json"},
         "application/vnd.a+json",
         "text/plain,application/vnd.a+json"},
        {{"text/plain"}, "text/plain", "text/plain"},
        {{"text/plain", "text/csv"}, "text/plain", "text/plain,text/csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientUtils::SelectHeaderContentType(c.types), c.contentType);
        EXPECT_EQ(ClientUtils::SelectHeaderAccept(c.types), c.accept);
    }
}

TEST(ClientUtils, IsJsonMime) {
    // Letter case, parameters after a semicolon and a +json suffix do not stop a type from
    // counting as JSON. text/json and a longer name such as jsonx do not count.
    const std::pair<const char*, bool> cases[] = {
        {"application/json", true},
        {"application/json; charset=utf-8", true},
        {"APPLICATION/JSON", true},
        {"application/problem+json", true},
        {"application/json-patch+json", true},
        {"text/json", false},
        {"application/jsonx", false},
        {"", false},
        {"   ", false},
        {"text/plain", false},
    };
    for (const auto& [mime, json] : cases) {
        EXPECT_EQ(ClientUtils::IsJsonMime(mime), json) << mime;
    }
}

TEST(WebRequestPathBuilder, EscapesPathValuesAndQueryValuesButNotKeys) {
    WebRequestPathBuilder path("https://b.example.com", "/v1/team/members/{teamId}/list");
    path.AddPathParameters({{"teamId", "a b/c"}});
    // The slash inside the value becomes %2F, so one value cannot turn into two segments.
    EXPECT_EQ(path.GetFullUri(), "https://b.example.com/v1/team/members/a%20b%2Fc/list");

    WebRequestPathBuilder query("B", "/x");
    StringMultimap parameters;
    parameters.Add("page", "0");
    parameters.Add("name", "a&b");
    parameters.Add("utf", "\xC3\xA9~");
    parameters.Add("tag", "");
    query.AddQueryParameters(parameters);
    // Base and path are joined as they stand, B and /x. The & inside a value is escaped so that it
    // does not start a new pair, ~ stays as it is, and an empty value keeps its equals sign.
    EXPECT_EQ(query.GetFullUri(), "B/x?page=0&name=a%26b&utf=%C3%A9~&tag=");
}

// Clients and servers drop or climb over a segment of dots; a value of dots must stay data.
TEST(WebRequestPathBuilder, ValuesOfDotsStayOneSegment) {
    // Only a value that is exactly one or two dots has them escaped, since those two segments have
    // a special meaning in a path. Three dots and a..b are plain names, and in ../x the escaped
    // slash already keeps the dots from standing alone as a segment.
    const struct {
        const char* value;
        const char* segment;
    } cases[] = {{".", "%2E"}, {"..", "%2E%2E"}, {"...", "..."}, {"a..b", "a..b"}, {"../x", "..%2Fx"}};
    for (const auto& c : cases) {
        WebRequestPathBuilder path("B", "/v1/period/{period}/list");
        path.AddPathParameters({{"period", c.value}});
        EXPECT_EQ(path.GetFullUri(), std::string("B/v1/period/") + c.segment + "/list") << c.value;
    }
}

TEST(ClientUtils, SanitizeFilenameAndBase64) {
    // Both kinds of slash count as separators, and the text after the last one is kept.
    EXPECT_EQ(ClientUtils::SanitizeFilename("dir/sub\\file.txt"), "file.txt");
    EXPECT_EQ(ClientUtils::SanitizeFilename("plain.txt"), "plain.txt");
    EXPECT_EQ(ClientUtils::Base64Encode("user:pass"), "dXNlcjpwYXNz");
    // Base64 turns each 3 bytes into 4 characters. The 9 bytes of user:pass need no padding, 2
    // bytes need one equals sign, and 1 byte needs two.
    EXPECT_EQ(ClientUtils::Base64Encode("ab"), "YWI=");
    EXPECT_EQ(ClientUtils::Base64Encode("a"), "YQ==");
}

TEST(ClientUtils, SerializeWritesTheWireJsonAndNothingForNone) {
    using Kerbo::BLevelApi::Model::ProgressLogRequest;
    ProgressLogRequest request;
    request.Level = 3;
    request.LevelType = ProgressLogRequest::LevelTypeEnum::TYPE1;
    request.DeviceId = "device";
    const auto text = ClientUtils::Serialize(request);
    ASSERT_TRUE(text.has_value());
    // Compared as parsed JSON, so the order of members does not matter. The objects must be equal
    // as a whole, so a member that was not set may not appear, not even as null.
    EXPECT_EQ(nlohmann::json::parse(*text),
              (nlohmann::json{{"levelType", "TYPE_1"}, {"level", 3}, {"deviceId", "device"}}));
    // An empty optional gives no text at all, which is different from the JSON text null.
    EXPECT_EQ(ClientUtils::Serialize(std::optional<ProgressLogRequest>()), std::nullopt);
    EXPECT_EQ(ClientUtils::Serialize(std::optional<ProgressLogRequest>(request)), text);
    EXPECT_EQ(ClientUtils::Serialize(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(ClientUtils::Serialize(std::string("a\"b")), R"("a\"b")");
}

TEST(ClientUtils, ReadAsBytesReadsFromThePositionToTheEnd) {
    // Longer than one read, with every byte value and NULs in it.
    std::string data;
    for (int i = 0; i < 20'000; ++i) {
        data += static_cast<char>(i % 256);
    }
    std::istringstream stream(data);
    // Reading starts at the current position, so the first 5 bytes must be missing from the
    // result, leaving 19,995.
    stream.seekg(5);
    const std::vector<uint8_t> bytes = ClientUtils::ReadAsBytes(stream);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data.substr(5));
    EXPECT_TRUE(ClientUtils::ReadAsBytes(stream).empty()) << "a stream at its end has nothing left";

    std::istringstream empty;
    EXPECT_TRUE(ClientUtils::ReadAsBytes(empty).empty());
}

}  // namespace
