#include "engine/time/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

TimeState s_time;

}  // namespace

float Time::DeltaTime() {
    return s_time.inFixedStep ? s_time.fixedDeltaTime : s_time.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return s_time.unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return s_time.fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw std::invalid_argument("seconds");
    }
    s_time.fixedDeltaTime = seconds;
}

double Time::TimeSinceStart() {
    return s_time.inFixedStep ? s_time.fixedTime : s_time.time;
}
double Time::UnscaledTime() {
    return s_time.unscaledTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(s_time.realtime);
}
double Time::RealtimeSinceStartupAsDouble() {
    return s_time.realtime;
}
float Time::TimeScale() {
    return s_time.timeScale;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        throw std::invalid_argument("scale");
    }
    s_time.timeScale = scale;
}

int64_t Time::FrameCount() {
    return s_time.frameCount;
}
int Time::TargetFrameRate() {
    return s_time.targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    s_time.targetFrameRate = framesPerSecond;
}
bool Time::InFixedStep() {
    return s_time.inFixedStep;
}

namespace detail {

void TimeControl::Reset() {
    s_time = TimeState{};
}

void TimeControl::BeginFrame(double unscaledSeconds) {
    const double unscaled = std::max(0.0, unscaledSeconds);
    s_time.frameCount += 1;
    s_time.realtime += unscaled;
    s_time.unscaledTime += unscaled;
    s_time.unscaledDeltaTime = static_cast<float>(unscaled);
    const double scaled = std::min<double>(unscaled, Time::MAXIMUM_DELTA_TIME) * s_time.timeScale;
    s_time.deltaTime = static_cast<float>(scaled);
    s_time.time += scaled;
    s_time.fixedAccumulator += scaled;
}

int TimeControl::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance so that 0.02 s frames give exactly one step each despite float rounding.
    const double step = s_time.fixedDeltaTime;
    while (s_time.fixedAccumulator + 1e-9 >= step) {
        s_time.fixedAccumulator -= step;
        ++steps;
    }
    return steps;
}

void TimeControl::BeginFixedStep() {
    s_time.inFixedStep = true;
    s_time.fixedTime += s_time.fixedDeltaTime;
}

void TimeControl::EndFixedStep() {
    s_time.inFixedStep = false;
}

}  // namespace detail
}  // namespace Engine
