/*
 * Lets a checksummed 64-bit value stand in for a plain integer in sums, comparisons, hashing and
 * saves. The arithmetic operators unmask their operands through Value(), compute on plain 64-bit
 * numbers and build a new object, with its own offset and checksum, from the result.
 */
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

// The 64-bit SafeInt: the stored value is 64-bit, the offset stays 32-bit.
class SafeLong final {
public:
    static constexpr std::int32_t OFFSET_MINIMUM = -100000;
    static constexpr std::int32_t OFFSET_MAXIMUM = 100000;

    SafeLong() = default;
    SafeLong(std::int64_t value);

    std::int64_t Value() const;
    bool IsGenuine() const;

    // An implicit conversion is a full checked read, so a pair that fails its checksum enters an
    // expression as 0.
    operator std::int64_t() const { return Value(); }
    std::string ToString() const { return std::to_string(Value()); }
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(Value()); }
    bool Equals(const SafeLong& other) const { return Value() == other.Value(); }

    friend SafeLong operator+(const SafeLong& a, const SafeLong& b) { return Sum(a.Value(), b.Value()); }
    template <std::integral I>
    friend SafeLong operator+(const SafeLong& a, I b) {
        return Sum(a.Value(), static_cast<std::int64_t>(b));
    }
    template <std::integral I>
    friend SafeLong operator+(I a, const SafeLong& b) {
        return Sum(static_cast<std::int64_t>(a), b.Value());
    }
    // Subtracts directly instead of adding the negated operand, as the most negative 64-bit value
    // has no positive counterpart to negate to.
    friend SafeLong operator-(const SafeLong& a, const SafeLong& b) {
        return Difference(a.Value(), b.Value());
    }
    template <std::integral I>
    friend SafeLong operator-(const SafeLong& a, I b) {
        return Difference(a.Value(), static_cast<std::int64_t>(b));
    }
    template <std::integral I>
    friend SafeLong operator-(I a, const SafeLong& b) {
        return Difference(static_cast<std::int64_t>(a), b.Value());
    }
    // Compares plain values, not the stored fields: two objects holding 7 draw their offsets
    // separately and may store 10 and -3.
    friend bool operator==(const SafeLong& a, const SafeLong& b) { return a.Equals(b); }
    template <std::integral I>
    friend bool operator==(const SafeLong& a, I b) {
        return a.Value() == static_cast<std::int64_t>(b);
    }

private:
    friend struct KerboStudio::Core::Utilities::Serialization::JsonAccess;
    friend struct detail::SafeValueControl;

    // 64-bit wrap-around, as the platform's unchecked arithmetic.
    static SafeLong Sum(std::int64_t a, std::int64_t b) {
        return SafeLong(
            static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b)));
    }
    static SafeLong Difference(std::int64_t a, std::int64_t b) {
        return SafeLong(
            static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)));
    }

    // These names are the keys in saved records. All three fields travel together because the
    // checksum covers the stored value and the offset.
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("CheckSum", &SafeLong::_checkSum),
                          JsonProperty("Offset", &SafeLong::_offset),
                          JsonProperty("Value", &SafeLong::_value)};
    }

    std::optional<std::string> _checkSum;
    // Declared before _value, since members are initialised in this order and the constructor
    // computes _value from it.
    std::int32_t _offset = 0;
    std::int64_t _value = 0;

    static inline SafeValueStatics s_statics;
};

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core

// Hashes the unmasked value, so equal objects land in the same bucket whatever their offsets.
template <>
struct std::hash<KerboStudio::KerboLibs::AntiCheat::Core::SafeLong> {
    std::size_t operator()(const KerboStudio::KerboLibs::AntiCheat::Core::SafeLong& value) const {
        return value.GetHashCode();
    }
};
