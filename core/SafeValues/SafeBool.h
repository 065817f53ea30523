/*
 * Defines a drop-in bool whose plain value is never a member: construction masks it, and each read
 * goes through Value, which verifies and unmasks it. Conversion, text, equality and hash all build
 * on that read.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "core/SafeValues/SafeValueSupport.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// A flag kept as 1 or 0 plus a non-negative random offset, with the checksum of SafeInt.
class SafeBool final {
public:
    static constexpr std::int32_t OFFSET_MINIMUM = 0;
    static constexpr std::int32_t OFFSET_MAXIMUM = 100000;

    // Leaves the checksum unset and both numbers 0, which reads as false because 0 - 0 is not
    // above 0.
    SafeBool() = default;
    SafeBool(bool value);

    // Genuine and (stored - offset) > 0.
    bool Value() const;
    bool IsGenuine() const;

    operator bool() const { return Value(); }
    std::string ToString() const { return Value() ? "True" : "False"; }
    std::size_t GetHashCode() const { return std::hash<bool>{}(Value()); }
    bool Equals(const SafeBool& other) const { return Value() == other.Value(); }

private:
    friend struct KerboStudio::Core::Utilities::Serialization::JsonAccess;
    friend struct detail::SafeValueControl;

    // The masked members are saved as they are, so the checksum still fits them after loading.
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("CheckSum", &SafeBool::_checkSum),
                          JsonProperty("Offset", &SafeBool::_offset),
                          JsonProperty("Value", &SafeBool::_value)};
    }

    std::optional<std::string> _checkSum;
    // Must stay declared before _value, whose initialiser in the constructor reads it.
    std::int32_t _offset = 0;
    std::int32_t _value = 0;

    static inline SafeValueStatics s_statics;
};

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core

template <>
struct std::hash<KerboStudio::KerboLibs::AntiCheat::Core::SafeBool> {
    // Flags that read the same hash alike, even with different offsets.
    std::size_t operator()(const KerboStudio::KerboLibs::AntiCheat::Core::SafeBool& value) const {
        return value.GetHashCode();
    }
};
