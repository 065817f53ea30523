/*
 * Runs a particle emitter drawn on a canvas through a headless engine and checks its playback, its
 * mesh and its place in the draw list. MakeBurst builds a rect that carries a particle system with
 * the emitter on top; the tests then step frames, which move the particles, and read the result
 * either from the mesh or from the system's own particle list. Nothing moves between frames, so a
 * test has to step the engine before it looks for particles.
 */
#include "engine/ui/UiParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::ParticleSystem;
using Engine::RectTransform;
using Engine::UiMesh;
using Engine::UiParticleEmitter;

class UiParticleEmitterTest : public ::testing::Test {
protected:
    // A burst of `count` coins of 20 canvas units, flying 100 units a second for 1 s.
    UiParticleEmitter& MakeBurst(int count, bool playOnAwake = false) {
        RectTransform& rect = RectTransform::Create("Coins");
        rect.GetTransform().SetPosition({500, 800, 0});
        ParticleSystem& system = rect.GetSceneObject().AddComponent<ParticleSystem>();
        system.Main().playOnAwake = playOnAwake;
        system.Main().loop = false;
        system.Main().duration = 1;
        system.Main().startLifetime = 1;
        system.Main().startSpeed = 100;
        system.Main().startSize = 20;
        system.Main().startColor = Engine::Color{1, 0.8f, 0, 1};
        system.Emission().rateOverTime = 0;
        // With the steady rate at 0, the burst at time 0 is the only source of particles, so tests
        // can compare ParticleCount() with `count` exactly.
        system.Emission().bursts = {{0, count}};
        system.Shape().shapeType = Engine::ParticleShapeType::Point;
        return rect.GetSceneObject().AddComponent<UiParticleEmitter>();
    }
    // Asks the emitter for its geometry directly, so a test can read vertices without a canvas or
    // a draw list.
    static UiMesh Mesh(const UiParticleEmitter& emitter) {
        UiMesh mesh;
        emitter.PopulateMesh(mesh);
        return mesh;
    }
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(UiParticleEmitterTest, PlayBurstsAndDrawsEachParticleInLocalCanvasUnits) {
    UiParticleEmitter& emitter = MakeBurst(12);
    emitter.SetColor({1, 1, 1, 0.5f});
    engine.Frame();
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(Mesh(emitter).Empty());
    emitter.Play();
    engine.Frames(6);  // 0.1 s
    ASSERT_EQ(emitter.ParticleCount(), 12);
    const UiMesh mesh = Mesh(emitter);
    std::vector<Engine::Particle> particles;
    emitter.System().GetParticles(particles);
    // Derives the vertices per particle instead of assuming a layout. The loop below relies on
    // each particle's vertices lying together, in the same order as GetParticles returns the
    // particles.
    const size_t perQuad = mesh.vertices.size() / 12;
    ASSERT_GT(perQuad, 2u);
    for (size_t p = 0; p < 12; ++p) {
        glm::vec3 min(1e9f), max(-1e9f);
        for (size_t i = p * perQuad; i < (p + 1) * perQuad; ++i) {
            const Engine::UiVertex& v = mesh.vertices[i];
            min = glm::min(min, v.position);
            max = glm::max(max, v.position);
            // Particle colour times the graphic's colour.
            EXPECT_FLOAT_EQ(v.color.g, 0.8f);
            // Green is 0.8 * 1 and alpha is 1 * 0.5, so one channel shows the particle's factor
            // and the other the graphic's.
            EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        }
        EXPECT_NEAR(max.x - min.x, 20, 0.5f);
        // Local space: about 10 units from the emitter's own origin after 0.1 s, not at the world
        // position (500, 800).
        const glm::vec3 centre = (min + max) * 0.5f;
        // The age is read from the particle, so the expected distance does not depend on how many
        // frames really moved it: 1 - 0.9 gives 0.1 s, and 100 * 0.1 gives 10 units.
        const float age = particles[p].startLifetime - particles[p].remainingLifetime;
        // Without a lower bound, particles stuck at the origin with age 0 would pass the distance
        // check.
        EXPECT_GT(age, 0.05f);
        EXPECT_NEAR(glm::length(glm::vec2(centre)), 100.0f * age, 0.5f);
    }
}

TEST_F(UiParticleEmitterTest, ItsSystemIsSteppedButNeverDrawnInTheWorld) {
    UiParticleEmitter& emitter = MakeBurst(5, /*playOnAwake=*/true);
    ParticleSystem& system = emitter.System();
    EXPECT_FALSE(system.Enabled());
    EXPECT_FALSE(emitter.RaycastTarget());
    engine.Frame();
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_EQ(emitter.ParticleCount(), 5);
    // The world renderer path stays empty only because the component is off; the draw list skips it.
    EXPECT_FALSE(system.Enabled());
    // Longer than the 1 s lifetime, and with looping off no second burst refills the count.
    engine.RunFor(1.1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(Mesh(emitter).Empty());
}

TEST_F(UiParticleEmitterTest, DrawnByItsCanvasAndNeverInTheWorld) {
    Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>();
    RectTransform& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetSceneObject().AddComponent<Engine::Canvas>();
    UiParticleEmitter& emitter = MakeBurst(3);
    emitter.GetTransform().SetParent(&canvasRect.GetTransform(), false);
    emitter.System().SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    emitter.Play();
    engine.Frames(2);
    ASSERT_EQ(emitter.ParticleCount(), 3);

    const Engine::DrawList list = Engine::DrawList::Build();
    size_t emitterTriangles = 0;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        const Engine::Component* source = list.ItemSource(i).Get();
        EXPECT_NE(source, &emitter.System()) << "the system is not drawn in the world";
        // Adds up triangles over the items, so the check holds whether the particles share one
        // item or are split over several.
        if (source == &emitter) {
            emitterTriangles += list.Items()[i].TriangleCount();
        }
    }
    EXPECT_EQ(emitterTriangles, 3u * 2u);  // one quad each
}

TEST_F(UiParticleEmitterTest, StopBeforeTheFirstFrameWinsOverPlayOnAwake) {
    UiParticleEmitter& emitter = MakeBurst(5, /*playOnAwake=*/true);
    // No frame has run yet, so the system has not started by itself; the stop has to outlast that
    // pending start.
    emitter.Stop();
    engine.Frames(3);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(UiParticleEmitterTest, ADeactivatedPanelFreezesItsParticles) {
    UiParticleEmitter& emitter = MakeBurst(4);
    emitter.Play();
    engine.Frame();
    std::vector<Engine::Particle> before;
    emitter.System().GetParticles(before);
    emitter.GetSceneObject().SetActive(false);
    // Ten frames are about 0.17 s, well inside the 1 s lifetime, so the count alone would not
    // betray a running system. The position would: at 100 units a second it would shift by about
    // 17 units.
    engine.Frames(10);
    std::vector<Engine::Particle> after;
    emitter.System().GetParticles(after);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].position, before[0].position);
}

}  // namespace
