/*
 * Checks that a failed JSON parse is described by a reason and a byte position without quoting the
 * input. Each broken text holds a marker string, is parsed by nlohmann::json and by BoundedJson,
 * and must give the same description from both. Exceptions that are not parse errors must pass
 * through Describe with their own message.
 */
#include "engine/content/JsonParseFailure.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"

namespace {

using Engine::JsonParseFailure;

TEST(JsonParseFailure, GivesTheReasonAndBytePositionButNoneOfTheText) {
    const std::string secret = "s3cr3t-Tok3n-Qx9";
    const struct {
        std::string text;
        std::string description;
    } cases[] = {
        {R"({"token":")" + secret, "JSON parse error at byte 27 (a string is not closed)"},
        {R"({"token":)" + secret + "}", "JSON parse error at byte 10 (an unknown word)"},
        {R"({"token":")" + secret + "\x01\"}",
         "JSON parse error at byte 27 (a string holds a control character)"},
        {R"({"token":")" + secret + "\\u12\"}",
         "JSON parse error at byte 31 (a string holds a bad \\u escape)"},
        {R"({"token":")" + secret + "\xFF\"}", "JSON parse error at byte 27 (a string is not UTF-8)"},
        {R"({"token":-)" + secret + "}", "JSON parse error at byte 11 (a malformed number)"},
        {R"({"token" ")" + secret + "\"}", "JSON parse error at byte 27 (a token out of place)"},
        {R"({"token":")" + secret + "\"", "JSON parse error at byte 28 (the text ends too early)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string description;
        try {
            (void)nlohmann::json::parse(c.text);
            // Reached when the parse did not throw.
            ADD_FAILURE() << "parsed";
        } catch (const std::exception& error) {
            description = JsonParseFailure::Describe(error);
        }
        EXPECT_EQ(description, c.description);
        std::string why;
        EXPECT_FALSE(Engine::BoundedJson::TryParse(c.text, &why));
        EXPECT_EQ(why, c.description) << "the bounded reader says the same";
        // Looking for the first four characters catches a partial quotation too.
        EXPECT_EQ(why.find(secret.substr(0, 4)), std::string::npos);
    }
}

TEST(JsonParseFailure, OtherFailuresKeepTheirOwnMessage) {
    try {
        (void)nlohmann::json(5).get<std::string>();
        ADD_FAILURE() << "converted";
    } catch (const std::exception& error) {
        EXPECT_EQ(JsonParseFailure::Describe(error), error.what());
    }
    EXPECT_EQ(JsonParseFailure::Describe(std::runtime_error("The token data is not a JSON object.")),
              "The token data is not a JSON object.");
}

}  // namespace
