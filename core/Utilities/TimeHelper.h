#pragma once

#include <functional>

namespace KerboStudio::KerboLibs::Utilities {

// A frame-time function: seconds of the current frame on one of the engine's clocks.
using FrameTimeFunction = std::function<float()>;

// The three frame clocks as shared function objects, so telling a routine which clock to use
// allocates nothing.
class TimeHelper final {
public:
    static const FrameTimeFunction& DeltaTimeFunc();
    static const FrameTimeFunction& UnscaledDeltaTimeFunc();
    static const FrameTimeFunction& FixedDeltaTimeFunc();
};

}  // namespace KerboStudio::KerboLibs::Utilities

namespace KerboStudio::Core::Utilities {

// The same clocks under the core's namespace; they hand out TimeHelper's function objects.
class TimeFunctions final {
public:
    static const KerboLibs::Utilities::FrameTimeFunction& DeltaTimeFunc();
    static const KerboLibs::Utilities::FrameTimeFunction& UnscaledDeltaTimeFunc();
    static const KerboLibs::Utilities::FrameTimeFunction& FixedDeltaTimeFunc();
};

}  // namespace KerboStudio::Core::Utilities
