#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/runtime/Multimap.h"
#include "backend/runtime/Uuid.h"

namespace Kerbo::Api::Client {

class IReadableConfiguration;

// Specialise for an enumeration sent as wire strings:
//   template <> struct EnumWireStrings<Region> {
//       static constexpr std::array<std::pair<Region, std::string_view>, 2> values{{...}};
//   };
template <typename E>
struct EnumWireStrings;

template <typename E>
concept WireEnum = std::is_enum_v<E> && requires {
    EnumWireStrings<E>::values;
};

// The text paired with `value` in a table of (member, text) pairs, and the member paired with `text`.
template <typename Pairs, typename E>
std::optional<std::string_view> TextPairedWith(const Pairs& pairs, E value) {
    for (const auto& [member, text] : pairs) {
        if (member == value) {
            return text;
        }
    }
    return std::nullopt;
}

template <typename E, typename Pairs>
std::optional<E> MemberPairedWith(const Pairs& pairs, std::string_view text) {
    for (const auto& [member, paired] : pairs) {
        if (paired == text) {
            return member;
        }
    }
    return std::nullopt;
}

template <WireEnum E>
std::optional<std::string_view> GetEnumMemberAttrValue(E value) {
    return TextPairedWith(EnumWireStrings<E>::values, value);
}

template <WireEnum E>
bool HasEnumMemberAttrValue(E value) {
    return GetEnumMemberAttrValue(value).has_value();
}

template <WireEnum E>
std::optional<E> EnumFromWireString(std::string_view text) {
    return MemberPairedWith<E>(EnumWireStrings<E>::values, text);
}

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};

class ClientUtils final {
public:
    ClientUtils() = delete;

    // A UTC date-time in the "o" form: 2024-05-01T10:20:30.0000000Z.
    static std::string DateTimeToString(DateTime value);
    // In the configuration's DateTimeFormat; without one, the "o" form. The service clients hand
    // their process-wide configuration in, so its format applies to every request.
    static std::string DateTimeToString(DateTime value, const IReadableConfiguration* configuration);
    // A UTC date-time in a date-time format: a one-letter standard format ("o", "s", "u", "R", "d",
    // ...) or a custom pattern ("yyyy-MM-dd'T'HH:mm:ss.FFFK"), as the invariant culture writes it.
    // std::invalid_argument for a one-letter format that names none, or a broken pattern.
    static std::string FormatDateTime(DateTime value, std::string_view format);

    // The text of a path, query or header value: flags as "true"/"false", collections joined by
    // ",", wire enums by their wire string, integers in decimal, UUIDs hyphenated in lower case,
    // text unchanged, date-times in the configuration's format, anything else by its ToString.
    template <typename T>
    static std::string ParameterToString(const T& value,
                                         const IReadableConfiguration* configuration = nullptr) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return DateTimeToString(value, configuration);
        } else if constexpr (IsVector<T>::value) {
            std::string joined;
            for (size_t i = 0; i < value.size(); ++i) {
                joined += (i == 0 ? "" : ",") + ParameterToString(value[i], configuration);
            }
            return joined;
        } else if constexpr (WireEnum<T>) {
            return std::string(GetEnumMemberAttrValue(value).value_or(std::string_view()));
        } else if constexpr (std::is_same_v<T, Uuid>) {
            return value.ToString();
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.ToString(); }) {
            // Anything else goes by its own text form (a record by its ToString text).
            return value.ToString();
        } else {
            static_assert(std::is_integral_v<T>, "no text form for this parameter type");
            return {};
        }
    }
    template <typename T>
    static std::string ParameterToString(const std::optional<T>& value,
                                         const IReadableConfiguration* configuration = nullptr) {
        return value ? ParameterToString(*value, configuration) : std::string();
    }

    // The query entries of one parameter: "multi" gives one entry per element; a map gives one
    // entry per key ("name[key]" with "deepObject"); anything else one entry.
    template <typename T>
    static StringMultimap ParameterToMultiMap(std::string_view collectionFormat, const std::string& name,
                                              const T& value) {
        StringMultimap entries;
        if constexpr (IsVector<T>::value) {
            if (collectionFormat == "multi") {
                for (const auto& element : value) {
                    entries.Add(name, ParameterToString(element));
                }
                return entries;
            }
        }
        if constexpr (IsStringMap<T>::value) {
            for (const auto& [key, element] : value) {
                entries.Add(collectionFormat == "deepObject" ? name + "[" + key + "]" : key,
                            ParameterToString(element));
            }
        } else {
            entries.Add(name, ParameterToString(value));
        }
        return entries;
    }

    // None for an empty list; else the first JSON type, else the first.
    static std::optional<std::string> SelectHeaderContentType(const std::vector<std::string>& contentTypes);
    // None for an empty list; "application/json" when listed (without case); else all joined by ",".
    static std::optional<std::string> SelectHeaderAccept(const std::vector<std::string>& accepts);
    static bool IsJsonMime(std::string_view mime);
    // The part after the last "/" or "\".
    static std::string SanitizeFilename(std::string_view filename);
    static std::string Base64Encode(std::string_view text);
    // RFC 3986 data-string escaping of the UTF-8 bytes: only letters, digits and "-._~" stay.
    static std::string EscapeDataString(std::string_view text);

    // The JSON text of a value under the process-wide JSON defaults; none for an empty optional.
    // Defined in backend/runtime/CustomJsonCodec.h, which the caller includes.
    template <typename T>
    static std::optional<std::string> Serialize(const T& value);
    // The stream's bytes from where it stands to its end; std::runtime_error when reading fails.
    static std::vector<uint8_t> ReadAsBytes(std::istream& stream);
};

// Base address + path template with its placeholders filled + the query.
class WebRequestPathBuilder final {
public:
    WebRequestPathBuilder(std::string baseUrl, std::string path);

    void AddPathParameters(const std::map<std::string, std::string>& parameters);
    // Keys go in as they are; values are escaped.
    void AddQueryParameters(const StringMultimap& parameters);
    std::string GetFullUri() const;

private:
    std::string _baseUrl;
    std::string _path;
    std::string _query = "?";
};

}  // namespace Kerbo::Api::Client
