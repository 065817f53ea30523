#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace Engine {

// One request datagram out, one reply datagram back: what a time-server query needs. The exchange
// has one wall-clock deadline, so a lost reply cannot stall the caller: the name lookup counts
// against it (the system resolver bounds its own wait) and the receive wait ends at it. The token
// interrupts the wait.
class UdpExchange final {
public:
    enum class Outcome { Received, TimedOut, Canceled, Failed };

    struct Result {
        Outcome outcome = Outcome::Failed;
        // The datagram, cut to replyCapacity; may be empty (a datagram can carry no bytes).
        std::vector<uint8_t> reply;
        // Why it failed, for Failed.
        std::string errorMessage;
    };

    UdpExchange() = delete;

    // Blocking: worker threads only. Takes the first address the host name resolves to.
    static Result Run(const std::string& host, uint16_t port, std::span<const uint8_t> request,
                      size_t replyCapacity, std::chrono::milliseconds timeout,
                      const CancellationToken& token);
};

}  // namespace Engine
