/*
 * Builds the level's objects in code and wires them to the Level181 component. The sounds are
 * synthesized and registered by name, then come the line with its trigger and the ball with its
 * face, ring, pop and trail as children. The level component is made last, because its fields
 * point at those objects. The ball's toucher and collider are not assigned here; Level181 looks
 * them up on the ball itself.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level181/Level181.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice, once to register the sound and once as the level's field, so both sides
// have to share the constant.
constexpr const char* DING_SFX = "181_Ding_Reverb";
constexpr const char* DONG_SFX = "181_Dong_Reverb";
constexpr const char* WRONG_SFX = "181_Wrong_Shake";

// With steps of 1.0 the ball's centre is at 0 after three rises and its top at 0.4, still below
// the line's lower edge at 0.75 - 0.06 = 0.69. The fourth rise would lift the top to 1.4, so it
// meets the line on the way. Changing a height, a size or riseDistance changes the number of taps
// needed.
constexpr float BALL_Y = -3.0f;
constexpr float BALL_SIZE = 0.8f;
// Four rises bring the ball's top onto the line.
constexpr float LINE_Y = 0.75f;
constexpr float LINE_WIDTH = 4.0f;
constexpr float LINE_HEIGHT = 0.12f;

}  // namespace

// A green ball low in the middle and a green line above it.
void BuildLevel181Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(DING_SFX, {Engine::SoundSynthesizer::Arpeggio({880.0f, 1320.0f}, 0.12f)});
    SceneBuilder::Sound(DONG_SFX, {Engine::SoundSynthesizer::Arpeggio({523.0f, 392.0f}, 0.14f)});
    SceneBuilder::Sound(WRONG_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 120.0f, 0.25f)});

    // The collider's 1 by 1 size is local, so the object's scale stretches it to the drawn 4.0 by
    // 0.12. The emitter on the same object is what Level181 listens to for the win.
    SceneBuilder line = SceneBuilder::Object("Line")
                            .At(0.0f, LINE_Y)
                            .Scale(LINE_WIDTH, LINE_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                   Engine::ShapeOptions{.cornerRadius = 0.5f})
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::TriggerEmitter>();

    // Its toucher makes it a kinematic trigger body, so the rise carries it into the line's area.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .CircleCollider(0.5f)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The colour tween sits on this child, so ballColorTweens must point here and not at the ball
    // object.
    SceneBuilder face = ball.Child("BallFace")
                            .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                            .Order(5)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::GREEN;
                                tween.targetColor = Palette::RED;
                            });
    // The ring is 1.3 times the ball's size and its hole 1.3 * 0.85 = 1.105 times, so it shows
    // just outside the face.
    SceneBuilder ring = ball.Child("BallRing")
                            .Scale(1.3f, 1.3f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::RED, 0.6f),
                                   Engine::ShapeOptions{.innerRatio = 0.85f})
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.22f, 8)};
                            });
    // Starts with zero alpha, so it stays unseen until a failure triggers it.
    SceneBuilder pop = ball.Child("BallPop")
                           .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::RED, 0.0f),
                                  Engine::ShapeOptions{.innerRatio = 0.8f})
                           .Order(6)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = Kit::SwellAndFade(1.2f, 0.3f);
                           });
    // As a child of the ball the trail moves along with it. A step of 1.0 covers a little over
    // eight spacings of 0.12. Level181 switches this component off while the ball is broken.
    SceneBuilder trail = ball.Child("BallTrail").With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
        trace.traceInitialFade = 0.25f;
        trace.traceSpawningDistance = 0.12f;
        trace.stopTracesWhenNotMoving = true;
    });

    Level181& level = SceneBuilder::Object("Level181").With<Level181>().Get<Level181>();
    level.ball = &ball.Object();
    level.lineSR = &line.Get<Engine::SpriteRenderer>();
    level.lineTrigger = &line.Get<Tools::TriggerEmitter>();
    level.ringFxs = {&ring.Get<AnimationTrigger>()};
    level.destroyFxs = {&pop.Get<AnimationTrigger>()};
    // Tied to the ball's transform, since a failure can happen at different heights.
    level.destroyVFX = &Kit::BuildBurst("BallBurst", &ball.Object().GetTransform(), Palette::RED, 0.3f, 20);
    level.ballColorTweens = &face.Get<Tools::AutoColorTween>();
    level.traceMaker = &trail.Get<Tools::TraceMaker>();
    // The same colours the shapes are built with, so the reset to idle in Awake causes no visible
    // jump.
    level.greenColor = Palette::GREEN;
    level.redColor = Palette::RED;
    level.winGreenColor = Engine::Color{0.086f, 0.627f, 0.286f, 1.0f};
    level.ding_Reverb_SFX = DING_SFX;
    level.dong_Reverb_SFX = DONG_SFX;
    level.wrong_Shake_SFX = WRONG_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
