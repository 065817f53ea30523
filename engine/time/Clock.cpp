#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/time/Time.h"

namespace Engine {
namespace {

struct VirtualClock {
    bool active = false;
    // "now" was baseMilliseconds when the engine's real time read baseRealtime.
    int64_t baseMilliseconds = 0;
    double baseRealtime = 0;
};

std::mutex s_mutex;
VirtualClock s_virtual;

int64_t SystemNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Nearest, not floor: sixty frames of 1/60 s add up to a hair under one second.
int64_t ElapsedMilliseconds(double since) {
    return std::llround((Time::RealtimeSinceStartupAsDouble() - since) * 1000.0);
}

void RequireVirtual() {
    if (!s_virtual.active) {
        throw std::logic_error("Clock: the system clock cannot be set");
    }
}

}  // namespace

int64_t Clock::UtcNowMilliseconds() {
    std::lock_guard lock(s_mutex);
    if (!s_virtual.active) {
        return SystemNowMilliseconds();
    }
    return s_virtual.baseMilliseconds + ElapsedMilliseconds(s_virtual.baseRealtime);
}

int64_t Clock::UtcNowSeconds() {
    const int64_t milliseconds = UtcNowMilliseconds();
    // Floor, so a time just before 1970 is not counted as second 0.
    return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}

DateTime Clock::UtcNow() {
    return DateTime::FromUnixMilliseconds(UtcNowMilliseconds());
}

DateTime Clock::LocalNow() {
    return UtcNow().ToLocalTime();
}

void Clock::UseSystemClock() {
    std::lock_guard lock(s_mutex);
    s_virtual = VirtualClock{};
}

void Clock::UseVirtualClock(int64_t startUtcMilliseconds) {
    std::lock_guard lock(s_mutex);
    s_virtual = VirtualClock{true, startUtcMilliseconds, Time::RealtimeSinceStartupAsDouble()};
}

bool Clock::IsVirtual() {
    std::lock_guard lock(s_mutex);
    return s_virtual.active;
}

void Clock::SetVirtualNow(int64_t utcMilliseconds) {
    std::lock_guard lock(s_mutex);
    RequireVirtual();
    s_virtual.baseMilliseconds = utcMilliseconds;
    s_virtual.baseRealtime = Time::RealtimeSinceStartupAsDouble();
}

void Clock::JumpForward(int64_t milliseconds) {
    if (milliseconds < 0) {
        throw std::invalid_argument("milliseconds");
    }
    std::lock_guard lock(s_mutex);
    RequireVirtual();
    s_virtual.baseMilliseconds += milliseconds;
}

void Clock::SetBack(int64_t milliseconds) {
    if (milliseconds < 0) {
        throw std::invalid_argument("milliseconds");
    }
    std::lock_guard lock(s_mutex);
    RequireVirtual();
    s_virtual.baseMilliseconds -= milliseconds;
}

}  // namespace Engine
