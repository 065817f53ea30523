/*
 * Turns a caught exception into text fit for a log. Describe tells nlohmann parse errors from the
 * rest by dynamic type; for a parse error it passes the message to ReasonOf, which maps it to a
 * fixed phrase, so nothing of the message itself reaches the result.
 */
#include "engine/content/JsonParseFailure.h"

#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// The reader's fixed reasons, most specific first; the text it quotes is never looked at.
constexpr std::pair<std::string_view, std::string_view> REASONS[] = {
    {"unexpected end of input", "the text ends too early"},
    {"missing closing quote", "a string is not closed"},
    {"control character", "a string holds a control character"},
    {"\\u", "a string holds a bad \\u escape"},
    {"surrogate", "a string holds a bad \\u escape"},
    {"UTF-8", "a string is not UTF-8"},
    {"invalid string", "a malformed string"},
    {"invalid number", "a malformed number"},
    {"invalid literal", "an unknown word"},
    {"invalid comment", "a malformed comment"},
    {"invalid BOM", "a malformed byte-order mark"},
    {"unexpected", "a token out of place"},
};

// A message holding "invalid string: missing closing quote; last read: '"ab'" is cut at "; last
// read:", then matches "missing closing quote" and gives "a string is not closed".
std::string_view ReasonOf(std::string_view message) {
    // Everything from here on is the input itself.
    if (const size_t quoted = message.find("; last read:"); quoted != std::string_view::npos) {
        message = message.substr(0, quoted);
    }
    // The first match wins, so broad phrases such as "invalid string" and "unexpected" must stay
    // below the narrower ones.
    for (const auto& [phrase, reason] : REASONS) {
        if (message.find(phrase) != std::string_view::npos) {
            return reason;
        }
    }
    return "a syntax error";
}

}  // namespace

std::string JsonParseFailure::Describe(const std::exception& error) {
    // The pointer form of the cast yields null for another type instead of throwing.
    const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    if (parse == nullptr) {
        return error.what();
    }
    return "JSON parse error at byte " + std::to_string(parse->byte) + " (" +
           std::string(ReasonOf(parse->what())) + ")";
}

}  // namespace Engine
