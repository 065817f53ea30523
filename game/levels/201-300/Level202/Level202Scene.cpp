/*
 * Builds the objects of the level and wires them into the Level202 component, which then runs the
 * play. The rod is the parent of its picture, pivot and triangles, so turning that one object
 * carries them all. The circle and its feedback ring stand apart below it. Every reference and
 * tuning value has to be in place before the component's Start, which reads starting poses and
 * subscribes to the input components.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level202/Level202.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROD_Y = -0.2f;
// The rod reaches 2.3 to either side of its centre, so the slide limit of 2.0 lies 0.3 inside each
// end.
constexpr float ROD_LENGTH = 4.6f;
constexpr float SLIDE_LIMIT = 2.0f;
// A triangle let go between 1.95 and 2.0 lands with its centre between 2.55 and 2.6, beyond the
// rod's end at 2.3.
constexpr float PUSH = 0.6f;
constexpr float TRIANGLE_SIZE = 0.7f;
constexpr float CIRCLE_Y = -3.7f;
constexpr float CIRCLE_SIZE = 1.2f;

// Upright, along the rod and upside down: the first comes off at once, the second after a quarter
// turn, the third after half a turn, when the rod lies flat again.
struct TriangleSetup {
    float localX;
    float localDegrees;
    Engine::Color color;
};
// The rod turns clockwise, so its angle falls. Orange comes off at 90 with the rod at 0, blue at 0
// - 90, which is 270, and pink at 270 - 180, which is 90. Both winning angles are then covered and
// the rod is flat.
const TriangleSetup TRIANGLES[] = {
    {-1.2f, 90.0f, Palette::ORANGE}, {0.0f, 0.0f, Palette::BLUE}, {1.2f, 270.0f, Palette::PINK}};

// Builds one triangle as two objects: the outer one carries the collider and dragger and is what
// moves along the rod, while its child carries the picture, trace and pulse. The returned data
// refers to components on both.
Level202::TriangleData BuildTriangle(SceneBuilder& rod, int number, const TriangleSetup& setup) {
    const std::string name = "Triangle" + std::to_string(number);
    SceneBuilder triangle =
        rod.Child(name)
            .At(setup.localX, 0.0f)
            .Rotation(setup.localDegrees)
            .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // The pulse plays on the face: a drag start stops an animation of the dragged object itself,
    // which would put it back where that animation began.
    SceneBuilder face = triangle.Child("Face")
                            .Shape(Engine::SpriteShape::Triangle, setup.color)
                            .Order(6)
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                // The trace uses the same shape as the face, so the marks left
                                // behind look like the triangle itself.
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Triangle);
                                trace.traceInitialFade = 0.3f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.3f)};
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f)};
                            });
    Level202::TriangleData data;
    // TriangleData::Object takes its object from this dragger, so the outer object is the one that
    // is measured, moved, detached and reset.
    data.Dragger = &triangle.Get<Tools::Dragger>();
    data.TraceMaker = &face.Get<Tools::TraceMaker>();
    data.Picture = &face.Get<Engine::SpriteRenderer>();
    data.OutlineAnimation = &face.Get<AnimationTrigger>();
    // The burst hangs on the triangle's own transform, so it goes off where the triangle is, even
    // after it has left the rod.
    data.DeadParticle =
        &Kit::BuildBurst(name + "Burst", &triangle.Object().GetTransform(), setup.color, 0.3f, 16);
    // Replaces the default range of 2.5 either way, which would reach past the ends of this rod.
    data.DragMinX = -SLIDE_LIMIT;
    data.DragMaxX = SLIDE_LIMIT;
    return data;
}

}  // namespace

// A flat rod with three triangles on it, and below it the circle that turns the rod while held.
void BuildLevel202Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The names of both sounds must equal rotationLoopSFX and breakSFX in Level202, which plays
    // them by name.
    SceneBuilder::Sound("52_Sub_Bass_Loop",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.5f, Engine::Waveform::Sine)}, true);
    SceneBuilder::Sound("60_Break_Scifi_Hit", {Engine::SoundSynthesizer::Sweep(900.0f, 120.0f, 0.35f)});

    Level202& level = SceneBuilder::Object("Level202").With<Level202>().Get<Level202>();
    level._pushDistance = PUSH;

    SceneBuilder rod = SceneBuilder::Object("Rod").At(0.0f, ROD_Y);
    // The picture is a child so that its stretch of 4.6 by 0.14 stays its own; on the rod object
    // the same scale would distort the triangles and their slide range.
    SceneBuilder rodPicture = rod.Child("RodPicture")
                                  .Scale(ROD_LENGTH, 0.14f)
                                  .Shape(Engine::SpriteShape::RoundedRect, Palette::INK)
                                  .Order(4);
    Engine::ParticleSystem& rodBurst =
        Kit::BuildBurst("RodBurst", &rod.Object().GetTransform(), Palette::INK_SOFT, 1.0f, 24);
    SceneBuilder::Object("Pivot", &rod.Object().GetTransform())
        .Scale(0.3f, 0.3f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
        .Order(5);
    // The centre is the whole rod object, not the pivot dot, so Update turns everything attached
    // to it.
    level._center = &rod.Object();
    // The line takes no touch and has no pulse, so only its picture and burst are set; those are
    // what the failure and reset effects use.
    level._lineComponent.Picture = &rodPicture.Get<Engine::SpriteRenderer>();
    level._lineComponent.DeadParticle = &rodBurst;

    SceneBuilder ring = SceneBuilder::Object("FeedbackRing")
                            .At(0.0f, CIRCLE_Y)
                            .Shape(Engine::SpriteShape::Ring, Palette::YELLOW)
                            .Order(2);
    ring.Object().GetTransform().SetLocalScale(glm::vec3(CIRCLE_SIZE));
    level._feedbackRing = &ring.Object();
    // TweenRing treats this as the final scale, not as a factor on the current one: 1.2 * 1.5
    // gives 1.8, half as large again as the circle.
    level._targetRingScale = CIRCLE_SIZE * 1.5f;

    SceneBuilder circle = SceneBuilder::Object("Circle")
                              .At(0.0f, CIRCLE_Y)
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                              .Order(3)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.25f)};
                              });
    // The circle fills all four references: the toucher drives the turning, and the animation
    // plays on a win.
    level._circleComponent.Picture = &circle.Get<Engine::SpriteRenderer>();
    level._circleComponent.Toucher = &circle.Get<Tools::Toucher>();
    level._circleComponent.OutlineAnimation = &circle.Get<AnimationTrigger>();
    level._circleComponent.DeadParticle =
        &Kit::BuildBurst("CircleBurst", &circle.Object().GetTransform(), Palette::GREEN, 0.4f, 16);

    int number = 1;
    // Table order fixes the index of each triangle in the level: orange 0, blue 1, pink 2. The
    // vector must be full before Start, which keeps pointers to its elements.
    for (const TriangleSetup& setup : TRIANGLES) {
        level._triangles.push_back(BuildTriangle(rod, number++, setup));
    }
}

}  // namespace Plumwick::Levels
