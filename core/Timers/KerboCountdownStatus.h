/*
 * Gives each stage of a countdown's life an explicit 32-bit number, 0 to 6.
 */
#pragma once

#include <cstdint>

namespace KerboStudio::KerboLibs::Countdown {

enum class KerboCountdownStatus : int32_t {
    NotInitialized = 0,
    Ready = 1,
    Started = 2,
    Paused = 3,
    Resumed = 4,
    End = 5,
    Deleted = 6,
};

}  // namespace KerboStudio::KerboLibs::Countdown
