#include "backend/runtime/CustomJsonCodec.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/Configuration.h"
#include "engine/content/BoundedJson.h"

namespace Kerbo::Api::Client {
namespace {

// The binary subtype that marks a decimal's text in a tree made by ToJson; parsed JSON never holds
// a binary value, so no text from outside can pass for one.
constexpr uint64_t DECIMAL_SUBTYPE = 0x44;

const std::string* DecimalTextOf(const Json& json, std::string& storage) {
    if (!json.is_binary() || !json.get_binary().has_subtype() ||
        json.get_binary().subtype() != DECIMAL_SUBTYPE) {
        return nullptr;
    }
    storage.assign(json.get_binary().begin(), json.get_binary().end());
    return &storage;
}

void DumpTo(const Json& json, int indent, int depth, std::string& out) {
    std::string decimal;
    if (const std::string* text = DecimalTextOf(json, decimal)) {
        out += *text;
        return;
    }
    if ((!json.is_object() && !json.is_array()) || json.empty()) {
        out += json.dump();
        return;
    }
    const bool pretty = indent >= 0;
    const auto lineAt = [&](int level) {
        if (pretty) {
            out += '\n';
            out.append(static_cast<size_t>(indent) * static_cast<size_t>(level), ' ');
        }
    };
    out += json.is_object() ? '{' : '[';
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) {
            out += ',';
        }
        first = false;
        lineAt(depth + 1);
        if (json.is_object()) {
            out += Json(it.key()).dump();
            out += pretty ? ": " : ":";
        }
        DumpTo(it.value(), indent, depth + 1, out);
    }
    lineAt(depth);
    out += json.is_object() ? '}' : ']';
}

// The numbers of a valid JSON text, in order, as written: the parser hands integers over only as
// values ("-0" comes out as 0). Outside strings a number is the one token that starts with "-" or
// a digit.
std::vector<std::string_view> NumberTokens(std::string_view body) {
    std::vector<std::string_view> tokens;
    for (size_t at = 0; at < body.size();) {
        const char c = body[at];
        if (c == '"') {
            for (++at; at < body.size() && body[at] != '"'; ++at) {
                if (body[at] == '\\') {
                    ++at;
                }
            }
            ++at;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t start = at;
            while (at < body.size() &&
                   (std::isdigit(static_cast<unsigned char>(body[at])) != 0 || body[at] == '-' ||
                    body[at] == '+' || body[at] == '.' || body[at] == 'e' || body[at] == 'E')) {
                ++at;
            }
            tokens.push_back(body.substr(start, at - start));
        } else {
            ++at;
        }
    }
    return tokens;
}

// The second reading of a body: where each number sits in its tree, with its text.
class NumberPlaces final {
public:
    NumberPlaces(const Json& root, std::map<const Json*, std::string>& texts, std::string_view body)
        : _root(root), _texts(texts), _tokens(NumberTokens(body)) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Number(); }
    bool number_unsigned(Json::number_unsigned_t) { return Number(); }
    bool number_float(Json::number_float_t, const std::string&) { return Number(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(size_t) {
        Value();
        _steps.push_back({true, {}, 0, 0});
        return true;
    }
    bool key(std::string& name) {
        _steps.back().key = name;
        return true;
    }
    bool end_object() {
        _steps.pop_back();
        return true;
    }
    bool start_array(size_t) {
        Value();
        _steps.push_back({false, {}, 0, 0});
        return true;
    }
    bool end_array() {
        _steps.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception&) {
        return false;
    }

private:
    struct Step {
        bool object;
        std::string key;
        size_t index;
        size_t next;
    };

    bool Value() {
        if (!_steps.empty() && !_steps.back().object) {
            _steps.back().index = _steps.back().next++;
        }
        return true;
    }
    bool Number() {
        Value();
        const size_t token = _nextToken++;
        if (token >= _tokens.size()) {
            return false;
        }
        if (const Json* node = Resolve()) {
            _texts[node] = std::string(_tokens[token]);
        }
        return true;
    }
    // The node of the current value; none where a repeated member name replaced what held it.
    const Json* Resolve() const {
        const Json* node = &_root;
        for (const Step& step : _steps) {
            if (step.object) {
                if (!node->is_object()) {
                    return nullptr;
                }
                const auto member = node->find(step.key);
                if (member == node->end()) {
                    return nullptr;
                }
                node = &*member;
            } else {
                if (!node->is_array() || step.index >= node->size()) {
                    return nullptr;
                }
                node = &(*node)[step.index];
            }
        }
        return node;
    }

    const Json& _root;
    std::map<const Json*, std::string>& _texts;
    const std::vector<std::string_view> _tokens;
    size_t _nextToken = 0;
    std::vector<Step> _steps;
};

thread_local detail::ExactNumbers* s_exactNumbers = nullptr;

}  // namespace

std::string CamelCase(std::string_view name) {
    std::string result(name);
    for (size_t i = 0; i < result.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(result[i])) != 0;
        // The last capital of a run stays when a lower-case letter follows ("URLValue" -> "urlValue").
        const bool nextIsLower =
            i + 1 < result.size() && std::islower(static_cast<unsigned char>(result[i + 1])) != 0;
        if (!upper || (i > 0 && nextIsLower)) {
            break;
        }
        result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
    }
    return result;
}

const JsonSerializerSettings AbstractOpenAPISchema::SerializerSettings{
    JsonSerializerSettings::MissingMemberHandling::Error};
const JsonSerializerSettings AbstractOpenAPISchema::AdditionalPropertiesSerializerSettings{
    JsonSerializerSettings::MissingMemberHandling::Ignore};

Json OpenAPIDateConverter::Write(DateTime value) {
    return ClientUtils::FormatDateTime(value, DateTimeFormat);
}

DateTime OpenAPIDateConverter::Read(const Json& json) {
    if (!json.is_string()) {
        throw ApiException(500, "A date was expected.");
    }
    const std::string text = json.get<std::string>();
    if (text.size() == 10) {
        return detail::DateTimeFromJson(text + "T00:00:00Z");
    }
    return detail::DateTimeFromJson(text);
}

std::string CustomJsonCodec::Dump(const Json& json, int indent) {
    std::string out;
    DumpTo(json, indent, 0, out);
    return out;
}

Json CustomJsonCodec::ParseReply(std::string_view body) {
    // Nesting past the shared limit is refused like any other unreadable reply.
    std::string why;
    std::optional<Json> parsed = Engine::BoundedJson::TryParse<Json>(body, &why);
    if (!parsed) {
        // The reason and position only: a reply cut inside a token would otherwise show it.
        throw ApiException(500, "The reply is not valid JSON: " + why + ".");
    }
    return std::move(*parsed);
}

std::optional<std::string> CustomJsonCodec::FileNameOf(const HeaderMultimap& headers) {
    static const std::regex s_pattern(R"(Content-Disposition=.*filename=['"]?([^'"\s]+)['"]?$)",
                                      std::regex::icase | std::regex::ECMAScript);
    for (const auto& [name, values] : headers) {
        const std::string line = name + "=" + ClientUtils::ParameterToString(values);
        std::smatch match;
        if (!std::regex_search(line, match, s_pattern)) {
            continue;
        }
        std::string cleaned = match[1].str();
        std::erase_if(cleaned, [](char c) { return c == '"' || c == '\''; });
        cleaned = ClientUtils::SanitizeFilename(cleaned);
        // A name that is no plain file name in the folder is not taken.
        if (cleaned.empty() || cleaned == "." || cleaned == ".." || cleaned.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        return cleaned;
    }
    return std::nullopt;
}

SavedFile CustomJsonCodec::Save(const ReplyContent& reply) const {
    SavedFile saved;
    const auto name = FileNameOf(reply.headers);
    if (!name) {
        saved.bytes = reply.body;
        return saved;
    }
    std::filesystem::path folder =
        _configuration != nullptr ? _configuration->TempFolderPath() : std::string();
    if (folder.empty()) {
        folder = std::filesystem::temp_directory_path();
    }
    const std::filesystem::path path = folder / *name;
    // "x": created new, never over a file that is already there.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wbx"), &std::fclose);
    if (file == nullptr) {
        throw std::runtime_error(
            "The downloaded file could not be created: a file of that name exists or the "
            "folder is not writable.");
    }
    if (std::fwrite(reply.body.data(), 1, reply.body.size(), file.get()) != reply.body.size()) {
        throw std::runtime_error("The downloaded file could not be written.");
    }
    saved.path = path;
    saved.bytes = reply.body;
    return saved;
}

namespace detail {

ExactNumbers::ExactNumbers(const Json& json, std::string_view body)
    : _json(json), _body(body), _outer(s_exactNumbers) {
    s_exactNumbers = this;
}

ExactNumbers::~ExactNumbers() {
    s_exactNumbers = _outer;
}

std::optional<std::string> ExactNumbers::TextOf(const Json& number) {
    ExactNumbers* current = s_exactNumbers;
    if (current == nullptr) {
        return std::nullopt;
    }
    if (!current->_indexed) {
        current->_indexed = true;
        NumberPlaces places(current->_json, current->_texts, current->_body);
        // The body was read once already, so this reading cannot fail.
        Json::sax_parse(current->_body, &places);
    }
    const auto found = current->_texts.find(&number);
    if (found == current->_texts.end()) {
        return std::nullopt;
    }
    return found->second;
}

Json DecimalToJson(const Decimal& value) {
    const std::string& text = value.ToString();
    return Json::binary(std::vector<uint8_t>(text.begin(), text.end()), DECIMAL_SUBTYPE);
}

Decimal DecimalFromJson(const Json& json) {
    std::string text;
    if (DecimalTextOf(json, text) == nullptr) {
        if (!json.is_number()) {
            throw ApiException(500, "A JSON number was expected.");
        }
        // A tree made in code has no text of its own: its value's.
        text = ExactNumbers::TextOf(json).value_or(json.dump());
    }
    std::optional<Decimal> value = Decimal::Parse(text);
    if (!value) {
        throw ApiException(500, "A JSON number was expected.");
    }
    return std::move(*value);
}

bool OmitsNullMembers() {
    return Kerbo::Api::ApiUtil::OmitsNullMembers();
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (const auto exact = object.find(std::string(name)); exact != object.end()) {
        return &*exact;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (CaseInsensitiveEqual{}(it.key(), std::string(name))) {
            return &*it;
        }
    }
    return nullptr;
}

bool IsDeclared(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& declared) { return CaseInsensitiveEqual{}(declared, name); });
}

std::string DateTimeToJson(DateTime value) {
    // "2024-05-01T10:20:30.0000000Z" without the zeros that carry nothing.
    std::string text = ClientUtils::DateTimeToString(value);
    text.pop_back();
    while (text.ends_with('0')) {
        text.pop_back();
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text + "Z";
}

DateTime DateTimeFromJson(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6) {
        throw ApiException(500, "A date-time is not in ISO 8601 form.");
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok()) {
        throw ApiException(500, "A date-time is not in ISO 8601 form.");
    }
    DateTime value = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    size_t at = static_cast<size_t>(consumed);
    if (at < text.size() && text[at] == '.') {
        long long scale = 100'000;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
            value += microseconds{(text[at] - '0') * scale};
            scale /= 10;
        }
    }
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d", &offsetHours, &offsetMinutes) != 2) {
            throw ApiException(500, "A date-time is not in ISO 8601 form.");
        }
        const auto offset = hours{offsetHours} + minutes{offsetMinutes};
        value -= text[at] == '+' ? offset : -offset;
    }
    return value;
}

}  // namespace detail

}  // namespace Kerbo::Api::Client
