/*
 * Builds the masked flag and its checksum, and checks that sum before unmasking.
 */
#include "core/SafeValues/SafeBool.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// With an offset of 500, true is stored as 501 and false as 500.
SafeBool::SafeBool(bool value)
    : _offset(s_statics.DrawOffset(OFFSET_MINIMUM, OFFSET_MAXIMUM)),
      _value(detail::Wrap32(std::int64_t{value ? 1 : 0} + _offset)) {
    _checkSum = detail::MakeCheckSum(s_statics, _value, false, _offset);
}

bool SafeBool::IsGenuine() const {
    if (!_checkSum || _checkSum->empty()) {
        return true;
    }
    return detail::CheckSumMatches(s_statics, "SafeBool", *_checkSum, _value, false, _offset);
}

bool SafeBool::Value() const {
    // Subtracting in 64 bits cannot overflow, whatever offset was loaded.
    return IsGenuine() && std::int64_t{_value} - _offset > 0;
}

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
