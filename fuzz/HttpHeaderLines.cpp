#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is a reply's head, handed over line by line (line feed kept) as libcurl does. No
// reason phrase or header read may be longer than the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view head = Plumwick::Fuzzing::AsText(data, size);
    Engine::HttpResponse response;
    size_t start = 0;
    while (start < head.size()) {
        const size_t end = head.find('\n', start);
        const size_t next = end == std::string_view::npos ? head.size() : end + 1;
        Engine::HttpClient::ReadHeaderLine(head.substr(start, next - start), response);
        start = next;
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
