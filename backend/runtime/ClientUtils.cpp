#include "backend/runtime/ClientUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <istream>
#include <regex>
#include <stdexcept>

#include "backend/runtime/Configuration.h"

namespace Kerbo::Api::Client {

namespace {

constexpr const char* DAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The invariant culture's patterns of the one-letter formats.
std::optional<std::string_view> StandardPattern(char format) {
    switch (format) {
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return std::nullopt;
    }
}

std::string Padded(long long number, size_t digits) {
    std::string text = std::to_string(number);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

}  // namespace

std::string ClientUtils::FormatDateTime(DateTime value, std::string_view format) {
    if (format.empty()) {
        format = "o";
    }
    if (format.size() == 1) {
        const auto pattern = StandardPattern(format[0]);
        if (!pattern) {
            throw std::invalid_argument("The date-time format is not recognised.");
        }
        format = *pattern;
    }
    using namespace std::chrono;
    const auto secondsPart = floor<seconds>(value);
    const long long ticks = (value - secondsPart).count() * 10;  // 100 ns units, seven digits
    const auto days = floor<std::chrono::days>(secondsPart);
    const year_month_day date{days};
    const hh_mm_ss time{secondsPart - days};
    const long long yearNumber = static_cast<int>(date.year());
    const long long monthNumber = static_cast<unsigned>(date.month());
    const long long dayNumber = static_cast<unsigned>(date.day());
    const long long hour = time.hours().count();
    const long long minute = time.minutes().count();
    const long long second = time.seconds().count();
    const unsigned weekday = year_month_weekday{days}.weekday().c_encoding();

    std::string text;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
            case 'y':
                text += run <= 2 ? Padded(yearNumber % 100, run) : Padded(yearNumber, run);
                break;
            case 'M':
                text += run <= 2   ? Padded(monthNumber, run)
                        : run == 3 ? std::string(MONTH_NAMES[monthNumber - 1], 3)
                                   : std::string(MONTH_NAMES[monthNumber - 1]);
                break;
            case 'd':
                text += run <= 2   ? Padded(dayNumber, run)
                        : run == 3 ? std::string(DAY_NAMES[weekday], 3)
                                   : std::string(DAY_NAMES[weekday]);
                break;
            case 'H':
                text += Padded(hour, std::min<size_t>(run, 2));
                break;
            case 'h':
                text += Padded(hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(run, 2));
                break;
            case 'm':
                text += Padded(minute, std::min<size_t>(run, 2));
                break;
            case 's':
                text += Padded(second, std::min<size_t>(run, 2));
                break;
            case 'f':
            case 'F': {
                if (run > 7) {
                    throw std::invalid_argument("The date-time format is not recognised.");
                }
                std::string digits = Padded(ticks, 7).substr(0, run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    // A fraction of nothing takes its point with it.
                    if (digits.empty() && text.ends_with('.')) {
                        text.pop_back();
                    }
                }
                text += digits;
                break;
            }
            case 't':
                text += run == 1 ? std::string(hour < 12 ? "A" : "P") : std::string(hour < 12 ? "AM" : "PM");
                break;
            case 'g':
                text += "A.D.";
                break;
            case 'K':
                // Every value here is UTC.
                for (size_t k = 0; k < run; ++k) {
                    text += 'Z';
                }
                break;
            case 'z':
                text += run == 1 ? "+0" : run == 2 ? "+00" : "+00:00";
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    throw std::invalid_argument("The date-time format has an unclosed quote.");
                }
                text += format.substr(i + 1, close - i - 1);
                run = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    throw std::invalid_argument("The date-time format ends in an escape.");
                }
                text += format[i + 1];
                run = 2;
                break;
            case '%':
                // Marks a lone letter as a pattern rather than a one-letter format.
                run = 1;
                break;
            default:
                // ":" and "/" are the invariant separators; everything else stands as written.
                text += std::string(run, c);
                break;
        }
        i += run;
    }
    return text;
}

std::string ClientUtils::DateTimeToString(DateTime value) {
    return FormatDateTime(value, "o");
}

std::string ClientUtils::DateTimeToString(DateTime value, const IReadableConfiguration* configuration) {
    return configuration != nullptr ? FormatDateTime(value, configuration->DateTimeFormat())
                                    : DateTimeToString(value);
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

std::vector<uint8_t> ClientUtils::ReadAsBytes(std::istream& stream) {
    std::vector<uint8_t> bytes;
    char buffer[8192];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + stream.gcount());
    }
    if (stream.bad()) {
        throw std::runtime_error("The stream could not be read to its end.");
    }
    return bytes;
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
        // A value of one or two dots would be read as a step within or above the path by the HTTP
        // client or the server; escaped, it stays a segment of data.
        const std::string escaped = value == "."    ? std::string("%2E")
                                    : value == ".." ? std::string("%2E%2E")
                                                    : ClientUtils::EscapeDataString(value);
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
