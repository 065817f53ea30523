/*
 * Hands out one shared function object per clock. Each is built on the first call of its accessor
 * and returned by reference, and the TimeFunctions accessors forward to the same objects.
 */
#include "core/Utilities/TimeHelper.h"

#include "engine/time/Time.h"

namespace KerboStudio::KerboLibs::Utilities {

const FrameTimeFunction& TimeHelper::DeltaTimeFunc() {
    // The lambda reads the clock each time it is called, so a kept reference goes on giving the
    // current value. The language runs this initialisation once, even when several threads arrive
    // together.
    static const FrameTimeFunction f = [] { return Engine::Time::DeltaTime(); };
    return f;
}

const FrameTimeFunction& TimeHelper::UnscaledDeltaTimeFunc() {
    static const FrameTimeFunction f = [] { return Engine::Time::UnscaledDeltaTime(); };
    return f;
}

const FrameTimeFunction& TimeHelper::FixedDeltaTimeFunc() {
    static const FrameTimeFunction f = [] { return Engine::Time::FixedDeltaTime(); };
    return f;
}

}  // namespace KerboStudio::KerboLibs::Utilities

namespace KerboStudio::Core::Utilities {

using KerboLibs::Utilities::FrameTimeFunction;
using KerboLibs::Utilities::TimeHelper;

const FrameTimeFunction& TimeFunctions::DeltaTimeFunc() {
    return TimeHelper::DeltaTimeFunc();
}
const FrameTimeFunction& TimeFunctions::UnscaledDeltaTimeFunc() {
    return TimeHelper::UnscaledDeltaTimeFunc();
}
const FrameTimeFunction& TimeFunctions::FixedDeltaTimeFunc() {
    return TimeHelper::FixedDeltaTimeFunc();
}

}  // namespace KerboStudio::Core::Utilities
