/*
 * Masks a 32-bit value with a random offset and rebuilds it on each read, once the checksum has
 * confirmed the stored pair.
 */
#include "core/SafeValues/SafeInt.h"

#include <limits>
#include <stdexcept>

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// _offset is drawn first because _value is computed from it. The wrap undoes itself on read:
// 2147483647 with offset 5 is stored as -2147483644 and comes back whole.
SafeInt::SafeInt(std::int32_t value)
    : _offset(s_statics.DrawOffset(OFFSET_MINIMUM, OFFSET_MAXIMUM)),
      _value(detail::Wrap32(std::int64_t{value} + _offset)) {
    _checkSum = detail::MakeCheckSum(s_statics, _value, false, _offset);
}

std::int32_t SafeInt::Narrow(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    }
    return static_cast<std::int32_t>(value);
}

bool SafeInt::IsGenuine() const {
    if (!_checkSum || _checkSum->empty()) {
        return true;
    }
    return detail::CheckSumMatches(s_statics, "SafeInt", *_checkSum, _value, false, _offset);
}

std::int32_t SafeInt::Value() const {
    return IsGenuine() ? detail::Wrap32(std::int64_t{_value} - _offset) : 0;
}

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
