/*
 * Holds the non-template half of the JSON conversion that the templates in the header call into.
 * Settings are resolved once into a JsonContext, stored text is parsed under a nesting limit, and
 * JsonTextWriter appends JSON to a string owned by its caller. The remaining helpers settle how
 * names are cased and compared, and how a float is turned into a number.
 */
#include "core/SaveSystem/Utilities/JsonSerializer/JsonContract.h"

#include <algorithm>
#include <cstdlib>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonDefaults.h"
#include "engine/content/BoundedJson.h"

namespace KerboStudio::Core::Utilities::Serialization {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

JsonContext JsonContext::Resolve(const JsonSerializerSettings& settings) {
    // One copy serves all three settings, so a concurrent change of the defaults cannot mix old
    // and new values.
    const JsonSerializerSettings defaults = JsonDefaults::Get();
    // Each setting is settled on its own: the caller's value, then the process-wide default, then
    // the built-in one. With nullValueHandling unset by the caller and Ignore in the defaults,
    // skipNullValues becomes true.
    const auto pick = [](const auto& own, const auto& fallback, auto builtIn) {
        return own ? *own : fallback ? *fallback : builtIn;
    };
    JsonContext context;
    context.skipNullValues = pick(settings.nullValueHandling, defaults.nullValueHandling,
                                  NullValueHandling::Include) == NullValueHandling::Ignore;
    context.reuseExistingObjects = pick(settings.objectCreationHandling, defaults.objectCreationHandling,
                                        ObjectCreationHandling::Replace) == ObjectCreationHandling::Reuse;
    context.camelCaseUnnamedMembers = pick(settings.namingStrategy, defaults.namingStrategy,
                                           NamingStrategy::AsDeclared) == NamingStrategy::CamelCase;
    return context;
}

Json ParseJson(std::string_view text) {
    std::string why;
    std::optional<Json> json = Engine::BoundedJson::TryParse<Json>(text, &why);
    if (!json) {
        throw JsonException(why);
    }
    return std::move(*json);
}

namespace detail {

struct JsonTextWriter::Serializer final {
    // The adapter appends to the same string the writer pushes to directly, so both kinds of
    // output stay in order.
    explicit Serializer(std::string& out)
        : serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                     Json::error_handler_t::replace) {}
    nlohmann::detail::serializer<Json> serializer;
};

JsonTextWriter::JsonTextWriter(std::string& out) : _out(out) {}

// Defined here because unique_ptr needs the complete Serializer to destroy it.
JsonTextWriter::~JsonTextWriter() = default;

void JsonTextWriter::Text(std::string_view text) {
    // Printable ASCII without quote or backslash is written as it stands; anything else (escapes,
    // UTF-8, invalid bytes) goes through the library's escaping.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    // Bytes from 0x80 up fail the test whether char is signed or unsigned. Empty text passes and
    // becomes "".
    if (!plain) {
        Value(Json(std::string(text)));
        return;
    }
    _out.push_back('"');
    _out.append(text);
    _out.push_back('"');
}

void JsonTextWriter::Value(const Json& value) {
    // Made on first use and then kept, so output of plain text and integers alone never builds
    // one.
    if (!_serializer) {
        _serializer = std::make_unique<Serializer>(_out);
    }
    _serializer->serializer.dump(value, false, false, 0);
}

// The leading capitals are lowered, except the last of a run that starts a word ("URLValue" ->
// "urlValue", "Item1" -> "item1").
std::string ToCamelCase(std::string_view name) {
    std::string out(name);
    if (out.empty() || !IsUpper(out[0])) {
        return out;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        // Only the second character needs this test; later ones were already checked by the
        // look-ahead below.
        if (i == 1 && !IsUpper(out[i])) {
            break;
        }
        const bool hasNext = i + 1 < out.size();
        if (i > 0 && hasNext && !IsUpper(out[i + 1])) {
            // A capital before a space ends its word, so it is lowered too: "ID Card" becomes "id
            // Card".
            if (out[i + 1] == ' ') {
                out[i] = ToLower(out[i]);
            }
            break;
        }
        out[i] = ToLower(out[i]);
    }
    return out;
}

// Only ASCII letters are folded. The sizes must be compared first, since std::equal would
// otherwise read past a shorter second text.
bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [](char a, char b) { return ToLower(a) == ToLower(b); });
}

void ThrowMismatch(const Json& json, std::string_view expected) {
    throw JsonException("Unexpected JSON " + std::string(json.type_name()) + " where " +
                        std::string(expected) + " was expected.");
}

Json ShortestFloat(float value) {
    // A float written through double would carry the double's extra digits ("0.1" as 0.100000001490116).
    char buffer[32];
    // to_chars yields the shortest digits that read back as the same float, and writes no
    // terminator, which strtod below needs.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc{}) {
        return Json(static_cast<double>(value));
    }
    *end = '\0';
    return Json(std::strtod(buffer, nullptr));
}

}  // namespace detail

}  // namespace KerboStudio::Core::Utilities::Serialization
