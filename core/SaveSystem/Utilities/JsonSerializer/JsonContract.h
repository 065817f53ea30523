/*
 * Converts C++ values to JSON and back by choosing a branch from the type at compile time. Write
 * builds a Json value, WriteText appends the same content directly as text, and Populate reads a
 * Json into an existing target; all three recurse through records, containers and pointers. A
 * JsonContext travels unchanged through the recursion and decides on nulls, reuse and naming.
 * Members of records and pairs enter through ReadMember, which applies the null and reuse rules
 * before Populate runs. JSON that does not fit the target type ends in a JsonException, while a
 * type without a JSON form stops the build.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveSystem/Utilities/JsonSerializer/IndexedOrderedMap.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonException.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerSettings.h"
#include "engine/log/TypeName.h"

// How a type becomes JSON and back. A record lists the members it writes, in order:
//
//     struct Progress {
//         int level = 1;
//         std::vector<int> stars;
//         static constexpr auto JsonMembers() {
//             return std::tuple{JsonProperty("Level", &Progress::level), JsonProperty("Stars",
//             &Progress::stars)};
//         }
//     };
//
// Members that are not listed are never written or read. A record that lists private fields makes
// JsonMembers private and befriends JsonAccess. Other types (a date, an enum written as text)
// specialise JsonConverter. Built in: bool, integers, floating point, enums (as integers),
// std::string, std::optional, std::shared_ptr / std::unique_ptr (null when empty), sequences with
// push_back (arrays), maps with text or integer keys (objects) and std::pair ({"Item1", "Item2"}).
namespace KerboStudio::Core::Utilities::Serialization {

// Members in the order of the text, found through an index.
using Json = nlohmann::basic_json<IndexedOrderedMap>;

// The serializer's parse of outside or stored text: nesting past Engine::BoundedJson's limit and
// malformed text throw JsonException.
Json ParseJson(std::string_view text);

// The settings of one serialization, resolved over the process-wide defaults.
struct JsonContext final {
    // When writing, empty optionals and null pointers are left out of records; when reading, a
    // null member leaves the target as it was.
    bool skipNullValues = false;
    // When false, a container member is read into a new value that replaces the old one; when
    // true, it is filled in place.
    bool reuseExistingObjects = false;
    // Affects members without an explicit name and the two keys of a pair.
    bool camelCaseUnnamedMembers = false;

    static JsonContext Resolve(const JsonSerializerSettings& settings);
};

// Specialise with
//     static Json Write(const T& value, const JsonContext& context);
//     static void Read(const Json& json, T& target, const JsonContext& context);
template <class T>
struct JsonConverter;

namespace detail {

std::string ToCamelCase(std::string_view name);
bool EqualsIgnoringCase(std::string_view first, std::string_view second);
[[noreturn]] void ThrowMismatch(const Json& json, std::string_view expected);
Json ShortestFloat(float value);

// Both functions must exist with fitting signatures; a specialisation with only one of them does
// not count as a converter, and the type falls through to the built-in branches.
template <class T>
concept HasConverter = requires(const T& value, T& target, const Json& json, const JsonContext& context) {
    { JsonConverter<T>::Write(value, context) } -> std::convertible_to<Json>;
    JsonConverter<T>::Read(json, target, context);
};

// Asked through JsonAccess, so a record with a private member list qualifies once it befriends
// that struct.
template <class T>
concept ObjectType = requires {
    JsonAccess::Members<T>();
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// bool is kept out so that it is written as true or false, and so that a JSON number is not
// accepted for it.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept MapType = requires(T map, typename T::key_type key, typename T::mapped_type value) {
    map.insert_or_assign(key, value);
    map.begin();
    map.end();
    map.clear();
};

// std::string also has push_back and value_type, so it has to be excluded by name or it would
// count as an array of characters.
template <class T>
concept ListType =
    !std::same_as<T, std::string> && !MapType<T> && requires(T list, typename T::value_type value) {
    list.push_back(value);
    list.begin();
    list.end();
    list.clear();
};

// Values that a member read replaces unless the settings reuse existing objects.
template <class T>
constexpr bool IS_CONTAINER =
    !HasConverter<T> && (ObjectType<T> || MapType<T> || ListType<T> || IsOptional<T>::value ||
                         IsSmartPointer<T>::value || IsPair<T>::value);

// Raw pointers count here because they can be written. Populate has no branch for them, so reading
// into one does not compile.
template <class T>
bool IsNull(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (IsSmartPointer<T>::value || std::is_pointer_v<T>) {
        return value == nullptr;
    } else {
        return false;
    }
}

// Reading and writing both take the name from here, which keeps the two directions in agreement
// under the same context.
template <class TMember>
std::string MemberName(const TMember& member, const JsonContext& context) {
    if (member.hasExplicitName || !context.camelCaseUnnamedMembers) {
        return std::string(member.name);
    }
    return ToCamelCase(member.name);
}

// Declared ahead because WriteMember below calls it, while its definition in turn uses
// WriteMember.
template <class T>
Json Write(const T& value, const JsonContext& context);

// Appends JSON text to a string exactly as Json's compact dump (error handler "replace") would write
// it, without building the value first: saving a record writes its text directly.
class JsonTextWriter final {
public:
    // The writer keeps a reference, so the string must outlive it. Existing content is kept and
    // output is appended.
    explicit JsonTextWriter(std::string& out);
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    void Char(char c) { _out.push_back(c); }
    void Null() { _out += "null"; }
    void Bool(bool value) { _out += value ? "true" : "false"; }
    template <class TInteger>
    void Number(TInteger value) {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room and its error code needs no check.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        _out.append(buffer, result.ptr);
    }
    // A JSON string.
    void Text(std::string_view text);
    // Writes the key and colon only; the commas between entries are up to the caller.
    void Key(std::string_view key) {
        Text(key);
        Char(':');
    }
    // Any value, through the library's own serializer.
    void Value(const Json& value);

private:
    // Only declared here, so the library's internal serializer stays out of this header.
    struct Serializer;
    std::string& _out;
    // Empty until the first call of Value.
    std::unique_ptr<Serializer> _serializer;
};

template <class T>
void WriteText(const T& value, const JsonContext& context, JsonTextWriter& writer);

template <class T>
void Populate(const Json& json, T& target, const JsonContext& context);

// A member's value, or a list item's: nulls follow the settings, containers are reused or replaced.
template <class T>
void ReadMember(const Json& json, T& target, const JsonContext& context) {
    // Null is handled before the reuse rule. Types without an empty state, such as int or a
    // record, fall through and Populate throws for them, while a type with a converter and none of
    // the forms below is handed the null to interpret itself.
    if (json.is_null()) {
        if (context.skipNullValues) {
            return;
        }
        if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value) {
            target.reset();
            return;
        } else if constexpr (std::same_as<T, std::string> || MapType<T> || ListType<T>) {
            target.clear();
            return;
        }
    }
    if constexpr (IS_CONTAINER<T>) {
        // Reading into a fresh value means that members absent from the text get their defaults,
        // not the target's old values, and that an exception leaves the target untouched. For a
        // list holding 1 and 2 and the text [3], this gives [3]; with reuse the result is 1, 2, 3.
        if (!context.reuseExistingObjects) {
            T fresh{};
            Populate(json, fresh, context);
            target = std::move(fresh);
            return;
        }
    }
    // Numbers, strings and types with a converter come here whatever the reuse setting is, as do
    // containers being reused.
    Populate(json, target, context);
}

template <class TMember, class TOwner>
void WriteMember(const TMember& member, const TOwner& owner, Json& out, const JsonContext& context) {
    const auto& value = owner.*(member.pointer);
    // The key is left out altogether instead of being written with null. Types that cannot be null
    // always pass.
    if (context.skipNullValues && IsNull(value)) {
        return;
    }
    out[MemberName(member, context)] = Write(value, context);
}

// The result says whether the name matched, not whether the target changed: a null that ReadMember
// skips still returns true and ends the search.
template <class TMember, class TOwner>
bool TryReadMember(const TMember& member, std::string_view key, const Json& json, TOwner& owner,
                   const JsonContext& context, bool exact) {
    const std::string name = MemberName(member, context);
    if (exact ? name != key : !EqualsIgnoringCase(name, key)) {
        return false;
    }
    ReadMember(json, owner.*(member.pointer), context);
    return true;
}

template <class T>
void PopulateObject(const Json& json, T& target, const JsonContext& context) {
    if (!json.is_object()) {
        ThrowMismatch(json, "an object for " + Engine::DottedName<T>());
    }
    // The text drives the loop, not the member list, so members it does not mention keep their
    // value. If it holds both "Level" and "level" for one member Level, both are read into it and
    // the later one is applied last.
    const auto members = JsonAccess::Members<T>();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        // An exact name wins over one that differs only in case.
        const bool found = std::apply(
            [&](const auto&... member) {
                // The fold stops at the first match, so when two members share a name only the one
                // listed first is read.
                return (TryReadMember(member, key, value, target, context, true) || ...);
            },
            members);
        // For a member named "Level", the key "level" fails the exact pass and is accepted here. A
        // key that matches in neither pass is ignored.
        if (!found) {
            std::apply(
                [&](const auto&... member) {
                    (TryReadMember(member, key, value, target, context, false) || ...);
                },
                members);
        }
    }
}

template <Integer T>
T ReadInteger(const Json& json) {
    // Must be tested first, because is_number_integer is true for unsigned values as well. Taking
    // those as int64 would break values above its maximum.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (std::in_range<T>(value)) {
            return static_cast<T>(value);
        }
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (std::in_range<T>(value)) {
            return static_cast<T>(value);
        }
    } else if (json.is_number_float()) {
        // Whole numbers written as floating point are accepted: 3.0 reads as 3, while 3.5 is
        // refused. The bounds lie just inside the range of int64, about 9.223e18, so the cast in
        // the range check is well defined; the finite test comes first to keep out infinities and
        // NaN.
        const double value = json.get<double>();
        if (std::isfinite(value) && std::trunc(value) == value && value >= -9.2e18 && value <= 9.2e18 &&
            std::in_range<T>(static_cast<std::int64_t>(value))) {
            return static_cast<T>(value);
        }
    } else {
        ThrowMismatch(json, "an integer");
    }
    // Reached by numbers of every kind that the target cannot hold, such as 300 for an 8-bit
    // integer.
    throw JsonException("JSON integer " + json.dump() + " is too large or too small for " +
                        Engine::DottedName<T>() + ".");
}

template <class T>
T ReadKey(const std::string& key) {
    if constexpr (std::same_as<T, std::string>) {
        return key;
    } else {
        static_assert(Integer<T>, "map keys are text or integers");
        T value{};
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        // The whole key has to be consumed: "12" is accepted, while "12x", " 12" and an empty key
        // throw, as does a number outside the range of T.
        if (error != std::errc{} || end != key.data() + key.size()) {
            throw JsonException("Could not convert map key \"" + key + "\" to " + Engine::DottedName<T>() +
                                ".");
        }
        return value;
    }
}

// The counterpart of ReadKey: JSON object keys are text, so the integer 5 becomes "5" and is
// parsed back from it.
template <class T>
std::string WriteKey(const T& key) {
    if constexpr (std::same_as<T, std::string>) {
        return key;
    } else {
        static_assert(Integer<T>, "map keys are text or integers");
        return std::to_string(key);
    }
}

template <class T>
Json Write(const T& value, const JsonContext& context) {
    // The converter is tested first so that a specialisation overrides every built-in form, even
    // for a type that also lists members or looks like a container. WriteText and Populate use the
    // same order; a branch changed in one has to be changed in the others, or the written and read
    // forms drift apart.
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::Write(value, context);
    } else if constexpr (ObjectType<T>) {
        Json out = Json::object();
        std::apply([&](const auto&... member) { (WriteMember(member, value, out, context), ...); },
                   JsonAccess::Members<T>());
        return out;
    } else if constexpr (std::same_as<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        return Json(value);
    } else if constexpr (std::same_as<T, float>) {
        return ShortestFloat(value);
    } else if constexpr (std::floating_point<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value || std::is_pointer_v<T>) {
        // An empty value becomes null, and a filled one is written as its content without a
        // wrapper. Leaving nulls out is decided by WriteMember, so nulls in lists, maps and pairs
        // are kept.
        return IsNull(value) ? Json(nullptr) : Write(*value, context);
    } else if constexpr (IsPair<T>::value) {
        Json out = Json::object();
        out[context.camelCaseUnnamedMembers ? "item1" : "Item1"] = Write(value.first, context);
        out[context.camelCaseUnnamedMembers ? "item2" : "Item2"] = Write(value.second, context);
        return out;
    } else if constexpr (MapType<T>) {
        Json out = Json::object();
        // The underlying object is filled directly, which allows reserving room for all entries
        // beforehand.
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(value.size());
        for (const auto& [key, item] : value) {
            members.emplace(WriteKey(key), Write(item, context));
        }
        return out;
    } else if constexpr (ListType<T>) {
        Json out = Json::array();
        if constexpr (requires { value.size(); }) {
            out.get_ref<Json::array_t&>().reserve(value.size());
        }
        for (const auto& item : value) {
            // Iterating std::vector<bool> yields proxy objects. Binding to value_type turns each
            // into a real bool; otherwise Write would be instantiated for the proxy type.
            const typename T::value_type& element = item;
            out.push_back(Write(element, context));
        }
        return out;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for a
        // type, not when the template is parsed.
        static_assert(sizeof(T) == 0,
                      "type has no JSON form: list its JsonMembers or specialise JsonConverter");
    }
}

// Whether two of a record's members share a JSON name: the value form keeps the last of them, so
// such a record is written through it.
template <class T>
bool HasRepeatedMemberName(const JsonContext& context) {
    const auto check = [&context] {
        return std::apply(
            [&context](const auto&... member) {
                // Names are compared after the naming rule, since that rule can create a clash: an
                // unnamed "Level" and an explicit "level" differ as declared but coincide in camel
                // case.
                const std::vector<std::string> names{MemberName(member, context)...};
                for (size_t i = 0; i < names.size(); ++i) {
                    for (size_t j = i + 1; j < names.size(); ++j) {
                        if (names[i] == names[j]) {
                            return true;
                        }
                    }
                }
                return false;
            },
            JsonAccess::Members<T>());
    };
    // Names depend only on T and the camel case flag, so each answer is computed once per record
    // type and then reused. The context captured by the first call is representative for that
    // reason.
    static const bool repeatedAsDeclared = check();
    if (!context.camelCaseUnnamedMembers) {
        return repeatedAsDeclared;
    }
    // Initialised only once camel case is asked for, so the lambda sees a context with the flag
    // set.
    static const bool repeatedInCamelCase = check();
    return repeatedInCamelCase;
}

// The text of Write(value, context).dump() with the compact layout.
template <class T>
void WriteText(const T& value, const JsonContext& context, JsonTextWriter& writer) {
    if constexpr (HasConverter<T>) {
        writer.Value(JsonConverter<T>::Write(value, context));
    } else if constexpr (ObjectType<T>) {
        // Writing members one after another would put the shared key into the text twice.
        if (HasRepeatedMemberName<T>(context)) {
            writer.Value(Write(value, context));
            return;
        }
        writer.Char('{');
        bool first = true;
        std::apply(
            [&](const auto&... member) {
                const auto writeMember = [&](const auto& one) {
                    const auto& item = value.*(one.pointer);
                    // The null test has to come before the comma. With a skipped first member and
                    // a second member B of 2, the flag is still true and the text is {"B":2}
                    // without a stray comma.
                    if (context.skipNullValues && IsNull(item)) {
                        return;
                    }
                    if (!std::exchange(first, false)) {
                        writer.Char(',');
                    }
                    writer.Key(MemberName(one, context));
                    WriteText(item, context, writer);
                };
                (writeMember(member), ...);
            },
            JsonAccess::Members<T>());
        writer.Char('}');
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Number(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        writer.Number(value);
    } else if constexpr (std::same_as<T, float>) {
        // Floating point goes through the library so that its formatting matches the value form:
        // 1.0 stays "1.0", and a non-finite number becomes null.
        writer.Value(ShortestFloat(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Value(Json(static_cast<double>(value)));
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value || std::is_pointer_v<T>) {
        if (IsNull(value)) {
            writer.Null();
        } else {
            // The content is written in place of the pointer, by the same rules as Write.
            WriteText(*value, context, writer);
        }
    } else if constexpr (IsPair<T>::value) {
        writer.Char('{');
        writer.Key(context.camelCaseUnnamedMembers ? "item1" : "Item1");
        WriteText(value.first, context, writer);
        writer.Char(',');
        writer.Key(context.camelCaseUnnamedMembers ? "item2" : "Item2");
        WriteText(value.second, context, writer);
        writer.Char('}');
    } else if constexpr (MapType<T>) {
        writer.Char('{');
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!std::exchange(first, false)) {
                writer.Char(',');
            }
            // The key may be a temporary string; it lives until the call ends, which is long
            // enough for the view that Key takes.
            writer.Key(WriteKey(key));
            WriteText(item, context, writer);
        }
        writer.Char('}');
    } else if constexpr (ListType<T>) {
        writer.Char('[');
        bool first = true;
        for (const auto& item : value) {
            if (!std::exchange(first, false)) {
                writer.Char(',');
            }
            const typename T::value_type& element = item;
            WriteText(element, context, writer);
        }
        writer.Char(']');
    } else {
        static_assert(sizeof(T) == 0,
                      "type has no JSON form: list its JsonMembers or specialise JsonConverter");
    }
}

// Fills `target` in place: an object's members are read one by one, a list gets the text's items
// appended, a map gets the text's entries set by key.
template <class T>
void Populate(const Json& json, T& target, const JsonContext& context) {
    // A converter receives null as well and has to decide about it, as the null check further down
    // is not reached.
    if constexpr (HasConverter<T>) {
        JsonConverter<T>::Read(json, target, context);
    } else if constexpr (ObjectType<T>) {
        PopulateObject(json, target, context);
    } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value) {
        // ReadMember already deals with null members; this covers nulls that arrive directly, such
        // as list items and map values.
        if (json.is_null()) {
            target.reset();
            return;
        }
        // An object that already exists is filled in place, so other holders of the same
        // shared_ptr see the change. Only an empty target gets a new object, which requires the
        // content to be default constructible.
        if (!target) {
            if constexpr (IsOptional<T>::value) {
                target.emplace();
            } else if constexpr (IsSmartPointer<T>::value) {
                using Pointee = typename T::element_type;
                if constexpr (std::same_as<T, std::shared_ptr<Pointee>>) {
                    target = std::make_shared<Pointee>();
                } else {
                    // make_unique cannot produce a custom deleter type, so the pointer is built
                    // directly with a default constructed deleter.
                    target = T(new Pointee());
                }
            }
        }
        // Recursing on the content lets nested forms work, such as an optional holding a list.
        Populate(json, *target, context);
    } else if (json.is_null()) {
        ThrowMismatch(json, "a value for " + Engine::DottedName<T>());
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) {
            ThrowMismatch(json, "a boolean");
        }
        target = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is checked against the underlying type only, so a value without a named
        // enumerator is accepted.
        target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (Integer<T>) {
        target = ReadInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        if (!json.is_number()) {
            ThrowMismatch(json, "a number");
        }
        target = static_cast<T>(json.get<double>());
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) {
            ThrowMismatch(json, "a string");
        }
        target = json.get<std::string>();
    } else if constexpr (IsPair<T>::value) {
        if (!json.is_object()) {
            ThrowMismatch(json, "an object for a pair");
        }
        // Both casings are accepted whatever the naming setting is, so text written under either
        // one can be read. Other keys are ignored, and a missing half keeps its value.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (EqualsIgnoringCase(it.key(), "Item1")) {
                ReadMember(it.value(), target.first, context);
            } else if (EqualsIgnoringCase(it.key(), "Item2")) {
                ReadMember(it.value(), target.second, context);
            }
        }
    } else if constexpr (MapType<T>) {
        if (!json.is_object()) {
            ThrowMismatch(json, "an object for a map");
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Each entry starts from a new item, so an existing entry under the same key is
            // replaced whole and not merged, even when objects are reused. Entries whose keys are
            // not in the text stay.
            typename T::mapped_type item{};
            Populate(it.value(), item, context);
            // The requires expression is never evaluated, so nothing is moved from item by the
            // test. Maps without the hinted overload take the plain insertion below.
            if constexpr (requires {
                              target.insert_or_assign(target.end(), ReadKey<typename T::key_type>(it.key()),
                                                      std::move(item));
                          }) {
                // Written from a sorted map, the keys come in order: the end is the right place.
                target.insert_or_assign(target.end(), ReadKey<typename T::key_type>(it.key()),
                                        std::move(item));
            } else {
                target.insert_or_assign(ReadKey<typename T::key_type>(it.key()), std::move(item));
            }
        }
    } else if constexpr (ListType<T>) {
        if (!json.is_array()) {
            ThrowMismatch(json, "an array");
        }
        // The room is for the existing items plus the new ones, because reading appends.
        // Containers without reserve skip this.
        if constexpr (requires { target.reserve(target.size()); }) {
            target.reserve(target.size() + json.size());
        }
        for (const Json& element : json) {
            typename T::value_type item{};
            // Items do not pass through ReadMember, so the setting that skips nulls has no effect
            // on them: [1, null] read into a list of int throws, while a list of optionals gets an
            // empty item.
            Populate(element, item, context);
            target.push_back(std::move(item));
        }
    } else {
        static_assert(sizeof(T) == 0,
                      "type has no JSON form: list its JsonMembers or specialise JsonConverter");
    }
}

}  // namespace detail

}  // namespace KerboStudio::Core::Utilities::Serialization
