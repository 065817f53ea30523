/*
 * Runs the particle system inside a headless engine and checks particle counts, state flags and
 * particle data after a known number of frames. The fixture hands out a system that emits nothing
 * by itself; a test then sets a rate or bursts, or calls Emit, steps time with Seconds, and reads
 * copies of the particles back. A copy that was changed has to go back through SetParticles before
 * the system sees it. The trigger tests build on the same fixture with a box collider and a
 * listener component that counts, and on request removes, the particles reported as entering.
 * Random seed and time scale are global state, so the fixture sets the one and restores the other.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::Particle;
using Engine::ParticleSimulationSpace;
using Engine::ParticleSystem;
using Engine::ParticleTriggerEventType;
using Engine::SceneObject;

// Every timed expectation below assumes this step; 0.5 s, for instance, is exactly 30 frames.
constexpr double FRAME = 1.0 / 60.0;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A fixed seed makes the random start values and positions repeat from run to run. The engine
    // member is already constructed when this body runs.
    ParticleSystemTest() { Engine::Random::InitState(7); }
    // The time scale outlives the test, so a test that pauses the game would otherwise freeze
    // those after it.
    ~ParticleSystemTest() override { Engine::Time::SetTimeScale(1.0f); }

    // A system that plays from the next frame, with long-lived particles that stay put.
    static ParticleSystem& Make(const char* name = "particles") {
        // The component belongs to its scene object, so the returned reference is good until that
        // object is destroyed.
        ParticleSystem& system = SceneObject::Create(name).AddComponent<ParticleSystem>();
        system.Main().startLifetime = 100.0f;
        system.Main().startSpeed = 0.0f;
        system.Emission().rateOverTime = 0.0f;
        return system;
    }
    void Seconds(double seconds) {
        // Rounding to the nearest count keeps a quotient such as 26.9999 from losing a frame: 0.45
        // s gives 27 frames.
        const int frames = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < frames; ++i) {
            engine.Frame(FRAME);
        }
    }
    static std::vector<Particle> Particles(const ParticleSystem& system) {
        std::vector<Particle> particles;
        // The vector is a snapshot. Neither later frames nor edits to it are shared with the
        // system.
        system.GetParticles(particles);
        return particles;
    }

    // Declared before the engine, so it is constructed first and destroyed last, and is there for
    // the engine's whole life.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecond) {
    struct Case {
        float rate;
        double seconds;
        int expected;
    };
    // The third case covers a fractional result: 7 per second for 0.5 s is 3.5, and the half
    // particle does not count yet.
    const Case cases[] = {{10.0f, 1.0, 10}, {30.0f, 2.0, 60}, {7.0f, 0.5, 3}, {0.0f, 1.0, 0}};
    for (const Case& c : cases) {
        ParticleSystem& system = Make();
        system.Emission().rateOverTime = c.rate;
        Seconds(c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.expected) << c.rate << " per s for " << c.seconds << " s";
        // Each case gets a system of its own, because the 100 s lifetime would carry particles
        // over into the next count.
        Engine::Destroy(system.GetSceneObject());
        engine.Frame();
    }
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesButKeepsLiveOnes) {
    ParticleSystem& system = Make();
    system.Emission().rateOverTime = 10.0f;
    Seconds(1.0);
    // Switching the module off is not the same as stopping: IsEmitting stays true. The silent
    // second is not made up for later either, as the last 0.5 s adds just 5 to the 10.
    system.Emission().enabled = false;
    Seconds(1.0);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_TRUE(system.IsEmitting());
    system.Emission().enabled = true;
    Seconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 15);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndRepeatOnlyWhenLooping) {
    for (const bool loop : {true, false}) {
        ParticleSystem& system = Make();
        system.Main().duration = 1.0f;
        system.Main().loop = loop;
        // Each burst is a time within the cycle and a count. The checks fall at 0.25, 0.75, 1.25
        // and 2.25 s, well away from any burst, so a shift of one frame cannot change them.
        // Looping gives 5, 5 + 3 = 8, 8 + 5 = 13, then 3 at 1.5 s and 5 at 2.0 s for 21. A single
        // run stays at 8.
        system.Emission().bursts = {{0.0f, 5}, {0.5f, 3}};
        Seconds(0.25);
        EXPECT_EQ(system.ParticleCount(), 5) << loop;
        Seconds(0.5);
        EXPECT_EQ(system.ParticleCount(), 8) << loop;
        Seconds(0.5);
        EXPECT_EQ(system.ParticleCount(), loop ? 13 : 8) << loop;
        Seconds(1.0);
        EXPECT_EQ(system.ParticleCount(), loop ? 21 : 8) << loop;
        // By now 2.25 s have passed, beyond the 1 s duration, so a system that does not loop has
        // finished emitting.
        EXPECT_EQ(system.IsEmitting(), loop);
        // Particles still live, so a finished one-shot system is not stopped yet.
        EXPECT_TRUE(system.IsAlive());
        Engine::Destroy(system.GetSceneObject());
        engine.Frame();
    }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheLiveCount) {
    ParticleSystem& system = Make();
    system.Main().maxParticles = 7;
    // The rate alone would give 1000 particles, so the cap is reached early and must hold for the
    // rest of the second.
    system.Emission().rateOverTime = 1000.0f;
    Seconds(1.0);
    EXPECT_EQ(system.ParticleCount(), 7);
    // A direct Emit obeys the same cap as the rate: with 7 alive, the 5 requested are dropped.
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemThenStops) {
    ParticleSystem& system = Make();
    system.Main().loop = false;
    // The duration is shorter than the lifetime, so there is a stretch in which emission is over
    // but particles still live.
    system.Main().duration = 0.2f;
    system.Main().startLifetime = 0.5f;
    system.Emission().bursts = {{0.0f, 4}};
    Seconds(0.4);
    EXPECT_EQ(system.ParticleCount(), 4);
    const std::vector<Particle> particles = Particles(system);
    // A burst particle does not age in the frame that creates it. After 24 frames it is 23 frames
    // old, which leaves 0.5 - 23/60 = 0.1167 s, or 0.1 s plus one frame.
    EXPECT_NEAR(particles[0].remainingLifetime, 0.1f + FRAME, 1e-3);
    EXPECT_NEAR(particles[0].NormalizedAge(), (0.4f - FRAME) / 0.5f, 1e-3);
    // At 0.4 s the 0.2 s duration is long over; the live particles are what keeps the system
    // playing.
    EXPECT_TRUE(system.IsPlaying());
    Seconds(0.2);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsStopped());
    // Running the system to its end must leave the configured lifetime as it was.
    EXPECT_FLOAT_EQ(system.Main().startLifetime.ConstantMax(), 0.5f);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeTintsTheStartColour) {
    ParticleSystem& system = Make();
    system.Main().startLifetime = 1.0f;
    system.Main().startColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    system.ColorOverLifetime().enabled = true;
    // The gradient stays white and fades from opaque to clear, so it changes alpha and leaves the
    // hue to the start colour.
    system.ColorOverLifetime().color.keys = {{0.0f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 1, 1, 0}}};
    system.Emit(1);
    Seconds(0.5);
    const std::vector<Particle> particles = Particles(system);
    ASSERT_EQ(particles.size(), 1u);
    // The stored start colour stays untouched. The tint is worked out from the particle's age: at
    // half its life, red times (1, 1, 1, 0.5) gives red with alpha 0.5.
    EXPECT_EQ(particles[0].startColor, (Color{1, 0, 0, 1}));
    const Color now = system.GetCurrentColor(particles[0]);
    EXPECT_FLOAT_EQ(now.r, 1.0f);
    EXPECT_FLOAT_EQ(now.g, 0.0f);
    EXPECT_NEAR(now.a, 0.5f, 1e-3f);
    // The vertices must carry the tinted colour too, not the start colour.
    DrawItem item;
    system.BuildDrawItem(item);
    ASSERT_FALSE(item.vertices.empty());
    EXPECT_NEAR(item.vertices[0].color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, PerParticleColoursAreWrittenBackAndDrawn) {
    ParticleSystem& system = Make();
    system.Emit(3);
    std::vector<Particle> particles = Particles(system);
    particles[1].startColor = Color{0, 0, 1, 1};
    system.SetParticles(particles);
    EXPECT_EQ(Particles(system)[1].startColor, (Color{0, 0, 1, 1}));
    DrawItem item;
    system.BuildDrawItem(item);
    // Each particle contributes the same number of vertices, in particle order, so this is also
    // the index of the second particle's first vertex.
    const size_t perParticle = item.vertices.size() / 3;
    ASSERT_EQ(item.TriangleCount(),
              3 * Engine::Sprite::Shape(Engine::SpriteShape::Circle)->Mesh().TriangleCount());
    EXPECT_EQ(item.vertices[perParticle].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(item.vertices[0].color, (Color{1, 1, 1, 1}));
    // Writing back fewer particles, or one without lifetime, removes them.
    particles[0].remainingLifetime = 0.0f;
    // The count of 2 leaves out the third particle and the first has no lifetime left, so the blue
    // one alone remains.
    system.SetParticles(particles, 2);
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, RandomStartValuesStayInsideTheirRanges) {
    ParticleSystem& system = Make();
    system.Main().startLifetime = Engine::ParticleMinMax(1.0f, 2.0f);
    system.Main().startSize = Engine::ParticleMinMax(0.5f, 0.6f);
    // The two colours are the ends of a range, as with the pairs of numbers above.
    system.Main().startColor = Engine::ParticleMinMaxColor(Color{0, 0, 0, 1}, Color{1, 1, 1, 1});
    system.Emit(50);
    bool differ = false;
    for (const Particle& particle : Particles(system)) {
        EXPECT_GE(particle.startLifetime, 1.0f);
        EXPECT_LE(particle.startLifetime, 2.0f);
        EXPECT_GE(particle.startSize, 0.5f);
        EXPECT_LE(particle.startSize, 0.6f);
        // One particle whose red differs from the first is enough to show that values are drawn
        // per particle and not once per Emit.
        differ = differ || particle.startColor.r != Particles(system)[0].startColor.r;
    }
    EXPECT_TRUE(differ);
    // For a range, ConstantMax gives the upper end; for a single value, as in the lifetime test,
    // it gives that value.
    EXPECT_FLOAT_EQ(system.Main().startLifetime.ConstantMax(), 2.0f);
}

TEST_F(ParticleSystemTest, ShapeScaleStretchesTheEmissionArea) {
    ParticleSystem& system = Make();
    system.Shape().radius = 1.0f;
    // Radius 1 times this scale gives an area reaching 3 units to each side but still 1 unit up
    // and down.
    system.Shape().scale = {3.0f, 1.0f, 1.0f};
    system.Emit(200);
    float widest = 0.0f;
    for (const Particle& particle : Particles(system)) {
        EXPECT_LE(std::abs(particle.position.x), 3.0f + 1e-4f);
        EXPECT_LE(std::abs(particle.position.y), 1.0f + 1e-4f);
        widest = std::max(widest, std::abs(particle.position.x));
    }
    // An unscaled circle could not get past 1, so a particle beyond 1.5 proves the stretch. With
    // 200 particles one is expected out there.
    EXPECT_GT(widest, 1.5f);
}

TEST_F(ParticleSystemTest, SpeedMovesOutwardsAndGravityModifierPullsDown) {
    ParticleSystem& system = Make();
    system.Main().startSpeed = 2.0f;
    system.Main().gravityModifier = 0.5f;
    system.Emit(1);
    const Particle born = Particles(system)[0];
    // The direction depends on the shape, so the check is on the length of the velocity, which
    // must equal the start speed.
    EXPECT_NEAR(glm::length(born.velocity), 2.0f, 1e-4f);
    Seconds(1.0);
    const Particle later = Particles(system)[0];
    // Over one second the change in vertical speed equals the acceleration, here half of the
    // physics gravity. The sideways speed must not change.
    const float gravity = Engine::Physics2D::Gravity().y * 0.5f;
    EXPECT_NEAR(later.velocity.y, born.velocity.y + gravity, 1e-2f);
    EXPECT_NEAR(later.velocity.x, born.velocity.x, 1e-4f);
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    for (const ParticleSimulationSpace space :
         {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        ParticleSystem& system = Make();
        system.Main().simulationSpace = space;
        // Without a shape the particle is born exactly at the object, and with zero speed it stays
        // there, so the centre of the bounds can be compared directly.
        system.Shape().enabled = false;
        system.Emit(1);
        system.GetTransform().SetPosition({4, 0, 0});
        DrawItem item;
        system.BuildDrawItem(item);
        const Engine::Bounds bounds = system.GetBounds();
        // The object moves after the emission. A local particle goes along to x = 4, while a world
        // particle stays at x = 0 where it was born.
        EXPECT_NEAR(bounds.center.x, space == ParticleSimulationSpace::Local ? 4.0f : 0.0f, 1e-4f);
        Engine::Destroy(system.GetSceneObject());
        engine.Frame();
    }
}

TEST_F(ParticleSystemTest, MoveThenPlayEmitsAtTheNewPlace) {
    ParticleSystem& system = Make();
    // This has to be set before the first frame, since that is when a system made here would begin
    // to play.
    system.Main().playOnAwake = false;
    system.Main().simulationSpace = ParticleSimulationSpace::World;
    system.Shape().enabled = false;
    system.Emission().bursts = {{0.0f, 2}};
    engine.Frame();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    system.GetTransform().SetPosition({-3, 2, 0});
    system.Play();
    // The burst at time 0 fires in the first frame after Play and must use the position set just
    // before, not the one from the earlier frame.
    engine.Frame();
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(Particles(system)[1].position, glm::vec3(-3, 2, 0));
}

TEST_F(ParticleSystemTest, StopBeforeTheFirstFrameWinsOverPlayOnAwake) {
    ParticleSystem& stopped = Make("stopped");
    stopped.Emission().rateOverTime = 10.0f;
    // No frame has run yet, so this must cancel the pending start. The second system has the same
    // rate and shows that 5 particles would have come otherwise.
    stopped.Stop();
    ParticleSystem& awake = Make("awake");
    awake.Emission().rateOverTime = 10.0f;
    Seconds(0.5);
    EXPECT_EQ(stopped.ParticleCount(), 0);
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_EQ(awake.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, AClonePlaysItsOwnParticlesFromTheStart) {
    ParticleSystem& original = Make();
    original.Emission().rateOverTime = 10.0f;
    original.Main().startColor = Color{0, 1, 0, 1};
    Seconds(1.0);
    // The clone takes over the settings, such as lifetime, rate and colour, but none of the 10
    // live particles. From here both run side by side: 5 for the clone, 10 + 5 for the original.
    ParticleSystem& clone = *Engine::Instantiate(original.GetSceneObject()).GetComponent<ParticleSystem>();
    EXPECT_EQ(clone.ParticleCount(), 0);
    EXPECT_FLOAT_EQ(clone.Main().startLifetime.Constant(), 100.0f);
    Seconds(0.5);
    EXPECT_EQ(clone.ParticleCount(), 5);
    EXPECT_EQ(Particles(clone)[0].startColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(original.ParticleCount(), 15);
}

TEST_F(ParticleSystemTest, LiveParticlesReachTheDrawList) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>();
    ParticleSystem& system = Make();
    system.Emit(2);
    // The list is built straight after Emit, with no frame in between, so emitted particles must
    // be drawable at once.
    const Engine::DrawList list = Engine::DrawList::Build();
    size_t triangles = 0;
    for (const DrawItem& item : list.Items()) {
        if (item.renderer == &system) {
            // Summing over the items makes no assumption about how many of them the system is
            // split into.
            triangles += item.TriangleCount();
        }
    }
    EXPECT_EQ(triangles, 2 * Engine::Sprite::Shape(Engine::SpriteShape::Circle)->Mesh().TriangleCount());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenUnlessToldNot) {
    ParticleSystem& parent = Make("parent");
    ParticleSystem& child = Make("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    for (ParticleSystem* system : {&parent, &child}) {
        // With this off, the child can start only through the parent's calls.
        system->Main().playOnAwake = false;
        system->Emission().rateOverTime = 10.0f;
    }
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The parent is playing already, yet the call must still reach the child that Play(false)
    // skipped.
    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    Seconds(1.0);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_EQ(child.ParticleCount(), 10);
    // A plain Stop ends emission and leaves live particles, so the child still has its 10 a second
    // later.
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    Seconds(1.0);
    EXPECT_EQ(child.ParticleCount(), 10);
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 10);
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    // Playing again starts the cycle over.
    parent.Play();
    // No frame runs after Play, so the time is exactly 0 and not one step further.
    EXPECT_FLOAT_EQ(child.Time(), 0.0f);
    parent.Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
}

TEST_F(ParticleSystemTest, UnscaledTimeKeepsEmittingWhileTheGameIsPaused) {
    ParticleSystem& scaled = Make("scaled");
    ParticleSystem& unscaled = Make("unscaled");
    unscaled.Main().useUnscaledTime = true;
    for (ParticleSystem* system : {&scaled, &unscaled}) {
        system->Emission().rateOverTime = 10.0f;
    }
    // At scale 0 the scaled system sees no time pass, while the other one goes by the real frame
    // length and emits its 10.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 10);
}

// Counts entering particles and kills every second one, as a level's pickup zone would.
class TriggerProbe final : public Engine::Component, public Engine::IParticleTriggerListener {
public:
    void OnParticleTrigger(ParticleSystem& system) override {
        ++calls;
        std::vector<Particle> entered;
        entered.reserve(8);
        // Fills the vector with copies of the particles that entered and returns how many there
        // are.
        const int count = system.GetTriggerParticles(ParticleTriggerEventType::Enter, entered);
        EXPECT_EQ(count, static_cast<int>(entered.size()));
        enteredTotal += count;
        if (kill) {
            for (Particle& particle : entered) {
                // Zeroing the lifetime marks a copy for removal; the particle itself goes when
                // SetTriggerParticles writes the copies back.
                particle.remainingLifetime = 0.0f;
            }
            system.SetTriggerParticles(ParticleTriggerEventType::Enter, entered);
        }
    }
    int calls = 0;
    int enteredTotal = 0;
    bool kill = true;
};

class ParticleTriggerTest : public ParticleSystemTest {
protected:
    // Particles at x = 0, 1, 2, 3 flying right at 1 unit/s (or standing still) towards a trigger
    // box covering x from 3.5 to 4.5.
    ParticleSystem& MakeRace(bool kill) {
        SceneObject& zone = SceneObject::Create("zone");
        zone.GetTransform().SetPosition({4, 0, 0});
        Engine::BoxCollider2D& box = zone.AddComponent<Engine::BoxCollider2D>();
        box.SetSize({1, 1});
        box.SetIsTrigger(true);
        ParticleSystem& system = Make();
        // In world space the positions set below share the coordinates of the box, wherever the
        // object is.
        system.Main().simulationSpace = ParticleSimulationSpace::World;
        system.Trigger().enabled = true;
        system.Trigger().colliders.push_back(Engine::Ref<Engine::Collider2D>(&box));
        // The listener sits on the same object as the system. The pointer does not own it.
        probe = &system.GetSceneObject().AddComponent<TriggerProbe>();
        probe->kill = kill;
        // Emit creates the particles, then their places and speeds are overwritten, which makes
        // the race independent of the random shape.
        system.Emit(5);
        std::vector<Particle> particles = Particles(system);
        for (size_t i = 0; i < particles.size(); ++i) {
            particles[i].position = glm::vec3(static_cast<float>(i), 0, 0);
            particles[i].velocity = glm::vec3(i < 4 ? 1.0f : 0.0f, 0, 0);
        }
        particles[4].position = glm::vec3(0, 3, 0);  // never reaches the box
        system.SetParticles(particles);
        return system;
    }

    TriggerProbe* probe = nullptr;
};

TEST_F(ParticleTriggerTest, ParticlesEnteringATriggerAreReportedAndRemovedWhenTheirLifetimeIsZeroed) {
    ParticleSystem& system = MakeRace(true);
    Seconds(0.45);
    // After 0.45 s the leader is at 3.45, just short of the box, and the listener must not be
    // called for nothing.
    EXPECT_EQ(probe->calls, 0);
    Seconds(0.2);  // the particle starting at 3 is at 3.65
    EXPECT_EQ(probe->enteredTotal, 1);
    EXPECT_EQ(system.ParticleCount(), 4);
    Seconds(2.0);
    // After 2.65 s those from 2 and 1 have entered as well, at 1.5 s and 2.5 s. The one from 0 is
    // at 2.65 and remains along with the one standing still.
    EXPECT_EQ(probe->enteredTotal, 3);
    EXPECT_EQ(system.ParticleCount(), 2);
    for (const Particle& particle : Particles(system)) {
        EXPECT_LT(particle.position.x, 3.5f);
    }
}

TEST_F(ParticleTriggerTest, AParticleStayingInsideEntersOnceAndLeavingLetsItEnterAgain) {
    ParticleSystem& system = MakeRace(false);
    Seconds(1.0);  // the particle starting at 3 is inside from 0.5 s to 1.5 s
    EXPECT_EQ(probe->enteredTotal, 1);
    Seconds(0.4);
    // At 1.4 s the leader is at 4.4, still inside, and the next one at 3.4 is not in yet, so the
    // total must not move.
    EXPECT_EQ(probe->enteredTotal, 1);
    EXPECT_EQ(system.ParticleCount(), 5);
    // Send it back in once it has left.
    Seconds(0.5);
    std::vector<Particle> particles = Particles(system);
    // Nothing was removed, so index 3 is still the leader. At 1.9 s it is at 4.9, outside the box,
    // and is put back into the middle.
    particles[3].position = glm::vec3(4, 0, 0);
    particles[3].velocity = glm::vec3(0.0f);
    system.SetParticles(particles);
    engine.Frame(FRAME);
    EXPECT_EQ(probe->enteredTotal, 3);  // the one starting at 2 entered meanwhile
}

TEST_F(ParticleTriggerTest, WithTheModuleOffNothingIsReported) {
    ParticleSystem& system = MakeRace(true);
    system.Trigger().enabled = false;
    // In this time three particles cross into the box, and the probe would remove them if it were
    // called.
    Seconds(3.0);
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(system.ParticleCount(), 5);
    std::vector<Particle> none;
    EXPECT_EQ(system.GetTriggerParticles(ParticleTriggerEventType::Enter, none), 0);
}

}  // namespace
