#pragma once

#include <cstddef>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace Plumwick::Fuzzing {

// Hands a reply's head to the client's header-line reader line by line, line feed kept, as libcurl
// does, up to the first empty line; returns what follows it (the body).
inline std::string_view ReadReplyHead(std::string_view reply, Engine::HttpResponse& response) {
    size_t start = 0;
    while (start < reply.size()) {
        const size_t end = reply.find('\n', start);
        const size_t next = end == std::string_view::npos ? reply.size() : end + 1;
        const std::string_view line = reply.substr(start, next - start);
        start = next;
        if (line == "\n" || line == "\r\n") {
            break;
        }
        Engine::HttpClient::ReadHeaderLine(line, response);
    }
    return reply.substr(start);
}

}  // namespace Plumwick::Fuzzing
