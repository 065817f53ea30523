#include <cstddef>
#include <cstdint>
#include <limits>

#include "backend/auth/TokenManager.h"
#include "fuzz/support/FuzzSupport.h"

using Kerbo::AuthClient::TokenData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// Any text is a token that expires at some moment or has always expired: once expired it stays
// expired, whatever the clock says later.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto token = Plumwick::Fuzzing::AsText(data, size);
    const int64_t moments[] = {std::numeric_limits<int64_t>::min(), -1, 0, 1'797'583'000,
                               std::numeric_limits<int64_t>::max()};
    bool expired = false;
    for (const int64_t now : moments) {
        const bool expiredNow = TokenData::IsExpired(now, token);
        if (expired && !expiredNow) {
            __builtin_trap();
        }
        expired = expiredNow;
    }
    return 0;
}
