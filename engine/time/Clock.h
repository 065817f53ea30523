#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace Engine {

// Wall-clock time. The desktop reads the system clock; headless runs and tests read a virtual
// clock: a start time plus the engine's real time since start-up, so stepping frames moves it and
// every rule that depends on "now" can be tested without waiting. Thread-safe.
class Clock final {
public:
    static int64_t UtcNowSeconds();
    static int64_t UtcNowMilliseconds();
    static DateTime UtcNow();
    // In the process time zone.
    static DateTime LocalNow();

    static void UseSystemClock();
    // From now on "now" is startUtcMilliseconds plus the real time that passes in the engine.
    static void UseVirtualClock(int64_t startUtcMilliseconds);
    static bool IsVirtual();

    // Virtual clock only (std::logic_error otherwise). Makes "now" read the given time, later or
    // earlier than before, as a player changing the device clock would.
    static void SetVirtualNow(int64_t utcMilliseconds);
    // milliseconds >= 0 (std::invalid_argument otherwise).
    static void JumpForward(int64_t milliseconds);
    static void SetBack(int64_t milliseconds);
};

}  // namespace Engine
