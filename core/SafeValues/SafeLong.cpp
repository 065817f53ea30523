/*
 * Builds and reads the 64-bit value through one wrapping addition, with the checksum deciding
 * whether a read gives the value or 0.
 */
#include "core/SafeValues/SafeLong.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {
namespace {

// Adds as unsigned because signed overflow is undefined; the wrap is exact, so adding the negated
// offset gets the value back.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace

SafeLong::SafeLong(std::int64_t value)
    : _offset(s_statics.DrawOffset(OFFSET_MINIMUM, OFFSET_MAXIMUM)), _value(Add(value, _offset)) {
    _checkSum = detail::MakeCheckSum(s_statics, _value, true, _offset);
}

bool SafeLong::IsGenuine() const {
    if (!_checkSum || _checkSum->empty()) {
        return true;
    }
    return detail::CheckSumMatches(s_statics, "SafeLong", *_checkSum, _value, true, _offset);
}

std::int64_t SafeLong::Value() const {
    return IsGenuine() ? Add(_value, -std::int64_t{_offset}) : 0;
}

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
