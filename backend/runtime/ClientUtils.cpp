#include "backend/runtime/ClientUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

namespace Kerbo::Api::Client {

std::string ClientUtils::DateTimeToString(DateTime value) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(value);
    const auto ticks = (value - seconds).count() * 10;  // seven digits: 100 ns units
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%07lld", static_cast<long long>(ticks));
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss time{seconds - days};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%sZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()), fraction);
    return text;
}

std::optional<std::string> ClientUtils::SelectHeaderContentType(
    const std::vector<std::string>& contentTypes) {
    if (contentTypes.empty()) {
        return std::nullopt;
    }
    for (const auto& type : contentTypes) {
        if (IsJsonMime(type)) {
            return type;
        }
    }
    return contentTypes.front();
}

std::optional<std::string> ClientUtils::SelectHeaderAccept(const std::vector<std::string>& accepts) {
    if (accepts.empty()) {
        return std::nullopt;
    }
    for (const auto& accept : accepts) {
        if (CaseInsensitiveEqual{}(accept, "application/json")) {
            return "application/json";
        }
    }
    std::string joined;
    for (const auto& accept : accepts) {
        joined += (joined.empty() ? "" : ",") + accept;
    }
    return joined;
}

bool ClientUtils::IsJsonMime(std::string_view mime) {
    static const std::regex s_jsonRegex(R"(^(application/json|[^;/ \t]+/[^;/ \t]+[+]json)[ \t]*(;.*)?$)",
                                        std::regex::icase | std::regex::ECMAScript);
    if (mime.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return false;
    }
    return std::regex_match(mime.begin(), mime.end(), s_jsonRegex) || mime == "application/json-patch+json";
}

std::string ClientUtils::SanitizeFilename(std::string_view filename) {
    const size_t separator = filename.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? filename : filename.substr(separator + 1));
}

std::string ClientUtils::Base64Encode(std::string_view text) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(text[i]) << 16) |
                           (static_cast<unsigned char>(text[i + 1]) << 8) |
                           static_cast<unsigned char>(text[i + 2]);
        encoded +=
            {ALPHABET[(n >> 18) & 63], ALPHABET[(n >> 12) & 63], ALPHABET[(n >> 6) & 63], ALPHABET[n & 63]};
    }
    if (i + 1 == text.size()) {
        const unsigned n = static_cast<unsigned char>(text[i]) << 16;
        encoded += {ALPHABET[(n >> 18) & 63], ALPHABET[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        const unsigned n =
            (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8);
        encoded += {ALPHABET[(n >> 18) & 63], ALPHABET[(n >> 12) & 63], ALPHABET[(n >> 6) & 63], '='};
    }
    return encoded;
}

std::string ClientUtils::EscapeDataString(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return escaped;
}

WebRequestPathBuilder::WebRequestPathBuilder(std::string baseUrl, std::string path)
    : _baseUrl(std::move(baseUrl)), _path(std::move(path)) {}

void WebRequestPathBuilder::AddPathParameters(const std::map<std::string, std::string>& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string placeholder = "{" + name + "}";
        const std::string escaped = ClientUtils::EscapeDataString(value);
        for (size_t at = _path.find(placeholder); at != std::string::npos;
             at = _path.find(placeholder, at + escaped.size())) {
            _path.replace(at, placeholder.size(), escaped);
        }
    }
}

void WebRequestPathBuilder::AddQueryParameters(const StringMultimap& parameters) {
    for (const auto& [key, values] : parameters) {
        for (const auto& value : values) {
            _query += key + "=" + ClientUtils::EscapeDataString(value) + "&";
        }
    }
}

std::string WebRequestPathBuilder::GetFullUri() const {
    return _baseUrl + _path + _query.substr(0, _query.size() - 1);
}

}  // namespace Kerbo::Api::Client
