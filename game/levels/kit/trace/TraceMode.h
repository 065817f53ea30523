#pragma once

#include <cstdint>

namespace Plumwick::Tools {

// What makes a trace maker leave a new trace. Designer data: the values are fixed.
enum class TraceMode : int32_t {
    Position = 0,
    Rotation = 1,
    PositionAndRotation = 2,
};

}  // namespace Plumwick::Tools
