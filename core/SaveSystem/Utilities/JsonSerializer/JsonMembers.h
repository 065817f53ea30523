#pragma once

#include <string_view>

// The member list of a record (see JsonContract.h), without the JSON library: a record's header
// needs only this to say which members it writes.
namespace KerboStudio::Core::Utilities::Serialization {

template <class TOwner, class TValue>
struct JsonMember final {
    std::string_view name;
    TValue TOwner::*pointer;
    // Explicit names are written as they stand; other names follow the naming rule.
    bool hasExplicitName;
};

// A member written under its explicit JSON name.
template <class TOwner, class TValue>
constexpr JsonMember<TOwner, TValue> JsonProperty(std::string_view name, TValue TOwner::*pointer) {
    return {name, pointer, true};
}

// A member without an explicit JSON name: its declared name passes the naming rule (camel case once
// the process-wide defaults ask for it).
template <class TOwner, class TValue>
constexpr JsonMember<TOwner, TValue> UnnamedJsonMember(std::string_view declaredName,
                                                       TValue TOwner::*pointer) {
    return {declaredName, pointer, false};
}

// The one door to a record's member list, so records can keep it private.
struct JsonAccess final {
    template <class T>
    static constexpr auto Members() -> decltype(T::JsonMembers()) {
        return T::JsonMembers();
    }
};

}  // namespace KerboStudio::Core::Utilities::Serialization
