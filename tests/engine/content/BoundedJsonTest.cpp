/*
 * Checks that JSON which is malformed or nested too deeply is refused through both ways in:
 * TryParse returns no value and gives a reason, while Parse throws ReadError.
 */
#include "engine/content/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::BoundedJson;

// Nested(2) gives "[[1]]", so depth is the number of open brackets around inner.
std::string Nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(BoundedJson, NestingUpToTheLimitParsesAndOnePastItIsRefused) {
    // Depth is counted, not brackets: two Nested(60) side by side in one array open 121 brackets
    // but reach 61 levels, below the limit of 64.
    const struct {
        std::string name;
        std::string text;
        bool readable;
    } cases[] = {
        {"arrays at the limit", Nested(BoundedJson::MAX_DEPTH), true},
        {"arrays one past it", Nested(BoundedJson::MAX_DEPTH + 1), false},
        {"objects one past it",
         [] {
             std::string text = "1";
             // The <= makes one round more than MAX_DEPTH, which puts the objects one level past
             // the limit.
             for (size_t i = 0; i <= BoundedJson::MAX_DEPTH; ++i) {
                 text = "{\"k\":" + text + "}";
             }
             return text;
         }(),
         false},
        {"200,000 deep", Nested(200000), false},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"[[\"]", true},
        {"siblings do not add up", "[" + Nested(60) + "," + Nested(60) + "]", true},
        {"not JSON", "[1,", false},
        {"trailing text", "{} x", false},
        {"empty", "", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        std::string why;
        const auto parsed = BoundedJson::TryParse(entry.text, &why);
        EXPECT_EQ(parsed.has_value(), entry.readable) << why;
        if (entry.readable) {
            // The limit must not change what is read, so an accepted text is compared with the
            // result of the plain parser.
            EXPECT_EQ(*parsed, nlohmann::json::parse(entry.text));
            EXPECT_NO_THROW((void)BoundedJson::Parse(entry.text));
        } else {
            EXPECT_FALSE(why.empty());
            EXPECT_THROW((void)BoundedJson::Parse(entry.text), BoundedJson::ReadError);
        }
    }
}

TEST(BoundedJson, TheRefusalSaysWhy) {
    std::string why;
    EXPECT_FALSE(BoundedJson::TryParse(Nested(100000), &why));
    EXPECT_EQ(why, "JSON nests deeper than 64 levels");
    EXPECT_FALSE(BoundedJson::TryParse("{\"a\":", &why));
    EXPECT_NE(why.find("parse error"), std::string::npos) << why;
}

TEST(BoundedJson, OrderedValuesKeepTheTextsOrder) {
    // A plain nlohmann::json sorts its keys and would put "a" before "b", so the value type has to
    // be passed through to the parser.
    const auto parsed = BoundedJson::TryParse<nlohmann::ordered_json>(R"({"b":1,"a":2,"c":{"z":0,"y":1}})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dump(), R"({"b":1,"a":2,"c":{"z":0,"y":1}})");
}

}  // namespace
