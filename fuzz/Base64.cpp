#include <cstddef>
#include <cstdint>

#include "core/SaveSystem/Utilities/Base64.h"
#include "fuzz/support/FuzzSupport.h"

using KerboStudio::Core::Utilities::Base64;
using KerboStudio::Core::Utilities::Base64FormatException;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// Any text either decodes to bytes that survive an encode and decode, or is refused with the
// format error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto bytes = Base64::Decode(Plumwick::Fuzzing::AsText(data, size));
        if (Base64::Decode(Base64::Encode(bytes)) != bytes) {
            __builtin_trap();
        }
    } catch (const Base64FormatException&) {
    }
    return 0;
}
