/*
 * Checks that JSON text written straight into a string is identical, byte for byte, to the text
 * got by first building a JSON value and then dumping it. The sample structs describe their fields
 * through JsonMembers, and one template function sends the same object down both routes under four
 * combinations of context settings. No expected text is stored here: the value route is the
 * reference, so a change to both routes at once would pass unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonContract.h"

namespace {

using namespace KerboStudio::Core::Utilities::Serialization;

enum class Shade : std::int8_t { Dark = -3, Light = 9 };

// Registers its fields with UnnamedJsonMember, the kind the camelCaseUnnamedMembers switch is
// about, while Everything uses JsonProperty. Nesting Leaf inside Everything puts both kinds in one
// output.
struct Leaf {
    std::string Label = "leaf";
    float Weight = 0.1f;
    static constexpr auto JsonMembers() {
        return std::tuple{UnnamedJsonMember("Label", &Leaf::Label),
                          UnnamedJsonMember("Weight", &Leaf::Weight)};
    }
};

// Each field brings in another type or edge value, with integers at the ends of their ranges and
// both empty and filled optionals and pointers. A newly supported type belongs here too, with an
// entry in JsonMembers, or the comparison never sees it.
struct Everything {
    bool flag = true;
    std::int8_t tiny = -128;
    std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    Shade shade = Shade::Dark;
    double ratio = 1.0 / 3.0;
    // JSON has no NaN; the library's dump prints null for it, so the text writer has to do the
    // same.
    double notANumber = std::nan("");
    float third = 1.0f / 3.0f;
    // Mixes characters that need escaping, multi-byte UTF-8 that stays as it is, and two bytes
    // that are not valid UTF-8.
    std::string text = "quote \" backslash \\ tab \t newline \n bell \a é 漢 bad \xff\xfe end";
    std::optional<int> missing;
    std::optional<std::string> present = "here";
    std::shared_ptr<Leaf> noLeaf;
    std::unique_ptr<Leaf> leaf = std::make_unique<Leaf>();
    std::pair<int, std::string> pair{4, "four"};
    std::map<std::string, int> counts{{"", 0}, {"a\"b", 1}, {"ключ", 2}, {"z", 3}};
    std::map<int, bool> byLevel{{-1, false}, {20, true}};
    std::vector<bool> bits{true, false, true};
    std::vector<Leaf> leaves{Leaf{}, Leaf{"two", 2.5f}};
    std::vector<std::optional<int>> holes{1, std::nullopt, 3};
    static constexpr auto JsonMembers() {
        return std::tuple{
            JsonProperty("Flag", &Everything::flag),       JsonProperty("Tiny", &Everything::tiny),
            JsonProperty("Huge", &Everything::huge),       JsonProperty("Low", &Everything::low),
            JsonProperty("Shade", &Everything::shade),     JsonProperty("Ratio", &Everything::ratio),
            JsonProperty("NaN", &Everything::notANumber),  JsonProperty("Third", &Everything::third),
            JsonProperty("Text", &Everything::text),       JsonProperty("Missing", &Everything::missing),
            JsonProperty("Present", &Everything::present), JsonProperty("NoLeaf", &Everything::noLeaf),
            JsonProperty("Leaf", &Everything::leaf),       JsonProperty("Pair", &Everything::pair),
            JsonProperty("Counts", &Everything::counts),   JsonProperty("ByLevel", &Everything::byLevel),
            JsonProperty("Bits", &Everything::bits),       JsonProperty("Leaves", &Everything::leaves),
            JsonProperty("Holes", &Everything::holes)};
    }
};

// Two members under one name: the value form keeps one key, and so must the text.
struct Repeated {
    int first = 1;
    int second = 2;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonProperty("Same", &Repeated::first), JsonProperty("Same", &Repeated::second)};
    }
};

template <class T>
void ExpectTextIsTheValuesDump(const T& value) {
    for (const bool skipNulls : {false, true}) {
        for (const bool camelCase : {false, true}) {
            SCOPED_TRACE(std::string(skipNulls ? "nulls skipped" : "nulls written") +
                         (camelCase ? ", camel case" : ", as declared"));
            JsonContext context;
            context.skipNullValues = skipNulls;
            context.camelCaseUnnamedMembers = camelCase;
            std::string text;
            detail::JsonTextWriter writer(text);
            detail::WriteText(value, context, writer);
            // The dump arguments fix the reference format: -1 means compact with no line breaks,
            // false leaves non-ASCII characters unescaped, and replace turns invalid UTF-8 into
            // U+FFFD where the default would throw.
            EXPECT_EQ(text,
                      detail::Write(value, context).dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
}

TEST(JsonTextWriter, WritesExactlyTheTextOfTheValueForm) {
    ExpectTextIsTheValuesDump(Everything{});
    ExpectTextIsTheValuesDump(Repeated{});
    // Containers, an empty string and an empty optional at the top level, where no member name
    // precedes the value.
    ExpectTextIsTheValuesDump(std::vector<std::map<std::string, std::vector<int>>>{{{"k", {1, 2}}}, {}});
    ExpectTextIsTheValuesDump(std::string());
    ExpectTextIsTheValuesDump(std::optional<Leaf>());
}

}  // namespace
