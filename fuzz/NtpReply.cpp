#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/Network/NtpTimeProvider.h"
#include "fuzz/support/FuzzSupport.h"

using KerboStudio::KerboLibs::Utilities::NtpTimeProvider;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// Any reply either names a time or says why it cannot be used; never both, never neither.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const auto time = NtpTimeProvider::ReadTransmitTime(std::span<const uint8_t>(data, size), problem);
    if (time.has_value() == !problem.empty()) {
        __builtin_trap();
    }
    return 0;
}
