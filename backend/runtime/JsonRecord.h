#pragma once

#include <string_view>

namespace Kerbo::Api::Client {

enum JsonFieldFlags : unsigned {
    JSON_FIELD_NONE = 0,
    // Its absence fails the decoding (a JSON null counts as present).
    JSON_FIELD_REQUIRED = 1,
    // Not written while equal to its type's default value.
    JSON_FIELD_OMIT_DEFAULT = 2,
    // The name is the member's own and is written in camel case.
    JSON_FIELD_IMPLICIT_NAME = 4,
    // A date-time written and read as a date alone, through OpenAPIDateConverter.
    JSON_FIELD_DATE_ONLY = 8,
};

template <typename T, typename M>
struct JsonField {
    std::string_view name;
    M T::*member;
    unsigned flags;
};

template <typename T, typename M>
constexpr JsonField<T, M> Field(std::string_view name, M T::*member, unsigned flags = JSON_FIELD_NONE) {
    return {name, member, flags};
}

// Specialise for a wire record: its members in declaration order.
//   template <> struct JsonRecord<TokenResponse> {
//       static constexpr auto fields = std::make_tuple(Field("access_token", &TokenResponse::accessToken));
//   };
template <typename T>
struct JsonRecord;

template <typename T>
concept WireRecord = requires {
    JsonRecord<T>::fields;
};

}  // namespace Kerbo::Api::Client
