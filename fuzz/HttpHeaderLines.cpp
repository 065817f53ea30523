#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/ReplyHead.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is the heads of a reply. No reason phrase or header read may be longer than the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::HttpResponse response;
    // An interim answer's head (100 Continue) comes before the final one's.
    for (std::string_view rest = Plumwick::Fuzzing::AsText(data, size); !rest.empty();) {
        rest = Plumwick::Fuzzing::ReadReplyHead(rest, response);
    }
    if (response.reasonPhrase.size() > size) {
        __builtin_trap();
    }
    for (const auto& [name, value] : response.headers) {
        if (name.size() + value.size() > size) {
            __builtin_trap();
        }
    }
    return 0;
}
