#include "backend/runtime/CustomJsonCodec.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/Configuration.h"
#include "engine/content/BoundedJson.h"

namespace Kerbo::Api::Client {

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

Json CustomJsonCodec::ParseReply(std::string_view body) {
    // Nesting past the shared limit is refused like any other unreadable reply.
    std::optional<Json> parsed = Engine::BoundedJson::TryParse<Json>(body);
    if (!parsed) {
        // The parser's own text quotes the body; a server's reply is not ours to log.
        throw ApiException(500, "The reply is not valid JSON.");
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
