#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/JsonRecord.h"

// Wire records as data. A record is declared by one list of its members in constructor order,
//   #define KERBO_PROFILE_MEMBERS(X)
//       X(DisplayName, "displayName", std::optional<std::string>, REQUIRED)
//       X(Level, "level", int32_t, OPTIONAL)
// from which come the struct's members (KERBO_RECORD_MEMBER inside the struct), its member table
// (KERBO_RECORD_TABLE after it), the full constructor with its null tests, ToString, JSON writing
// in declaration order (enum members first), JSON reading, ToJson and Validate. A type with a
// comma in it takes an alias first. Enums are declared by a list of member and wire string,
//   #define KERBO_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")
// with KERBO_ENUM_MEMBER inside the enum and KERBO_WIRE_ENUM after the record.

namespace Kerbo::Api::Services {

// The two presence rules of a member: required (written always, must be present when read) and
// optional (left out at its type's default, may be absent).
enum Presence : unsigned {
    REQUIRED = Client::JSON_FIELD_REQUIRED,
    OPTIONAL = Client::JSON_FIELD_OMIT_DEFAULT,
};

// One finding of a record's validation.
struct ValidationResult {
    std::string ErrorMessage;
    std::vector<std::string> MemberNames;
};

// Specialise (KERBO_WIRE_ENUM does) for the member names that ToString shows.
template <typename E>
struct EnumMemberNames;

// The member's name; none for a value outside the list.
template <typename E>
std::optional<std::string_view> MemberNameOf(E value) {
    return Client::TextPairedWith(EnumMemberNames<E>::values, value);
}

template <typename E>
std::optional<E> EnumFromMemberName(std::string_view text) {
    return Client::MemberPairedWith<E>(EnumMemberNames<E>::values, text);
}

template <typename R, typename M>
struct RecordMember {
    // The property name; the constructor's parameter is its camel-case form.
    std::string_view property;
    std::string_view json;
    M R::*member;
    unsigned flags;
};

template <typename R, typename M>
constexpr RecordMember<R, M> Member(std::string_view property, std::string_view json, M R::*member,
                                    unsigned flags) {
    return {property, json, member, flags};
}

// Specialised by KERBO_RECORD_TABLE: `name` and `members` (in constructor order).
template <typename R>
struct RecordTable;

template <typename R>
concept TabledRecord = requires {
    RecordTable<R>::members;
};

namespace detail {

struct Nothing {};

template <typename First, typename... Rest>
constexpr std::tuple<Rest...> DropFirst(const std::tuple<First, Rest...>& all) {
    return std::apply([](const First&, const Rest&... rest) { return std::tuple<Rest...>(rest...); }, all);
}

template <typename M>
struct IsOptional : std::false_type {};
template <typename M>
struct IsOptional<std::optional<M>> : std::true_type {};

template <typename M>
constexpr bool IsEnumMember = Client::WireEnum<M>;
template <typename M>
constexpr bool IsEnumMember<std::optional<M>> = Client::WireEnum<M>;

template <bool Enums, typename R, typename M>
constexpr auto FieldIf(const RecordMember<R, M>& member) {
    if constexpr (IsEnumMember<M> == Enums) {
        return std::make_tuple(Client::Field(member.json, member.member, member.flags));
    } else {
        return std::tuple<>();
    }
}

// Declaration order: the enum members first, each group in constructor order.
template <typename Members>
constexpr auto DeclarationOrder(const Members& members) {
    return std::apply(
        [](const auto&... member) {
            return std::tuple_cat(FieldIf<true>(member)..., FieldIf<false>(member)...);
        },
        members);
}

std::string RequiredMessage(std::string_view property, std::string_view record);

// The full constructor: arguments go to the members in constructor order, then each required
// member that can be none and is none fails, the first in order deciding the text.
template <typename R, typename... A>
void Construct(R& record, A&&... arguments) {
    constexpr auto& members = RecordTable<R>::members;
    static_assert(sizeof...(A) <= std::tuple_size_v<std::decay_t<decltype(members)>>,
                  "more arguments than the record has members");
    auto values = std::forward_as_tuple(std::forward<A>(arguments)...);
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((record.*(std::get<I>(members).member) =
              std::forward<std::tuple_element_t<I, decltype(values)>>(std::get<I>(values))),
         ...);
    }
    (std::index_sequence_for<A...>{});
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    using M = std::decay_t<decltype(record.*(member.member))>;
                    if constexpr (IsOptional<M>::value && !IsEnumMember<M>) {
                        if ((member.flags & REQUIRED) != 0 && !(record.*(member.member))) {
                            throw std::invalid_argument(
                                RequiredMessage(member.property, RecordTable<R>::name));
                        }
                    }
                }(),
                ...);
        },
        members);
}

}  // namespace detail

}  // namespace Kerbo::Api::Services

// Inside a record's struct: one member per list entry.
#define KERBO_RECORD_MEMBER(Property, json, Type, presence) Type Property{};

// Inside a record's struct: the constructors and the record operations.
#define KERBO_RECORD_OPERATIONS(Name)                                                                      \
    /* The JSON reader's: no tests. */                                                                     \
    Name() = default;                                                                                      \
    /* The full constructor: the members in constructor order, the rest at their defaults. */              \
    template <typename A0, typename... A>                                                                  \
    requires(!std::is_same_v<std::remove_cvref_t<A0>, Name>) explicit Name(A0&& first, A&&... rest) {      \
        Kerbo::Api::Services::detail::Construct(*this, std::forward<A0>(first), std::forward<A>(rest)...); \
    }                                                                                                      \
    std::string ToString() const;                                                                          \
    std::vector<Kerbo::Api::Services::ValidationResult> Validate() const;                                  \
    std::string ToJson() const;

#define KERBO_RECORD_TABLE_ENTRY(Property, json, Type, presence) \
    , Kerbo::Api::Services::Member(#Property, json, &Record::Property, Kerbo::Api::Services::presence)

// After the record, at global scope: its member table and JSON form.
#define KERBO_RECORD_TABLE(Namespace, Name, MEMBERS)                                                  \
    template <>                                                                                       \
    struct Kerbo::Api::Services::RecordTable<Namespace::Name> {                                       \
        using Record = Namespace::Name;                                                               \
        static constexpr std::string_view name = #Name;                                               \
        static constexpr auto members =                                                               \
            detail::DropFirst(std::make_tuple(detail::Nothing {} MEMBERS(KERBO_RECORD_TABLE_ENTRY))); \
    };                                                                                                \
    template <>                                                                                       \
    struct Kerbo::Api::Client::JsonRecord<Namespace::Name> {                                          \
        static constexpr auto fields = Kerbo::Api::Services::detail::DeclarationOrder(                \
            Kerbo::Api::Services::RecordTable<Namespace::Name>::members);                             \
    };

// Inside an enum: one member per list entry.
#define KERBO_ENUM_MEMBER(member, wire) member,
#define KERBO_ENUM_WIRE_ENTRY(member, wire) {Enum::member, wire},
#define KERBO_ENUM_NAME_ENTRY(member, wire) {Enum::member, #member},

// After the record, at global scope: an enum's wire strings and member names.
#define KERBO_WIRE_ENUM(EnumType, VALUES)                                                      \
    template <>                                                                                \
    struct Kerbo::Api::Client::EnumWireStrings<EnumType> {                                     \
        using Enum = EnumType;                                                                 \
        static constexpr auto values =                                                         \
            std::to_array<std::pair<Enum, std::string_view>>({VALUES(KERBO_ENUM_WIRE_ENTRY)}); \
    };                                                                                         \
    template <>                                                                                \
    struct Kerbo::Api::Services::EnumMemberNames<EnumType> {                                   \
        using Enum = EnumType;                                                                 \
        static constexpr auto values =                                                         \
            std::to_array<std::pair<Enum, std::string_view>>({VALUES(KERBO_ENUM_NAME_ENTRY)}); \
    };
