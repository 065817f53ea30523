#include "engine/net/UdpExchange.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Closes the descriptor whatever way the exchange ends.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

UdpExchange::Result Failed(std::string message) {
    return {UdpExchange::Outcome::Failed, {}, std::move(message)};
}

UdpExchange::Result Finished(UdpExchange::Outcome outcome) {
    return {outcome, {}, {}};
}

int RemainingMilliseconds(SteadyClock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return static_cast<int>(std::max<int64_t>(0, left.count()));
}

}  // namespace

UdpExchange::Result UdpExchange::Run(const std::string& host, uint16_t port, std::span<const uint8_t> request,
                                     size_t replyCapacity, std::chrono::milliseconds timeout,
                                     const CancellationToken& token) {
    const auto deadline = SteadyClock::now() + timeout;
    if (token.IsCancellationRequested()) {
        return Finished(Outcome::Canceled);
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); status != 0) {
        return Failed(std::string("The host name could not be resolved: ") + ::gai_strerror(status));
    }
    if (found == nullptr) {
        return Failed("The host name has no address.");
    }
    const FileDescriptor socketFd(::socket(found->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    const int connected =
        socketFd.Get() < 0 ? -1 : ::connect(socketFd.Get(), found->ai_addr, found->ai_addrlen);
    const int connectError = errno;
    ::freeaddrinfo(found);
    if (socketFd.Get() < 0 || connected != 0) {
        return Failed(std::strerror(connectError));
    }

    // The token's callback wakes the wait below through this counter.
    const FileDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (wake.Get() < 0) {
        return Failed(std::strerror(errno));
    }
    CancellationRegistration registration = token.Register([fd = wake.Get()] {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
    });

    if (::send(socketFd.Get(), request.data(), request.size(), MSG_NOSIGNAL) < 0) {
        return Failed(std::strerror(errno));
    }

    std::vector<uint8_t> reply(replyCapacity);
    for (;;) {
        if (token.IsCancellationRequested()) {
            return Finished(Outcome::Canceled);
        }
        const int waitMilliseconds = RemainingMilliseconds(deadline);
        if (waitMilliseconds == 0) {
            return Finished(Outcome::TimedOut);
        }
        pollfd fds[2] = {{socketFd.Get(), POLLIN, 0}, {wake.Get(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, waitMilliseconds);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failed(std::strerror(errno));
        }
        if (fds[1].revents != 0) {
            return Finished(Outcome::Canceled);
        }
        if (fds[0].revents == 0) {
            continue;
        }
        const ssize_t received = ::recv(socketFd.Get(), reply.data(), reply.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            return Failed(std::strerror(errno));
        }
        reply.resize(std::min(static_cast<size_t>(received), replyCapacity));
        return {Outcome::Received, std::move(reply), {}};
    }
}

}  // namespace Engine
