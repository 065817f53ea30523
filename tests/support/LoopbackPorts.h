#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Plumwick::Testing {

// A port on 127.0.0.1 that nothing listens on (bound once by the system, then released), for
// tests of refused connections and lost replies. `type` is SOCK_STREAM or SOCK_DGRAM.
inline int ClosedLoopbackPort(int type = SOCK_STREAM) {
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

inline std::string ClosedLoopbackUrl() {
    return "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/";
}

}  // namespace Plumwick::Testing
