#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "core/SafeValues/SafeValueSupport.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// A 32-bit integer that never holds its plain value: it keeps the value plus a random offset, the
// offset, and an encrypted checksum of the pair. A pair edited in memory or in a save file no longer
// matches its checksum and reads as 0. Every read decrypts the checksum again: for counters that
// change rarely, not for per-frame use.
//
// SafeInt{} is the empty, genuine zero and needs no adapter; constructing from a value needs the
// encryption settings' request handler (the adapter comes from the request bus, once per run).
class SafeInt final {
public:
    static constexpr std::int32_t OFFSET_MINIMUM = -100000;
    static constexpr std::int32_t OFFSET_MAXIMUM = 100000;

    SafeInt() = default;
    SafeInt(std::int32_t value);
    // Outside the 32-bit range throws std::overflow_error.
    template <std::integral I>
    requires(sizeof(I) > sizeof(std::int32_t)) explicit SafeInt(I value)
        : SafeInt(Narrow(static_cast<std::int64_t>(value))) {}

    std::int32_t Value() const;
    // True for an empty checksum, else only when the checksum decrypts to the stored pair.
    bool IsGenuine() const;

    operator std::int32_t() const { return Value(); }
    std::string ToString() const { return std::to_string(Value()); }
    std::size_t GetHashCode() const { return std::hash<std::int32_t>{}(Value()); }
    bool Equals(const SafeInt& other) const { return Value() == other.Value(); }

    // New values from the two Values, with 32-bit wrap-around.
    friend SafeInt operator+(const SafeInt& a, const SafeInt& b) { return Sum(a.Value(), b.Value()); }
    template <std::integral I>
    friend SafeInt operator+(const SafeInt& a, I b) {
        return Sum(a.Value(), static_cast<std::int64_t>(b));
    }
    template <std::integral I>
    friend SafeInt operator+(I a, const SafeInt& b) {
        return Sum(static_cast<std::int64_t>(a), b.Value());
    }
    friend SafeInt operator-(const SafeInt& a, const SafeInt& b) {
        return Sum(a.Value(), -std::int64_t{b.Value()});
    }
    template <std::integral I>
    friend SafeInt operator-(const SafeInt& a, I b) {
        return Sum(a.Value(), -static_cast<std::int64_t>(b));
    }
    template <std::integral I>
    friend SafeInt operator-(I a, const SafeInt& b) {
        return Sum(static_cast<std::int64_t>(a), -std::int64_t{b.Value()});
    }

private:
    friend struct KerboStudio::Core::Utilities::Serialization::JsonAccess;
    friend struct detail::SafeValueControl;

    static std::int32_t Narrow(std::int64_t value);
    static SafeInt Sum(std::int64_t a, std::int64_t b) { return SafeInt(detail::Wrap32(a + b)); }

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("CheckSum", &SafeInt::_checkSum),
                          JsonProperty("Offset", &SafeInt::_offset), JsonProperty("Value", &SafeInt::_value)};
    }

    std::optional<std::string> _checkSum;
    std::int32_t _offset = 0;
    std::int32_t _value = 0;

    static inline SafeValueStatics s_statics;
};

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core

template <>
struct std::hash<KerboStudio::KerboLibs::AntiCheat::Core::SafeInt> {
    std::size_t operator()(const KerboStudio::KerboLibs::AntiCheat::Core::SafeInt& value) const {
        return value.GetHashCode();
    }
};
