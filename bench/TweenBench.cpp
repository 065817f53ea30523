/*
 * Times one headless engine frame under three loads: 1,000 endless transform moves, 1,000 objects
 * with no tween, and float tweens mixed with sequences. The three share the count and the shape of
 * a silenced log, a fresh engine, one untimed frame and then the timed ones, so the idle result
 * can be subtracted from the first.
 */
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int TWEEN_COUNT = 1000;

// A frame with 1,000 running transform tweens (endless yoyo moves), the frame loop included.
void BM_FrameWithThousandTransformTweens(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine;
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        Engine::Transform& transform = Engine::SceneObject::Create("Tweened").GetTransform();
        Engine::TransformTweens::Move(transform, glm::vec3(static_cast<float>(i), 1.0f, 0.0f), 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    // This frame runs outside the timing loop, so one-off work on newly made objects and tweens
    // stays out of the result.
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
    // Read after the loop, so a tween that had stopped during the run would show as a count under
    // 1,000.
    state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
}
BENCHMARK(BM_FrameWithThousandTransformTweens)->Unit(benchmark::kMicrosecond);

// The same frame with nothing tweened, for the loop's own share.
void BM_FrameWithThousandIdleObjects(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine;
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        Engine::SceneObject::Create("Idle");
    }
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
}
BENCHMARK(BM_FrameWithThousandIdleObjects)->Unit(benchmark::kMicrosecond);

// 1,000 value tweens of plain floats through getters and setters, with sequences mixed in.
void BM_FrameWithThousandValueTweensAndSequences(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine;
    // Static storage outlives the engine declared above, so the pointers held by the getters and
    // setters stay valid through its teardown.
    static float values[TWEEN_COUNT];
    // Two floats go to each pass, up to values[998] and values[999], so TWEEN_COUNT must stay
    // even.
    for (int i = 0; i < TWEEN_COUNT; i += 2) {
        float* a = &values[i];
        float* b = &values[i + 1];
        Engine::Tweens::To<float>([a] { return *a; }, [a](const float& v) { *a = v; }, 1.0f, 0.5f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
        Engine::Tweens::CreateSequence()
            .Append(
                Engine::Tweens::To<float>([b] { return *b; }, [b](const float& v) { *b = v; }, 1.0f, 0.5f))
            .AppendInterval(0.25f)
            .SetLoops(-1, Engine::LoopType::Restart);
    }
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
}
BENCHMARK(BM_FrameWithThousandValueTweensAndSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
