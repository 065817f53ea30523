#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SafeValues/PreferenceExtensions.h"
#include "core/SafeValues/SafeValueSupport.h"
#include "core/Timers/KerboTimer.h"
#include "core/Utilities/SerializationHelper.h"
#include "fuzz/support/SaveFuzzing.h"

namespace {

using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeValueStatics;
using namespace Plumwick::Fuzzing;

constexpr const char* KEY = "Fuzzed";

// Whatever the entry holds gives a value (the default when it does not read); a value that reads
// is stored again as an entry that reads back to it.
template <class T>
void ReadPreference(const std::string& stored) {
    Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey(KEY), stored);
    const T value = PreferenceExtensions::GetFromPreferences<T>(KEY, T{});
    PreferenceExtensions::SetToPreferences(value, KEY);
    if (PreferenceExtensions::GetFromPreferences<T>(KEY, T{}) != value) {
        __builtin_trap();
    }
}

using TimerSafeInt = KerboStudio::KerboLibs::AntiCheat::Core::KerboTimer::TimerSafeInt;

void ReadTimer(const std::string& stored) {
    Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey(KEY), stored);
    const TimerSafeInt value = PreferenceExtensions::GetFromPreferences<TimerSafeInt>(KEY, TimerSafeInt());
    PreferenceExtensions::SetToPreferences(value, KEY);
    if (PreferenceExtensions::GetFromPreferences<TimerSafeInt>(KEY, TimerSafeInt()).Value() !=
        value.Value()) {
        __builtin_trap();
    }
}

// A checksum is genuine for at most the pair it was made of; anything else reads as not genuine.
void CheckCheckSum(const std::string& checkSum, bool storedIs64Bit) {
    static SafeValueStatics statics;
    statics.jsonSerializerAdapter = SaveAdapter();
    namespace detail = KerboStudio::KerboLibs::AntiCheat::Core::detail;
    detail::CheckSumMatches(statics, "SafeInt", checkSum, 12345, storedIs64Bit, -678);
    const std::string made = detail::MakeCheckSum(statics, 12345, storedIs64Bit, -678);
    if (!detail::CheckSumMatches(statics, "SafeInt", made, 12345, storedIs64Bit, -678) ||
        detail::CheckSumMatches(statics, "SafeInt", made, 12346, storedIs64Bit, -678)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootSaveEngine();
    return 0;
}

// First byte: bit 0 set, the rest is JSON sealed as the store keeps it (the preference cipher for an
// entry, the save cipher for a checksum); bits 1-3 pick the reader: an int, a bool, a text, the
// played-time counter, or a 32-bit or 64-bit value's checksum.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Steered input = Steer(data, size);
    const bool sealed = (input.choice & 0x01) != 0;
    const std::string plain(input.rest);
    const auto entry = [&] {
        return sealed ? KerboStudio::KerboLibs::Utilities::SerializationHelper::CompressAndEncryptData(plain)
                            .value_or(std::string())
                      : plain;
    };
    switch ((input.choice >> 1) % 6) {
        case 0:
            ReadPreference<int>(entry());
            break;
        case 1:
            ReadPreference<bool>(entry());
            break;
        case 2:
            ReadPreference<std::string>(entry());
            break;
        case 3:
            ReadTimer(entry());
            break;
        default:
            CheckCheckSum(sealed ? Sealed(plain) : plain, (input.choice >> 1) % 6 == 5);
            break;
    }
    return 0;
}
