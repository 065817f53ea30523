#pragma once

#include <chrono>

#include "engine/async/JobPool.h"

namespace Plumwick::Testing {

// Blocks while the job pool's workers are busy, until one of their jobs finishes (or the deadline
// passes), so the next frame sees its result. A count of frames then means the same on a loaded
// machine as on an idle one: virtual time does not run on while a worker is still reading a file.
inline void AwaitRunningJob(std::chrono::steady_clock::time_point deadline) {
    while (!Engine::JobPool::WaitForActivity(std::chrono::milliseconds(50)) &&
           std::chrono::steady_clock::now() < deadline) {
    }
}

}  // namespace Plumwick::Testing
