/*
 * Measures what the engine spends per frame on updating components that have no work of their own.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

struct Idle : Engine::Component {
    void Update() override {}
};

// One frame of a scene of 1,000 objects whose components do nothing.
void BM_IdleFrameOfThousandComponents(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after it and outlives its shutdown.
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine;
    for (int i = 0; i < 1000; ++i) {
        Engine::SceneObject::Create("Idle").AddComponent<Idle>();
    }
    // Runs one frame untimed, keeping first-frame work out of the measurement.
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
}
BENCHMARK(BM_IdleFrameOfThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
