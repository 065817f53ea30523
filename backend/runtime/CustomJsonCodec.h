#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/runtime/ApiException.h"
#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/Decimal.h"
#include "backend/runtime/JsonRecord.h"
#include "backend/runtime/Multimap.h"
#include "backend/runtime/RequestOptions.h"

namespace Kerbo::Api::Client {

class IReadableConfiguration;
using Json = nlohmann::ordered_json;

namespace detail {

// While it lives, decimals read from `json` (parsed from `body`) take their text from the body:
// nlohmann keeps a number only as a double or a 64-bit integer. The body is read again only when a
// decimal asks.
class ExactNumbers final {
public:
    ExactNumbers(const Json& json, std::string_view body);
    ~ExactNumbers();
    ExactNumbers(const ExactNumbers&) = delete;
    ExactNumbers& operator=(const ExactNumbers&) = delete;

    // The number's text as the body holds it, or none when the node is not of the body in force.
    static std::optional<std::string> TextOf(const Json& number);

private:
    const Json& _json;
    std::string_view _body;
    bool _indexed = false;
    std::map<const Json*, std::string> _texts;
    ExactNumbers* _outer;
};

}  // namespace detail

// Objects keep their members in the order written, so records reach the wire in declaration order.

// What may differ between the runtime's JSON settings; the rest (declared names as written,
// implicit ones camel-cased, records made without their public constructors) holds for all.
struct JsonSerializerSettings {
    enum class MissingMemberHandling { Ignore, Error };
    // Members of the JSON text that the record does not declare.
    MissingMemberHandling missingMemberHandling = MissingMemberHandling::Ignore;
};

// A value that is one of several record types, written by its own ToJson.
class AbstractOpenAPISchema {
public:
    // For reading one of the held types exactly: a member it does not declare fails.
    static const JsonSerializerSettings SerializerSettings;
    // The same, but undeclared members are ignored.
    static const JsonSerializerSettings AdditionalPropertiesSerializerSettings;

    virtual ~AbstractOpenAPISchema() = default;
    virtual std::any ActualInstance() const = 0;
    virtual void SetActualInstance(std::any value) = 0;
    virtual std::string ToJson() const = 0;

    bool IsNullable() const { return _isNullable; }
    const std::string& SchemaType() const { return _schemaType; }

protected:
    bool _isNullable = false;
    std::string _schemaType;
};

// Date-only values: "yyyy-MM-dd" on the wire. Reading takes a date-time too (its whole value).
class OpenAPIDateConverter final {
public:
    static constexpr const char* DateTimeFormat = "yyyy-MM-dd";

    OpenAPIDateConverter() = delete;
    static Json Write(DateTime value);
    // ApiException 500 for anything but a date or date-time text.
    static DateTime Read(const Json& json);
};

// A downloaded stream: saved as a file when the server named one, else held in memory.
struct SavedFile {
    std::optional<std::filesystem::path> path;
    std::string bytes;
};

// What a response hands the decoder.
struct ReplyContent {
    HeaderMultimap headers;
    std::string body;
};

// "AccessToken" -> "accessToken", "URLValue" -> "urlValue".
std::string CamelCase(std::string_view name);

// Values to and from the wire: members under their JSON names in declaration order, enums as
// wire strings, names matched exactly and then without case, undeclared members ignored.
class CustomJsonCodec final {
public:
    static constexpr const char* ContentType = "application/json";

    explicit CustomJsonCodec(const IReadableConfiguration* configuration = nullptr)
        : _configuration(configuration) {}
    // The given settings in place of the defaults (the API client hands its own in).
    CustomJsonCodec(JsonSerializerSettings settings, const IReadableConfiguration* configuration)
        : _settings(settings), _configuration(configuration) {}

    const JsonSerializerSettings& Settings() const { return _settings; }

    template <typename T>
    std::string Serialize(const T& value) const {
        if constexpr (std::is_base_of_v<AbstractOpenAPISchema, T>) {
            return value.ToJson();
        } else {
            return Dump(ToJson(value));
        }
    }

    // The JSON text of a value made by ToJson: nlohmann's form, with decimals as their own text.
    static std::string Dump(const Json& json, int indent = -1);

    // A failure to decode is an ApiException 500 that quotes nothing of the body.
    template <typename T>
    T Deserialize(const ReplyContent& reply) const {
        if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
            return std::vector<uint8_t>(reply.body.begin(), reply.body.end());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return reply.body;
        } else if constexpr (std::is_same_v<T, FileParameter>) {
            FileParameter file(reply.body);
            if (auto name = FileNameOf(reply.headers)) {
                file.Name = std::move(*name);
            }
            return file;
        } else if constexpr (std::is_same_v<T, SavedFile>) {
            return Save(reply);
        } else {
            try {
                if (reply.body.empty()) {
                    return EmptyBody<T>();
                }
                T value{};
                const Json json = ParseReply(reply.body);
                // Decimals inside read their digits from the body itself.
                const detail::ExactNumbers exact(json, reply.body);
                FromJson(json, value, _settings);
                return value;
            } catch (const ApiException&) {
                throw;
            } catch (const std::exception& error) {
                throw ApiException(500, error.what());
            }
        }
    }

    // The one place a reply body is parsed as JSON.
    static Json ParseReply(std::string_view body);

    template <typename T>
    static Json ToJson(const T& value);
    template <typename T>
    static void FromJson(const Json& json, T& value, const JsonSerializerSettings& settings = {});

private:
    template <typename T>
    static T EmptyBody() {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>) {
            throw ApiException(500, "The reply is empty where a value was expected.");
        } else {
            return T{};
        }
    }
    // The cleaned name of a Content-Disposition file name, or nothing.
    static std::optional<std::string> FileNameOf(const HeaderMultimap& headers);
    SavedFile Save(const ReplyContent& reply) const;

    JsonSerializerSettings _settings;
    const IReadableConfiguration* _configuration;
};

namespace detail {

bool OmitsNullMembers();
const Json* FindMember(const Json& object, std::string_view name);
std::string DateTimeToJson(DateTime value);
DateTime DateTimeFromJson(const std::string& text);
Json DecimalToJson(const Decimal& value);
Decimal DecimalFromJson(const Json& json);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Whether a JSON member name is one of the declared wire names (exactly, else without case).
bool IsDeclared(const std::vector<std::string>& names, const std::string& name);

// A JSON number as T: a fraction drops toward zero, and a number T cannot hold is refused, where a
// cast would give a wrong value (or, from a fraction, no defined value at all).
template <typename T>
T NumberAs(const Json& json) {
    constexpr const char* OUT_OF_RANGE = "A number does not fit its member.";
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if constexpr (std::is_floating_point_v<T>) {
            if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
                throw ApiException(500, OUT_OF_RANGE);
            }
        } else {
            const double whole = std::trunc(number);
            if (!(whole >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  whole < std::ldexp(1.0, std::numeric_limits<T>::digits))) {
                throw ApiException(500, OUT_OF_RANGE);
            }
        }
        return static_cast<T>(number);
    }
    if constexpr (std::is_integral_v<T>) {
        const bool fits = json.is_number_unsigned()  ? std::in_range<T>(json.get<uint64_t>())
                          : json.is_number_integer() ? std::in_range<T>(json.get<int64_t>())
                                                     : true;
        if (!fits) {
            throw ApiException(500, OUT_OF_RANGE);
        }
    }
    return json.get<T>();
}

template <typename M>
constexpr bool IsDateTimeMember = std::is_same_v<M, DateTime> || std::is_same_v<M, std::optional<DateTime>>;

template <typename T, typename M>
std::string WireName(const JsonField<T, M>& field) {
    return (field.flags & JSON_FIELD_IMPLICIT_NAME) != 0 ? CamelCase(field.name) : std::string(field.name);
}

}  // namespace detail

template <typename T>
Json CustomJsonCodec::ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return detail::DateTimeToJson(value);
    } else if constexpr (std::is_same_v<T, Uuid>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return detail::DecimalToJson(value);
    } else if constexpr (WireEnum<T>) {
        return std::string(GetEnumMemberAttrValue(value).value_or(std::string_view()));
    } else if constexpr (std::is_enum_v<T>) {
        // An enum without wire strings travels as its number.
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[key] = ToJson(element);
        }
        return object;
    } else if constexpr (WireRecord<T>) {
        Json object = Json::object();
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto& member = value.*(field.member);
                        using M = std::decay_t<decltype(member)>;
                        if constexpr (detail::IsOptional<M>::value) {
                            if (!member && detail::OmitsNullMembers()) {
                                return;
                            }
                        }
                        if ((field.flags & JSON_FIELD_OMIT_DEFAULT) != 0 && member == M{}) {
                            return;
                        }
                        if constexpr (detail::IsDateTimeMember<M>) {
                            if ((field.flags & JSON_FIELD_DATE_ONLY) != 0) {
                                if constexpr (detail::IsOptional<M>::value) {
                                    object[detail::WireName(field)] =
                                        member ? OpenAPIDateConverter::Write(*member) : Json();
                                } else {
                                    object[detail::WireName(field)] = OpenAPIDateConverter::Write(member);
                                }
                                return;
                            }
                        }
                        object[detail::WireName(field)] = ToJson(member);
                    }(),
                    ...);
            },
            JsonRecord<T>::fields);
        return object;
    } else {
        static_assert(WireRecord<T>, "no JSON form for this type");
        return {};
    }
}

template <typename T>
void CustomJsonCodec::FromJson(const Json& json, T& value, const JsonSerializerSettings& settings) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        value = json.get<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = detail::NumberAs<T>(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = detail::DateTimeFromJson(json.get<std::string>());
    } else if constexpr (std::is_same_v<T, Decimal>) {
        value = detail::DecimalFromJson(json);
    } else if constexpr (std::is_same_v<T, Uuid>) {
        const auto uuid = Uuid::Parse(json.get<std::string>());
        if (!uuid) {
            throw ApiException(500, "A UUID is not in its hyphenated form.");
        }
        value = *uuid;
    } else if constexpr (WireEnum<T>) {
        const auto member = EnumFromWireString<T>(json.get<std::string>());
        if (!member) {
            throw ApiException(500, "An enumeration text names no member.");
        }
        value = *member;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.get<std::underlying_type_t<T>>());
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner, settings);
            value = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            throw ApiException(500, "A JSON array was expected.");
        }
        value.clear();
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJson(element, item, settings);
            value.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            throw ApiException(500, "A JSON object was expected.");
        }
        value.clear();
        for (const auto& [key, element] : json.items()) {
            typename T::mapped_type item{};
            FromJson(element, item, settings);
            value.emplace(key, std::move(item));
        }
    } else if constexpr (WireRecord<T>) {
        if (!json.is_object()) {
            throw ApiException(500, "A JSON object was expected.");
        }
        std::vector<std::string> declared;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const std::string name = detail::WireName(field);
                        declared.push_back(name);
                        const Json* member = detail::FindMember(json, name);
                        if (member == nullptr) {
                            if ((field.flags & JSON_FIELD_REQUIRED) != 0) {
                                throw ApiException(500,
                                                   "Required property '" + name + "' not found in JSON.");
                            }
                            return;
                        }
                        auto& target = value.*(field.member);
                        using M = std::decay_t<decltype(target)>;
                        if (member->is_null()) {
                            if (!detail::OmitsNullMembers()) {
                                target = M{};
                            }
                            return;
                        }
                        if constexpr (detail::IsDateTimeMember<M>) {
                            if ((field.flags & JSON_FIELD_DATE_ONLY) != 0) {
                                target = OpenAPIDateConverter::Read(*member);
                                return;
                            }
                        }
                        FromJson(*member, target, settings);
                    }(),
                    ...);
            },
            JsonRecord<T>::fields);
        if (settings.missingMemberHandling == JsonSerializerSettings::MissingMemberHandling::Error) {
            for (const auto& [key, member] : json.items()) {
                if (!detail::IsDeclared(declared, key)) {
                    // The name is the server's text, so it stays out of the message.
                    throw ApiException(500, "The JSON holds a member that the record does not declare.");
                }
            }
        }
    } else {
        static_assert(WireRecord<T>, "no JSON form for this type");
    }
}

template <typename T>
std::optional<std::string> ClientUtils::Serialize(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
        if (!value) {
            return std::nullopt;
        }
        return Serialize(*value);
    } else {
        return CustomJsonCodec().Serialize(value);
    }
}

}  // namespace Kerbo::Api::Client
