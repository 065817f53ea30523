#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int BODY_COUNT = 200;
constexpr int WARM_UP_STEPS = 150;
// The pile keeps moving, so every benchmark times the same stretch of its fall.
constexpr int TIMED_STEPS = 2000;
constexpr float STEP = 0.02f;

// A bin of 20 x 10 balls and boxes dropped onto a floor between two walls; nothing may sleep, so
// every step solves the whole pile.
glm::vec2 StartOf(int i) {
    return {-4.75f + 0.5f * static_cast<float>(i % 20), 1.0f + 0.6f * static_cast<float>(i / 20)};
}

struct Wall {
    glm::vec2 centre;
    glm::vec2 size;
};
constexpr Wall WALLS[] = {
    {{0.0f, -0.5f}, {12.0f, 1.0f}}, {{-5.5f, 5.0f}, {1.0f, 12.0f}}, {{5.5f, 5.0f}, {1.0f, 12.0f}}};

Plumwick::Testing::HeadlessEngine::Options OneStepFrames() {
    Plumwick::Testing::HeadlessEngine::Options options;
    options.frameSeconds = STEP;
    return options;
}

// The pile as scene objects with bodies and colliders.
void BuildEnginePile(Plumwick::Testing::HeadlessEngine& engine) {
    for (const Wall& wall : WALLS) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Wall");
        object.GetTransform().SetPosition(glm::vec3(wall.centre, 0.0f));
        object.AddComponent<Engine::BoxCollider2D>().SetSize(wall.size);
    }
    for (int i = 0; i < BODY_COUNT; ++i) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Body");
        object.GetTransform().SetPosition(glm::vec3(StartOf(i), 0.0f));
        auto& body = object.AddComponent<Engine::Rigidbody2D>();
        body.SetSleepMode(Engine::RigidbodySleepMode2D::NeverSleep);
        if (i % 2 == 0) {
            object.AddComponent<Engine::CircleCollider2D>().SetRadius(0.2f);
        } else {
            object.AddComponent<Engine::BoxCollider2D>().SetSize({0.4f, 0.4f});
        }
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i) {
        engine.Frame();
    }
}

// The same pile in a bare Box2D world.
void BuildDirectPile(b2World& world) {
    for (const Wall& wall : WALLS) {
        b2BodyDef def;
        def.position.Set(wall.centre.x, wall.centre.y);
        b2PolygonShape shape;
        shape.SetAsBox(wall.size.x * 0.5f, wall.size.y * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.4f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < BODY_COUNT; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(StartOf(i).x, StartOf(i).y);
        def.allowSleep = false;
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.2f;
        b2PolygonShape box;
        box.SetAsBox(0.2f, 0.2f);
        b2FixtureDef fixture;
        fixture.shape = i % 2 == 0 ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        b2MassData mass;
        body->GetMassData(&mass);
        mass.I /= mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i) {
        world.Step(STEP, 8, 3);
    }
}

// One frame of the engine (exactly one fixed step) with the pile as components: the transforms
// pushed into the bodies, the step, the poses written back and the contact callbacks delivered.
void BM_PhysicsFrameThroughEngine(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine(OneStepFrames());
    BuildEnginePile(engine);
    for (auto _ : state) {
        engine.Frame();
    }
}
BENCHMARK(BM_PhysicsFrameThroughEngine)->Unit(benchmark::kMicrosecond)->Iterations(TIMED_STEPS);

// The same pile stepped directly: the floor of the comparison.
void BM_PhysicsStepDirectBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    BuildDirectPile(world);
    for (auto _ : state) {
        world.Step(STEP, 8, 3);
    }
}
BENCHMARK(BM_PhysicsStepDirectBox2D)->Unit(benchmark::kMicrosecond)->Iterations(TIMED_STEPS);

// Both side by side, frame and step taken in turns so that a busy machine slows both alike; the
// counter "ratio" is the engine frame's time over the bare step's (the aim is at most 1.2).
void BM_PhysicsFrameOverBareStep(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::HeadlessEngine engine(OneStepFrames());
    BuildEnginePile(engine);
    b2World world(b2Vec2(0.0f, -9.81f));
    BuildDirectPile(world);
    using Clock = std::chrono::steady_clock;
    Clock::duration throughEngine{};
    Clock::duration direct{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.Frame();
        const auto t1 = Clock::now();
        world.Step(STEP, 8, 3);
        const auto t2 = Clock::now();
        throughEngine += t1 - t0;
        direct += t2 - t1;
    }
    const double engineSeconds = std::chrono::duration<double>(throughEngine).count();
    const double directSeconds = std::chrono::duration<double>(direct).count();
    state.counters["ratio"] = engineSeconds / directSeconds;
    state.counters["engine_us"] = benchmark::Counter(engineSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["box2d_us"] = benchmark::Counter(directSeconds * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrameOverBareStep)->Unit(benchmark::kMicrosecond)->Iterations(TIMED_STEPS);

}  // namespace
